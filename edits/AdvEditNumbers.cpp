/*
 * Holds the number and name rules of the edit as free functions that keep no state between calls.
 * ClassifyNumber decides what kind of number a text is, without converting it. The readers turn a
 * text into a value and give some number even for bad input, so a caller that must tell 0 from a
 * failure has to classify first or, with ValInt, ask for Complete. The formatting functions share
 * one precision, and MixedCaseText works on names alone.
 */
#include "edits/AdvEditNumbers.h"

#include "platform/core/FormatSettings.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kGeneralDigits = 15;

bool IsDigit(Char C) {
    return C >= u'0' && C <= u'9';
}

bool IsHexLetter(Char C) {
    return (C >= u'A' && C <= u'F') || (C >= u'a' && C <= u'f');
}

int HexDigitValue(Char C) {
    if (IsDigit(C)) {
        return C.unicode() - u'0';
    }
    if (C >= u'A' && C <= u'F') {
        return C.unicode() - u'A' + 10;
    }
    if (C >= u'a' && C <= u'f') {
        return C.unicode() - u'a' + 10;
    }
    return 0;
}

// The apostrophe and the hyphen are among them, so "o'neil" becomes "O'Neil".
bool IsWordSeparator(Char C) {
    static const String kSeparators = QStringLiteral(" \"$')*,-./:\\");
    return kSeparators.contains(C);
}

// The step that makes the letter after position I (1-based) of the text re-cased so far start a
// new word: "Mc" and "Mac" at the start, the first " Mc", and roman numerals at the end.
bool StartsWordAfter(const String& Text, int I) {
    // These tests see text that is already re-cased up to position I, which is why "mcdonald"
    // matches "Mc" once its second letter is done.
    if ((I == 2 && Text.startsWith(QStringLiteral("Mc"))) ||
        (I == 3 && Text.startsWith(QStringLiteral("Mac")))) {
        return true;
    }
    const qsizetype mc = Text.indexOf(QStringLiteral(" Mc"));
    if (I > 2 && mc >= 0 && mc + 3 == I) {
        return true;
    }
    // Looks only near the end of the text. In "henry iii" the first "I" matches " I" at position 7
    // and the second matches " II" at 8, so the result is "Henry III".
    if (I > Text.size() - 3) {
        return (I >= 2 && Text.mid(I - 2, 2) == QStringLiteral(" I")) ||
               (I >= 3 && Text.mid(I - 3, 3) == QStringLiteral(" II"));
    }
    return false;
}

}  // namespace

TNumberClass ClassifyNumber(const String& S) {
    if (S.isEmpty()) {
        return ncInvalid;
    }
    const TFormatSettings& settings = FormatSettings();
    bool integer = true;
    bool decimal = true;
    bool hex = true;
    // Starting at -1 makes a thousand separator in first place fail, since 1 - (-1) = 2 is below
    // 3. Two in a row fail too, with a distance of 1.
    int lastGroup = -1;
    int decimalSeparators = 0;
    int minusSigns = 0;
    for (int i = 1; i <= S.size(); ++i) {
        const Char c = S[i - 1];
        const bool digitOrMinus = IsDigit(c) || c == u'-';
        if (!digitOrMinus) {
            integer = false;
        }
        if (!digitOrMinus && c != settings.ThousandSeparator && c != settings.DecimalSeparator) {
            decimal = false;
        }
        if (!digitOrMinus && !IsHexLetter(c)) {
            hex = false;
        }
        if (c == settings.ThousandSeparator) {
            if (i - lastGroup < 3) {
                decimal = false;
            }
            lastGroup = i;
        }
        if (c == settings.DecimalSeparator) {
            ++decimalSeparators;
        }
        if (c == u'-') {
            ++minusSigns;
        }
    }
    if (minusSigns > 1 || decimalSeparators > 1) {
        return ncInvalid;
    }
    // The order matters, because a text of digits such as "12" passes all three tests and must
    // come out as integer. "1F" passes only the last.
    if (integer) {
        return ncInteger;
    }
    if (decimal) {
        return ncDecimal;
    }
    return hex ? ncHex : ncInvalid;
}

double EditTextToFloat(const String& S) {
    String text = S;
    // The conversion does not accept thousand separators, so they are taken out first.
    text.remove(FormatSettings().ThousandSeparator);
    double value = 0;
    return TryStrToFloat(text, value) ? value : 0;
}

std::int32_t HexTextToInt(const String& S) {
    // Unsigned, so overflow wraps in a defined way. "1F" gives 15 + 1 * 16 = 31 and "FFFFFFFF"
    // gives -1. After eight digits weight has wrapped to 0, and further digits add nothing.
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    for (qsizetype i = S.size() - 1; i >= 0; --i) {
        sum += std::uint32_t(HexDigitValue(S[i])) * weight;
        weight *= 16;
    }
    return std::int32_t(sum);
}

std::int32_t ValInt(const String& S, bool* Complete) {
    int value = 0;
    int code = 0;
    Val(S, value, code);
    if (Complete != nullptr) {
        *Complete = code == 0;
    }
    return value;
}

String MixedCaseText(const String& S) {
    String text = S;
    bool newWord = true;
    for (int i = 1; i <= text.size(); ++i) {
        const Char c = text[i - 1];
        if (IsWordSeparator(c)) {
            newWord = true;
        } else {
            text[i - 1] = newWord ? c.toUpper() : c.toLower();
            newWord = false;
        }
        // Must run after the letter at i is re-cased, because it compares with "Mc" and "Mac" in
        // their final case.
        if (StartsWordAfter(text, i)) {
            newWord = true;
        }
    }
    return text;
}

String GeneralFormat(double Value) {
    return FloatToStrF(Value, ffGeneral, kGeneralDigits, 0);
}

String FixedFormat(double Value, int Digits) {
    return FloatToStrF(Value, ffFixed, kGeneralDigits, Digits);
}

String NumberFormat(double Value, int Digits) {
    return FloatToStrF(Value, ffNumber, kGeneralDigits, Digits);
}

std::int64_t TruncSaturated(double Value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // NaN has to be caught first: it fails both comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(Value)) {
        return 0;
    }
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (Value >= kTwoTo63) {
        return Limits::max();
    }
    // The test is strict because -2^63 itself still fits, while +2^63 above does not.
    if (Value < -kTwoTo63) {
        return Limits::min();
    }
    return std::int64_t(std::trunc(Value));
}
