/*
 * Writes a number by a pattern of "0" and "#" placeholders, with up to three sections in use:
 * positive, negative and zero. FormatFloat splits the pattern with Sections, measures the chosen
 * one with Analyse, rounds the digits to that Layout, and lets SectionWriter place them. Rounding
 * comes before writing because it can add a digit by carry or turn the value into zero, which
 * changes the section. Analyse and SectionWriter::Write each walk the section and must agree on
 * what is quoted text, a placeholder or an exponent, so a change to one needs the same in the
 * other.
 */
#include "platform/core/FormatFloat.h"

#include "platform/core/FloatDigits.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Caps only the zero padding; an exponent that has more digits is still written whole.
constexpr int kMaxExponentDigits = 4;
// A pattern without exponent shows at most this many integer digits; a larger value is written
// in the general format instead (as the platform does), not as hundreds of digits.
constexpr int kMaxPatternIntegerDigits = 18;

bool IsQuote(Char c) {
    return c == u'\'' || c == u'"';
}

// Index just past the quoted text that starts at `i`.
qsizetype SkipQuoted(const String& s, qsizetype i) {
    // Only the same quote character closes the text; without one it runs to the end of the string.
    const qsizetype end = s.indexOf(s[i], i + 1);
    return end < 0 ? s.size() : end + 1;
}

// Gives at least one section, which may be empty. A ";" inside quotes does not split, and the
// quotes stay in the text because the later passes have to recognise them again.
std::vector<String> Sections(const String& format) {
    std::vector<String> sections(1);
    for (qsizetype i = 0; i < format.size();) {
        if (IsQuote(format[i])) {
            const qsizetype next = SkipQuoted(format, i);
            sections.back() += format.mid(i, next - i);
            i = next;
        } else if (format[i] == u';') {
            sections.emplace_back();
            ++i;
        } else {
            sections.back() += format[i++];
        }
    }
    return sections;
}

// An "E" without a sign after it is ordinary text.
bool IsExponentAt(const String& s, qsizetype i) {
    return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() &&
           (s[i + 1] == u'+' || s[i + 1] == u'-');
}

// What one section asks for.
struct Layout {
    int integerPlaceholders = 0;
    int integerZeros = 0;  // placeholders from the first "0" up to the decimal point
    int decimalPlaceholders = 0;
    int mandatoryDecimals = 0;  // up to the last "0" after the decimal point
    bool grouping = false;
    bool scientific = false;
};

// For "#,##0.0#" this gives 4 integer placeholders, 1 integer zero, 2 decimal placeholders, 1
// mandatory decimal and grouping. The place of the comma does not matter.
Layout Analyse(const String& section) {
    Layout layout;
    bool afterPoint = false;
    int firstZero = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const Char c = section[i];
        if (IsQuote(c)) {
            // One less, since the loop steps on by itself.
            i = SkipQuoted(section, i) - 1;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++layout.decimalPlaceholders;
                if (c == u'0') {
                    // A later "0" makes the "#" before it mandatory too: ".#0" always shows two
                    // decimals.
                    layout.mandatoryDecimals = layout.decimalPlaceholders;
                }
            } else {
                if (c == u'0' && firstZero < 0) {
                    firstZero = layout.integerPlaceholders;
                }
                ++layout.integerPlaceholders;
            }
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            layout.grouping = true;
        } else if (IsExponentAt(section, i)) {
            layout.scientific = true;
            break;  // the exponent's own zeros are not digit placeholders
        }
    }
    if (firstZero >= 0) {
        // Every placeholder from the first "0" on counts, so "0##" pads to three digits.
        layout.integerZeros = layout.integerPlaceholders - firstZero;
    }
    return layout;
}

// Writes a section for digits already rounded as the layout asks.
class SectionWriter {
public:
    SectionWriter(const Layout& layout, const DecimalDigits& d, const TFormatSettings& settings)
        : layout_(layout), d_(d), settings_(settings) {
        // In scientific form the placeholders fix how many digits stand before the point, and the
        // exponent makes up for it: 1234.5 in "00.0E+00" has the digits 123 after rounding and
        // Exponent 4, so 12 goes first, exponent_ is 4 - 2 = 2 and the result is 12.3E+02.
        const int integerDigits = layout.scientific ? std::max(1, layout.integerPlaceholders)
                                                    : std::max(0, d.IsZero() ? 0 : d.Exponent);
        exponent_ = layout.scientific && !d.IsZero() ? d.Exponent - integerDigits : 0;
        for (int i = 0; i < integerDigits; ++i) {
            // At gives "0" past the last digit, which restores the zeros dropped from 1200, kept
            // as 12 with Exponent 4.
            integer_ += QChar(d.At(i));
        }
        const int padded = std::max<int>(integer_.size(), layout.integerZeros);
        integer_.prepend(String(padded - integer_.size(), u'0'));
        // Index in the digits of the first decimal. It is negative for 0.05 (digit 5, Exponent
        // -1), where At(-1) supplies the zero after the point.
        firstDecimal_ = layout.scientific ? integerDigits : d.Exponent;
        const int significantDecimals = std::max(0, int(d.Digits.size()) - firstDecimal_);
        // 1.5 in "0.00##" has one significant decimal, raised to the two mandatory ones: 1.50. The
        // lower bound cannot exceed the upper, as Analyse takes it from the running count of
        // decimal placeholders.
        shownDecimals_ =
            std::clamp(significantDecimals, layout.mandatoryDecimals, layout.decimalPlaceholders);
    }

    // Expects the section that the layout was made from, and appends to out_, so it is called once
    // per object.
    String Write(const String& section) {
        bool afterPoint = false;
        bool afterExponent = false;
        int integerSeen = 0;
        int decimalSeen = 0;
        for (qsizetype i = 0; i < section.size(); ++i) {
            const Char c = section[i];
            if (IsQuote(c)) {
                const qsizetype end = section.indexOf(c, i + 1);
                out_ += end < 0 ? section.mid(i + 1) : section.mid(i + 1, end - i - 1);
                i = end < 0 ? section.size() : end;
            } else if ((c == u'0' || c == u'#') && afterExponent) {
                // the digits are placed already; the layout does not count these
            } else if ((c == u'0' || c == u'#') && !afterPoint) {
                WriteIntegerPlaceholder(integerSeen++);
            } else if (c == u'0' || c == u'#') {
                if (decimalSeen < shownDecimals_) {
                    out_ += QChar(d_.At(firstDecimal_ + decimalSeen));
                }
                ++decimalSeen;
            } else if (c == u'.' && !afterPoint) {
                afterPoint = true;
                // With no integer placeholder, as in ".00", the integer digits have to come out
                // before the separator.
                WriteUnplacedInteger();
                // The separator goes away with the decimals: 5 in "0.##" is just 5.
                if (shownDecimals_ > 0) {
                    out_ += settings_.DecimalSeparator;
                }
            } else if (c == u',') {
                // grouping is applied to the integer digits
            } else if (IsExponentAt(section, i) && !afterExponent) {
                i = WriteExponent(section, i) - 1;
                afterExponent = true;
            } else {
                out_ += c;
            }
        }
        if (!afterPoint) {
            WriteUnplacedInteger();
        }
        return out_;
    }

private:
    // Placeholder `index` (from the left) takes the digit at its place; the first one also
    // takes every digit the pattern has no placeholder for.
    void WriteIntegerPlaceholder(int index) {
        // Placeholders line up with the digits from the right, so text between them keeps its
        // place. 1234 in "0-00" gives the first placeholder 12, then 3 and 4: 12-34. When there
        // are fewer digits than placeholders, the leftmost ones find an empty range and write
        // nothing.
        const int fromRight = layout_.integerPlaceholders - 1 - index;
        const int length = int(integer_.size());
        const int firstDigit = index == 0 ? 0 : length - 1 - fromRight;
        for (int pos = std::max(0, firstDigit); pos <= length - 1 - fromRight; ++pos) {
            WriteIntegerDigit(pos);
        }
    }

    // A pattern without integer placeholders still shows the integer digits.
    void WriteUnplacedInteger() {
        if (layout_.integerPlaceholders == 0) {
            for (int pos = 0; pos < integer_.size(); ++pos) {
                WriteIntegerDigit(pos);
            }
        }
    }

    void WriteIntegerDigit(int pos) {
        out_ += integer_[pos];
        const int fromRight = int(integer_.size()) - 1 - pos;
        // Counts from the right: 1234567 gets a separator after the 1 and after the 4. Padding
        // zeros are part of integer_ and are grouped as well, so 5 in "0,000" gives 0,005 with a
        // comma as separator.
        if (layout_.grouping && !layout_.scientific && fromRight > 0 && fromRight % 3 == 0) {
            out_ += settings_.ThousandSeparator;
        }
    }

    // Copies the letter as written and returns the index just past the zeros.
    qsizetype WriteExponent(const String& section, qsizetype i) {
        const bool plus = section[i + 1] == u'+';
        qsizetype j = i + 2;
        int zeros = 0;
        while (j < section.size() && section[j] == u'0') {
            ++zeros;
            ++j;
        }
        String digits = String::number(std::abs(exponent_));
        const int width = std::min(zeros, kMaxExponentDigits);
        digits.prepend(String(std::max<qsizetype>(0, width - digits.size()), u'0'));
        out_ += section[i];
        // "E+" shows either sign, "E-" only a minus.
        out_ += exponent_ < 0 ? String("-") : (plus ? String("+") : String());
        out_ += digits;
        return j;
    }

    const Layout& layout_;
    const DecimalDigits& d_;
    const TFormatSettings& settings_;
    String integer_;
    String out_;
    int exponent_ = 0;
    int shownDecimals_ = 0;
    int firstDecimal_ = 0;
};

// Works on a copy. The writer derives its exponent from the rounded digits, so a carry is taken
// in: 9.99 in "0.0E+0" becomes 1.0E+1.
DecimalDigits Rounded(DecimalDigits d, const Layout& layout) {
    if (layout.scientific) {
        RoundToSignificant(d, std::max(1, layout.integerPlaceholders) + layout.decimalPlaceholders);
    } else {
        RoundToDecimals(d, layout.decimalPlaceholders);
    }
    return d;
}

String FormatSection(const String& section, const DecimalDigits& d, const Layout& layout,
                     bool withSign, const TFormatSettings& settings) {
    // The sign stands before the whole section, literal text included: -5 in "$0" gives -$5.
    const String sign = withSign && d.Negative && !d.IsZero() ? "-" : "";
    return sign + SectionWriter(layout, d, settings).Write(section);
}

}  // namespace

String FormatFloat(const String& Format, double Value, const TFormatSettings& Settings) {
    // Infinities and NaN have no digits, and ToDecimalDigits requires a finite value.
    if (!std::isfinite(Value)) {
        return FloatToStrF(Value, ffGeneral, 15, 0, Settings);
    }
    const std::vector<String> sections = Sections(Format);
    // An empty negative section counts as absent; the first one then serves, with a minus sign.
    const bool negativeSection = Value < 0 && sections.size() >= 2 && !sections[1].isEmpty();
    const String& section = negativeSection ? sections[1] : sections[0];
    if (section.isEmpty()) {
        return FloatToStrF(Value, ffGeneral, 15, 0, Settings);
    }
    const Layout layout = Analyse(section);
    const DecimalDigits digits = ToDecimalDigits(Value);
    if (!layout.scientific && digits.Exponent > kMaxPatternIntegerDigits) {
        return FloatToStrF(Value, ffGeneral, 15, 0, Settings);
    }
    const DecimalDigits d = Rounded(digits, layout);
    if (d.IsZero()) {
        // A value that shows as zero takes the zero section, or else the first one unsigned.
        const bool zeroSection = sections.size() >= 3 && !sections[2].isEmpty();
        const String& zero = zeroSection ? sections[2] : sections[0];
        const Layout zeroLayout = Analyse(zero);
        // Fresh digits, because a value rounded away keeps its old Exponent: 0.001 would still
        // have -2, and "0.##" would show 0.00 instead of 0.
        return FormatSection(zero, Rounded(DecimalDigits(), zeroLayout), zeroLayout, false,
                             Settings);
    }
    // A negative section brings its own marking, such as parentheses, so no minus is added.
    return FormatSection(section, d, layout, !negativeSection, Settings);
}

String FormatFloat(const String& Format, double Value) {
    return FormatFloat(Format, Value, FormatSettings());
}
