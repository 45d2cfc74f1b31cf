/*
 * Builds the text in one pass from left to right over the format. Run copies plain characters and
 * hands each "%" to Specifier, which reads the fields with Count, fetches the value with NextArg,
 * converts it by its stored type and pads the result. The steps share two cursors, i_ in the
 * format and next_ in the arguments, so the order in which they run decides which argument goes
 * where. Neither cursor of the arguments nor the object is reset, so a Formatter serves one Run.
 */
#include "platform/core/Format.h"

#include "platform/core/Exception.h"

#include <vector>

namespace {

constexpr int kDefaultFixedDecimals = 2;
constexpr int kDefaultSignificant = 15;
constexpr int kFixedPrecision = 18;
constexpr int kScientificExponentDigits = 3;

// Keeps references to the format and the settings, which must outlive it; the arguments are copied
// into a vector so that an index can reach them.
class Formatter {
public:
    Formatter(const String& format, std::initializer_list<FormatArg> args,
              const TFormatSettings& settings)
        : format_(format), args_(args), settings_(settings) {}

    String Run() {
        String out;
        for (i_ = 0; i_ < format_.size();) {
            if (format_[i_] != u'%') {
                out += format_[i_++];
            } else if (i_ + 1 < format_.size() && format_[i_ + 1] == u'%') {
                out += u'%';
                i_ += 2;
            } else {
                // A lone "%" at the end also comes here, and Specifier raises because no type
                // letter follows.
                ++i_;
                out += Specifier();
            }
        }
        return out;
    }

private:
    [[noreturn]] void Invalid() const {
        throw EConvertError(
            String("Format '%1' invalid or incompatible with argument").arg(format_));
    }

    // Each call moves on by one, also after an explicit index: "%1:s %s" takes arguments 1 and 2,
    // counted from 0.
    const FormatArg& NextArg() {
        if (next_ >= args_.size()) {
            throw EConvertError(String("No argument for format '%1'").arg(format_));
        }
        return args_[next_++];
    }

    bool AtEnd() const { return i_ >= format_.size(); }

    // A number, "*" (taken from the arguments) or nothing (-1).
    int Count() {
        if (!AtEnd() && format_[i_] == u'*') {
            ++i_;
            const auto* integer = std::get_if<FormatArg::Integer>(&NextArg().Value());
            if (integer == nullptr) {
                Invalid();
            }
            return int(integer->value);
        }
        int n = -1;
        // isDigit also accepts the digits of other scripts, for which the subtraction below would
        // give nonsense, hence the ASCII test.
        while (!AtEnd() && format_[i_].isDigit() && format_[i_].unicode() < 128) {
            n = (n < 0 ? 0 : n) * 10 + (format_[i_++].unicode() - u'0');
            if (n > 0xFFFF) {
                Invalid();  // no field is this wide; refuse instead of building huge texts
            }
        }
        return n;
    }

    // The first number may be an index or a width, and only a following ":" tells which. In
    // "%2:-8.3d" Count gives 2, the ":" makes it the index, "-" asks for left alignment, and the
    // next counts give width 8 and precision 3.
    String Specifier() {
        const qsizetype start = i_;
        int first = Count();
        if (!AtEnd() && format_[i_] == u':') {  // an argument index
            // An index has to be written out as digits; a missing one or "*" is refused.
            if (first < 0 || format_[start] == u'*') {
                Invalid();
            }
            next_ = std::size_t(first);
            ++i_;
            first = -1;
        }
        bool left = false;
        if (!AtEnd() && format_[i_] == u'-') {
            left = true;
            ++i_;
        }
        const int width = first >= 0 ? first : Count();
        int precision = -1;
        if (!AtEnd() && format_[i_] == u'.') {
            ++i_;
            // A "." without digits means precision 0, not the default: "%.f" shows no decimals,
            // "%f" shows two.
            precision = std::max(0, Count());
        }
        if (AtEnd()) {
            Invalid();
        }
        const char16_t type = format_[i_++].toLower().unicode();
        // The value is fetched after width and precision, so "%*.*f" takes its arguments in the
        // order width, precision, value.
        const String text = Convert(type, NextArg(), precision);
        // Width only pads and never cuts; the -1 of a missing width adds nothing.
        if (width > text.size()) {
            const String pad(width - text.size(), u' ');
            return left ? text + pad : pad + text;
        }
        return text;
    }

    String Convert(char16_t type, const FormatArg& arg, int precision) const {
        const auto& value = arg.Value();
        if (const auto* integer = std::get_if<FormatArg::Integer>(&value)) {
            return ConvertInteger(type, *integer, precision);
        }
        if (const double* real = std::get_if<double>(&value)) {
            return ConvertFloat(type, *real, precision);
        }
        // A text argument fits only "s", and numbers do not fit it: their own converters raise for
        // that letter.
        if (type != u's') {
            Invalid();
        }
        const String& text = std::get<String>(value);
        return precision >= 0 ? text.left(precision) : text;
    }

    String ConvertInteger(char16_t type, const FormatArg::Integer& integer, int precision) const {
        // Wraps a negative value at the width of its original type: an int of -1 gives 4294967295
        // for "u" and FFFFFFFF for "x", not the 64-bit forms.
        const std::uint64_t bits = integer.bits == 32 ? std::uint64_t(std::uint32_t(integer.value))
                                                      : std::uint64_t(integer.value);
        String digits;
        bool negative = false;
        switch (type) {
            case u'd':
                negative = integer.value < 0;
                // Negating as unsigned also works for the lowest 64-bit value, whose positive
                // counterpart does not fit a signed one.
                digits = UIntToStr(negative ? ~std::uint64_t(integer.value) + 1
                                            : std::uint64_t(integer.value));
                break;
            case u'u':
                digits = UIntToStr(bits);
                break;
            case u'x':
                digits = IntToHex(bits, 1);
                break;
            default:
                Invalid();
        }
        if (precision > digits.size()) {
            digits.prepend(String(precision - digits.size(), u'0'));
        }
        // The sign goes on after the zeros and is not counted in the precision: -5 with "%.3d"
        // gives -005.
        return negative ? "-" + digits : digits;
    }

    // Integer arguments never get here, so "%f" with an integer raises instead of converting it.
    String ConvertFloat(char16_t type, double value, int precision) const {
        switch (type) {
            case u'f':
            case u'n':
                return FloatToStrF(value, type == u'f' ? ffFixed : ffNumber, kFixedPrecision,
                                   precision >= 0 ? precision : kDefaultFixedDecimals, settings_);
            case u'e':
                return FloatToStrF(value, ffExponent,
                                   precision >= 0 ? precision : kDefaultSignificant,
                                   kScientificExponentDigits, settings_);
            case u'g':
                return FloatToStrF(value, ffGeneral,
                                   precision >= 0 ? precision : kDefaultSignificant, 0, settings_);
            default:
                Invalid();
        }
    }

    const String& format_;
    const std::vector<FormatArg> args_;
    const TFormatSettings& settings_;
    qsizetype i_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

String Format(const String& Fmt, std::initializer_list<FormatArg> Args,
              const TFormatSettings& Settings) {
    return Formatter(Fmt, Args, Settings).Run();
}

String Format(const String& Fmt, std::initializer_list<FormatArg> Args) {
    return Format(Fmt, Args, FormatSettings());
}
