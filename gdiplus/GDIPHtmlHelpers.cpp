/*
 * Turns colour names, hex colours, entities and line breaks of the mini-HTML markup into values
 * and plain text the layout can read. The functions keep no state and work on copies, except
 * ReplaceFirstNoCase, which edits its argument. TLayout::Run prepares its markup here in a fixed
 * order: entities first, then the "<#" tag, then line breaks. Colours come out as 0x00BBGGRR, or
 * with a high byte of FF for a system colour.
 */
#include "gdiplus/GDIPHtmlHelpers.h"

#include <QtCore/QFileInfo>

#include <array>

namespace {

// The name must be in lower case, because the lookup lowers only the text it is given.
struct NamedHtmlColor {
    const char16_t* name;
    TColor color;
};

// The index goes under a high byte of FF, so SystemColor(15) is 0xFF00000F. The sum is unsigned
// because it doesn't fit a signed 32-bit int.
constexpr TColor SystemColor(int Index) {
    return TColor(0xFF000000u + unsigned(Index));
}

// Red is in the low byte: "clred" is 0x0000FF and "clblue" is 0xFF0000. Keep the array size equal
// to the number of rows, since a larger one would add entries with a null name.
constexpr std::array<NamedHtmlColor, 40> kNamedHtmlColors{{
    {u"clred", 0x0000FF},
    {u"clblack", 0x000000},
    {u"clblue", 0xFF0000},
    {u"clgreen", 0x008000},
    {u"claqua", 0xFFFF00},
    {u"clyellow", 0x00FFFF},
    {u"clfuchsia", 0xFF00FF},
    {u"clwhite", 0xFFFFFF},
    {u"cllime", 0x00FF00},
    {u"clsilver", 0xC0C0C0},
    {u"clgray", 0x808080},
    {u"clolive", 0x008080},
    {u"clnavy", 0x800000},
    {u"clpurple", 0x800080},
    {u"clteal", 0x808000},
    {u"clmaroon", 0x000080},
    {u"clbackground", SystemColor(1)},
    {u"clactivecaption", SystemColor(2)},
    {u"clinactivecaption", SystemColor(3)},
    {u"clmenu", SystemColor(4)},
    {u"clwindow", SystemColor(5)},
    {u"clwindowframe", SystemColor(6)},
    {u"clmenutext", SystemColor(7)},
    {u"clwindowtext", SystemColor(8)},
    {u"clcaptiontext", SystemColor(9)},
    {u"clactiveborder", SystemColor(10)},
    {u"clinactiveborder", SystemColor(11)},
    {u"clappworkspace", SystemColor(12)},
    {u"clhighlight", SystemColor(13)},
    {u"clhighlighttext", SystemColor(14)},
    {u"clbtnface", SystemColor(15)},
    {u"clbtnshadow", SystemColor(16)},
    {u"clgraytext", SystemColor(17)},
    {u"clbtntext", SystemColor(18)},
    {u"clinactivecaptiontext", SystemColor(19)},
    {u"clbtnhighlight", SystemColor(20)},
    {u"cl3ddkshadow", SystemColor(21)},
    {u"cl3dlight", SystemColor(22)},
    {u"clinfotext", SystemColor(23)},
    {u"clinfobk", SystemColor(24)},
}};

// The value of one hexadecimal digit as the colour parser reads it: 0-9 and A-F; any other
// character is taken as the parser's arithmetic gives it (not checked).
int HexDigitValue(QChar C) {
    // The mask keeps the result within 0 to 15, so two digits never exceed 255. It also makes
    // lower case work: "a" is 97, 97 - 65 + 10 is 42, and 42 & 15 is 10.
    const int code = C.unicode();
    return code >= 'A' ? (code - 'A' + 10) & 0xF : (code - '0') & 0xF;
}

struct HtmlEntity {
    const char16_t* name;
    const char16_t* text;
};

// "&amp;" must stay first, as ReplaceHtmlEntitiesGDIP recognises it by its position. The order of
// the others is free, because no name is the start of another.
constexpr std::array<HtmlEntity, 9> kHtmlEntities{{
    {u"&amp;", u"&&"},
    {u"&quot;", u"\""},
    {u"&sect;", u"\u00A7"},
    {u"&permil;", u"\u2030"},
    {u"&reg;", u"\u00AE"},
    {u"&copy;", u"\u00A9"},
    {u"&para;", u"\u00B6"},
    {u"&trade;", u"\u2122"},
    {u"&euro;", u"\u20AC"},
}};

}  // namespace

TColor HtmlNamedColorGDIP(const String& Name) {
    const String lower = Name.toLower();
    for (const NamedHtmlColor& entry : kNamedHtmlColors) {
        if (lower == QStringView(entry.name)) {
            return entry.color;
        }
    }
    return clBlack;
}

TColor HtmlHexColorGDIP(const String& Text) {
    // Text[0] is the "#"; a digit past the end counts as 0.
    const auto digit = [&](int Index) {
        // The bounds check lets byteAt read past a short text: "#FF8" gives red 255, green 8 * 16
        // + 0 = 128 and blue 0.
        return Index < Text.size() ? HexDigitValue(Text[Index]) : 0;
    };
    const auto byteAt = [&](int Index) { return unsigned(digit(Index) * 16 + digit(Index + 1)); };
    const unsigned red = byteAt(1);
    const unsigned green = byteAt(3);
    const unsigned blue = byteAt(5);
    // Red goes lowest, so "#FF8000" becomes 0x0080FF.
    return TColor(red | (green << 8) | (blue << 16));
}

int PosNoCase(const String& Pattern, const String& Text) {
    return int(Text.indexOf(Pattern, 0, Qt::CaseInsensitive)) + 1;
}

bool ReplaceFirstNoCase(const String& Pattern, const String& Replacement, String& Text) {
    const int position = PosNoCase(Pattern, Text);
    // An empty pattern is found at position 1, so without the second test the replacement would be
    // inserted at the start and reported as a success.
    if (position == 0 || Pattern.isEmpty()) {
        return false;
    }
    Text.replace(position - 1, Pattern.size(), Replacement);
    return true;
}

String LineBreaksToHtmlGDIP(const String& Text, bool AddBR) {
    String result;
    result.reserve(Text.size());
    // CR alone stands for the break, so a CR LF pair gives one "<BR>", and a lone LF joins the
    // text on both sides.
    for (const QChar c : Text) {
        if (c == u'\n') {
            continue;
        }
        if (c == u'\r' && AddBR) {
            result.append(QStringLiteral("<BR>"));
        } else {
            result.append(c);
        }
    }
    return result;
}

String DropHashTag(const String& Text) {
    String result = Text;
    const qsizetype open = result.indexOf(QStringLiteral("<#"));
    if (open < 0) {
        return result;
    }
    result.remove(open, 1);
    // With the "<" gone, the "#" stands at this index, so the search starts inside the tag:
    // "x<#b>y" becomes "x#by".
    const qsizetype close = result.indexOf(u'>', open);
    if (close >= 0) {
        result.remove(close, 1);
    }
    return result;
}

String ReplaceHtmlEntitiesGDIP(const String& Text) {
    // Replacing first occurrences until a pass changes nothing reaches this same text:
    // occurrences never overlap, and a replacement can only start a new one with the second
    // "&" of "&&", right where it stands. So one scan that treats that "&" as still unread does.
    String source = Text;
    String result;
    result.reserve(Text.size());
    qsizetype i = 0;
    while (i < source.size()) {
        if (source[i] != u'&') {
            result.append(source[i++]);
            continue;
        }
        const HtmlEntity* found = nullptr;
        for (const HtmlEntity& entity : kHtmlEntities) {
            if (QStringView(source).mid(i).startsWith(QStringView(entity.name),
                                                      Qt::CaseInsensitive)) {
                found = &entity;
                break;
            }
        }
        if (found == nullptr) {
            result.append(source[i++]);
            continue;
        }
        const qsizetype length = QStringView(found->name).size();
        if (found == &kHtmlEntities[0]) {
            // "&&": the first "&" is final, the second is read again with what follows.
            result.append(u'&');
            // Moves to the entity's ";" and overwrites it with the pending "&". For "&amp;amp;"
            // the scan then reads "&amp;" once more, and the result is "&&&".
            i += length - 1;
            source[i] = u'&';
        } else {
            result.append(QStringView(found->text));
            i += length;
        }
    }
    return result;
}

bool IsDirectory(const String& Path) {
    return !Path.isEmpty() && QFileInfo(Path).isDir();
}

bool PointInRectF(const TGPPointF& P, const TGPRectF& R) {
    return P.X >= R.X && P.X <= R.X + R.Width && P.Y >= R.Y && P.Y <= R.Y + R.Height;
}
