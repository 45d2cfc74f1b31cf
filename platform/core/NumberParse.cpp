#include "platform/core/NumberParse.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace {

struct IntegerScan {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool hexadecimal = false;
    int code = 0;  // 0: read to the end; else 1-based position of the first unread character
};

int DigitValue(Char c, bool hexadecimal) {
    const int digit = ValueOfHexDigit(c);
    return hexadecimal || digit <= 9 ? digit : -1;
}

// Reads an integer of `bits` bits as far as it goes.
IntegerScan ScanInteger(const String& s, int bits) {
    IntegerScan scan;
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') {
        ++i;
    }
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        scan.negative = s[i] == u'-';
        ++i;
    }
    if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        scan.hexadecimal = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        scan.hexadecimal = true;
        i += 2;
    }
    const std::uint64_t hexLimit = bits == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
    const std::uint64_t decimalLimit = (std::uint64_t(1) << (bits - 1)) - (scan.negative ? 0 : 1);
    const qsizetype firstDigit = i;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i], scan.hexadecimal);
        if (digit < 0) {
            break;
        }
        const std::uint64_t base = scan.hexadecimal ? 16 : 10;
        const std::uint64_t limit = scan.hexadecimal ? hexLimit : decimalLimit;
        if (scan.magnitude > (limit - std::uint64_t(digit)) / base) {
            break;  // one more digit would overflow
        }
        scan.magnitude = scan.magnitude * base + std::uint64_t(digit);
    }
    if (i < s.size() || i == firstDigit) {
        scan.code = int(i) + 1;
    }
    return scan;
}

// The signed value of a complete scan, wrapped to `bits` bits (hexadecimal texts may set the
// sign bit).
std::optional<std::int64_t> Complete(const IntegerScan& scan, int bits) {
    if (scan.code != 0) {
        return std::nullopt;
    }
    std::uint64_t v = scan.negative ? ~scan.magnitude + 1 : scan.magnitude;
    if (bits == 32) {
        return std::int64_t(std::int32_t(std::uint32_t(v)));
    }
    return std::int64_t(v);
}

[[noreturn]] void RaiseInvalidInteger(const String& s) {
    throw EConvertError(String("'%1' is not a valid integer value").arg(s));
}

[[noreturn]] void RaiseInvalidFloat(const String& s) {
    throw EConvertError(String("'%1' is not a valid floating point value").arg(s));
}

bool IsDigit(Char c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
bool IsBlank(Char c) {
    return c.unicode() <= 32;
}

// A float text in the plain ASCII form from_chars reads, and the power of ten of its first
// significant digit (which tells an overflow from an underflow).
struct FloatText {
    std::string text;
    long magnitude = 0;
};

std::optional<FloatText> ReadFloatText(const String& s, Char decimalSeparator) {
    constexpr long kExponentCap = 100000;  // far beyond any double; keeps the sum bounded
    qsizetype i = 0;
    qsizetype n = s.size();
    while (i < n && IsBlank(s[i])) {
        ++i;
    }
    while (n > i && IsBlank(s[n - 1])) {
        --n;
    }
    FloatText f;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-') {
            f.text += '-';
        }
        ++i;
    }
    int mantissaDigits = 0;
    bool point = false;
    bool significant = false;
    for (; i < n; ++i) {
        if (IsDigit(s[i])) {
            f.text += char(s[i].unicode());
            ++mantissaDigits;
            significant = significant || s[i] != u'0';
            if (significant && !point) {
                ++f.magnitude;
            } else if (!significant && point) {
                --f.magnitude;
            }
        } else if (s[i] == decimalSeparator && !point) {
            f.text += '.';
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < n && (s[i] == u'E' || s[i] == u'e')) {
        f.text += 'e';
        ++i;
        bool negative = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            negative = s[i] == u'-';
            f.text += char(s[i].unicode());
            ++i;
        }
        const qsizetype exponentStart = i;
        long exponent = 0;
        while (i < n && IsDigit(s[i])) {
            exponent = std::min(kExponentCap, exponent * 10 + (s[i].unicode() - u'0'));
            f.text += char(s[i++].unicode());
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
        f.magnitude += negative ? -exponent : exponent;
    }
    if (i != n) {
        return std::nullopt;
    }
    return f;
}

}  // namespace

int ValueOfHexDigit(Char c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

bool TryStrToInt(const String& S, int& Value) {
    const std::optional<std::int64_t> v = Complete(ScanInteger(S, 32), 32);
    if (v) {
        Value = int(*v);
    }
    return v.has_value();
}

int StrToInt(const String& S) {
    int v = 0;
    if (!TryStrToInt(S, v)) {
        RaiseInvalidInteger(S);
    }
    return v;
}

int StrToIntDef(const String& S, int Default) {
    int v = 0;
    return TryStrToInt(S, v) ? v : Default;
}

bool TryStrToInt64(const String& S, std::int64_t& Value) {
    const std::optional<std::int64_t> v = Complete(ScanInteger(S, 64), 64);
    if (v) {
        Value = *v;
    }
    return v.has_value();
}

std::int64_t StrToInt64(const String& S) {
    std::int64_t v = 0;
    if (!TryStrToInt64(S, v)) {
        RaiseInvalidInteger(S);
    }
    return v;
}

std::int64_t StrToInt64Def(const String& S, std::int64_t Default) {
    std::int64_t v = 0;
    return TryStrToInt64(S, v) ? v : Default;
}

void Val(const String& S, int& Value, int& Code) {
    const IntegerScan scan = ScanInteger(S, 32);
    Code = scan.code;
    Value = Code == 0 ? int(*Complete(scan, 32)) : int(std::uint32_t(scan.magnitude));
}

bool TryStrToFloat(const String& S, double& Value, const TFormatSettings& Settings) {
    const std::optional<FloatText> f = ReadFloatText(S, Settings.DecimalSeparator);
    if (!f) {
        return false;
    }
    const char* const first = f->text.data();
    const char* const last = first + f->text.size();
    double v = 0;
    const auto [end, error] = std::from_chars(first, last, v);
    if (error == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large is not a value.
        if (f->magnitude > 0) {
            return false;
        }
        v = f->text[0] == '-' ? -0.0 : 0.0;
    } else if (error != std::errc() || end != last) {
        return false;
    }
    Value = v;
    return true;
}

bool TryStrToFloat(const String& S, double& Value) {
    return TryStrToFloat(S, Value, FormatSettings());
}

double StrToFloat(const String& S, const TFormatSettings& Settings) {
    double v = 0;
    if (!TryStrToFloat(S, v, Settings)) {
        RaiseInvalidFloat(S);
    }
    return v;
}

double StrToFloat(const String& S) {
    return StrToFloat(S, FormatSettings());
}

double StrToFloatDef(const String& S, double Default, const TFormatSettings& Settings) {
    double v = 0;
    return TryStrToFloat(S, v, Settings) ? v : Default;
}

double StrToFloatDef(const String& S, double Default) {
    return StrToFloatDef(S, Default, FormatSettings());
}
