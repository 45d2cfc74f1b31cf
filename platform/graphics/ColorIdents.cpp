/*
 * Converts colours to text and back through one constant table of value and name pairs, searched
 * from the top in both directions. Writing falls back to a hexadecimal number when a value has no
 * name; reading tries the names first and then an integer. The two directions match: what
 * ColorToString writes, StringToColor reads back as the same 32 bits. The functions that return
 * bool write their output argument only on success, so a caller's default survives a failed call.
 */
#include "platform/graphics/ColorIdents.h"

#include "platform/core/Exception.h"

#include <array>

namespace {

struct ColorIdent {
    TColor value;
    const char* name;
};

// In the platform's order: the first name of a value is the one written.
constexpr std::array<ColorIdent, 52> kIdents = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
}};

// Digits in the given base, at least one; false for anything else or a 32-bit overflow.
bool ParseDigits(const String& digits, int base, std::uint32_t* value) {
    if (digits.isEmpty()) {
        return false;
    }
    // The sum is 64 bits wide and is checked after each digit, so it is at most 0xFFFFFFFF before
    // the next multiplication and cannot wrap. "100000000" in base 16 fails at its ninth digit,
    // while leading zeros do no harm.
    std::uint64_t v = 0;
    for (const QChar c : digits) {
        // Letters count only in base 16 and in either case: 'c' becomes 'C' - 'A' + 10 = 12. The
        // -1 marks a character that is no digit.
        const int d = c.isDigit() ? c.digitValue()
                      : (base == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
                          ? c.toUpper().unicode() - u'A' + 10
                          : -1;
        if (d < 0 || d >= base) {
            return false;
        }
        v = v * std::uint64_t(base) + std::uint64_t(d);
        if (v > 0xFFFFFFFFu) {
            return false;
        }
    }
    *value = std::uint32_t(v);
    return true;
}

// The sign comes before the prefix: "-$1" is read, but "$-1" and "- 1" fail, as ParseDigits takes
// neither a sign nor a space. In decimal, "-2147483648" passes and "2147483648" does not.
bool ParseColorInteger(const String& text, TColor* color) {
    String s = text.trimmed();
    bool negative = false;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        negative = s.startsWith(u'-');
        s.remove(0, 1);
    }
    std::uint32_t value = 0;
    bool ok = false;
    // A prefix with nothing after it leaves an empty string, which ParseDigits refuses.
    if (s.startsWith(u'$')) {
        ok = ParseDigits(s.mid(1), 16, &value);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        ok = ParseDigits(s.mid(2), 16, &value);
    } else {
        // Decimal text is a signed 32-bit integer; only hexadecimal reaches the top bit.
        ok = ParseDigits(s, 10, &value) && value <= (negative ? 0x80000000u : 0x7FFFFFFFu);
    }
    // Past this check the sign is applied in unsigned arithmetic, where wrapping is defined: "-1"
    // gives 0xFFFFFFFF, and 0x80000000 negated is itself.
    if (!ok) {
        return false;
    }
    *color = TColor(negative ? 0u - value : value);
    return true;
}

}  // namespace

// clLtGray and clDkGray have the values of clSilver and clGray and no entries of their own, so
// they come out under those two names.
bool ColorToIdent(TColor color, String* ident) {
    for (const ColorIdent& entry : kIdents) {
        if (entry.value == color) {
            *ident = QString::fromLatin1(entry.name);
            return true;
        }
    }
    return false;
}

// The whole string must match; surrounding blanks are trimmed by TryStringToColor, not here.
bool IdentToColor(const String& ident, TColor* color) {
    for (const ColorIdent& entry : kIdents) {
        if (ident.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            *color = entry.value;
            return true;
        }
    }
    return false;
}

String ColorToString(TColor color) {
    String ident;
    if (ColorToIdent(color, &ident)) {
        return ident;
    }
    // The cast makes a negative colour print as its 32-bit pattern: SystemColor(25), which has no
    // name, becomes "$FF000019".
    return QStringLiteral("$%1").arg(std::uint32_t(color), 8, 16, QChar(u'0')).toUpper();
}

bool TryStringToColor(const String& text, TColor* color) {
    return IdentToColor(text.trimmed(), color) || ParseColorInteger(text, color);
}

TColor StringToColor(const String& text) {
    TColor color = clBlack;
    if (!TryStringToColor(text, &color)) {
        // The message quotes the text as it was passed in, blanks included.
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return color;
}
