#include "platform/core/NumberFormat.h"

#include "platform/core/FloatDigits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxPrecision = 18;
constexpr int kMaxFormatExponentDigits = 4;
// The general format switches to scientific notation for values below 0.00001, whose
// first significant digit lies further right than this (0.00001 is 0.1 x 10^-4).
constexpr int kGeneralLowestExponent = -4;

String NonFinite(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

String Sign(const DecimalDigits& d) {
    return d.Negative && !d.IsZero() ? "-" : "";
}

String ExponentText(int exponent, int minDigits, bool plusSign) {
    String text = String::number(std::abs(exponent));
    text = String(std::max(0, minDigits - int(text.size())), u'0') + text;
    const char* sign = exponent < 0 ? "-" : (plusSign ? "+" : "");
    return "E" + String(sign) + text;
}

// The digits of the integer part ("0" when below one).
String IntegerDigits(const DecimalDigits& d) {
    if (d.Exponent <= 0) {
        return "0";
    }
    String s;
    for (int i = 0; i < d.Exponent; ++i) {
        s += QChar(d.At(i));
    }
    return s;
}

String Grouped(const String& digits, Char separator) {
    String out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        out += digits[i];
        const qsizetype left = n - 1 - i;
        if (left > 0 && left % 3 == 0) {
            out += separator;
        }
    }
    return out;
}

String FractionDigits(const DecimalDigits& d, int count) {
    String s;
    for (int i = 0; i < count; ++i) {
        s += QChar(d.At(d.Exponent + i));
    }
    return s;
}

String Scientific(const DecimalDigits& d, int mantissaDigits, int exponentDigits, bool plusSign,
                  const TFormatSettings& settings) {
    String s = Sign(d) + QChar(d.IsZero() ? '0' : d.At(0));
    if (mantissaDigits > 1) {
        s += settings.DecimalSeparator;
        for (int i = 1; i < mantissaDigits; ++i) {
            s += QChar(d.At(i));
        }
    }
    return s + ExponentText(d.IsZero() ? 0 : d.Exponent - 1, exponentDigits, plusSign);
}

String General(DecimalDigits d, int precision, int digits, const TFormatSettings& settings) {
    RoundToSignificant(d, precision);
    if (d.IsZero()) {
        return "0";
    }
    if (d.Exponent > precision || d.Exponent < kGeneralLowestExponent) {
        return Scientific(d, int(d.Digits.size()), digits, false, settings);
    }
    const int decimals = std::max(0, int(d.Digits.size()) - d.Exponent);
    String s = Sign(d) + IntegerDigits(d);
    if (decimals > 0) {
        s += settings.DecimalSeparator + FractionDigits(d, decimals);
    }
    return s;
}

String Fixed(DecimalDigits d, int precision, int digits, bool grouped,
             const TFormatSettings& settings) {
    if (d.Exponent > precision) {  // too large for the precision: general format instead
        return General(d, precision, 0, settings);
    }
    RoundToSignificant(d, std::min(precision, d.Exponent + digits));
    const String integer = IntegerDigits(d);
    String s = Sign(d) + (grouped ? Grouped(integer, settings.ThousandSeparator) : integer);
    if (digits > 0) {
        s += settings.DecimalSeparator + FractionDigits(d, digits);
    }
    return s;
}

}  // namespace

String IntToStr(std::int64_t Value) {
    return String::number(Value);
}
String UIntToStr(std::uint64_t Value) {
    return String::number(Value);
}

String IntToHex(std::uint64_t Bits, int Digits) {
    String s = String::number(Bits, 16).toUpper();
    if (s.size() < Digits) {
        s.prepend(String(Digits - s.size(), u'0'));
    }
    return s;
}

String FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                   const TFormatSettings& Settings) {
    if (!std::isfinite(Value)) {
        return NonFinite(Value);
    }
    const int precision = std::clamp(Precision, 1, kMaxPrecision);
    const DecimalDigits d = ToDecimalDigits(Value);
    switch (Format) {
        case ffGeneral:
            return General(d, precision, std::clamp(Digits, 0, kMaxFormatExponentDigits), Settings);
        case ffExponent: {
            DecimalDigits r = d;
            RoundToSignificant(r, precision);
            return Scientific(r, precision, std::clamp(Digits, 0, kMaxFormatExponentDigits), true,
                              Settings);
        }
        case ffFixed:
        case ffNumber:
            return Fixed(d, precision, std::clamp(Digits, 0, kMaxPrecision), Format == ffNumber,
                         Settings);
    }
    return String();
}

String FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    return FloatToStrF(Value, Format, Precision, Digits, FormatSettings());
}

String FloatToStr(double Value, const TFormatSettings& Settings) {
    return FloatToStrF(Value, ffGeneral, 15, 0, Settings);
}

String FloatToStr(double Value) {
    return FloatToStr(Value, FormatSettings());
}
