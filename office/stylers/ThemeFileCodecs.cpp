/*
 * Turns theme file values into text and back, one codec for each kind of value. Encode and Decode
 * for gradient kinds, grips and font styles share the name tables below, so what one writes the
 * other reads. Decode hands its result back through a reference and tells the caller whether to
 * apply it, keep the present value or treat the text as corrupt. The two functions at the end do
 * the same for whole toolbar styles, outside the codec scheme.
 */
#include "office/stylers/ThemeFileCodecs.h"

#include "platform/core/NumberParse.h"
#include "platform/core/StringList.h"
#include "platform/graphics/ColorIdents.h"

#include <array>
#include <span>

namespace AdvToolBar {

namespace {

// A name's position is the numeric value of its enumerator: Encode indexes the table with the
// value and Decode casts the index back. Reordering entries changes what existing files mean.
constexpr std::array<const char*, 4> kThemeGradientNames{"ggRadial", "ggVertical",
                                                         "ggDiagonalForward", "ggDiagonalBackward"};
// Keeps the order of TDragGripStyle: dsFlatDots is 3 and so is its name's index.
constexpr std::array<const char*, 5> kThemeGripNames{"dsDots", "dsSingleLine", "dsDoubleLine",
                                                     "dsFlatDots", "dsNone"};
constexpr std::array<const char*, 4> kThemeFontStyleNames{"fsBold", "fsItalic", "fsUnderline",
                                                          "fsStrikeOut"};

// The index of the name equal to Text without regard to case, or -1.
int ThemeNameIndex(std::span<const char* const> Names, const String& Text) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Text.compare(QLatin1String(Names[i]), Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    return -1;
}

// Value is written only when a name matches, so on Keep the caller's variable still holds what it
// held before.
template <typename Enum>
TThemeRead DecodeThemeName(std::span<const char* const> Names, const String& Text, Enum& Value) {
    const int index = ThemeNameIndex(Names, Text);
    if (index < 0) {
        return TThemeRead::Keep;
    }
    Value = Enum(index);
    return TThemeRead::Apply;
}

}  // namespace

String TColorCodec::Encode(TColor Value) {
    return ColorToString(Value);
}

TThemeRead TColorCodec::Decode(const String& Text, TColor& Value) {
    return TryStringToColor(Text, &Value) ? TThemeRead::Apply : TThemeRead::Corrupt;
}

String TIntCodec::Encode(int Value) {
    return String::number(Value);
}

TThemeRead TIntCodec::Decode(const String& Text, int& Value) {
    return TryStrToInt(Text, Value) ? TThemeRead::Apply : TThemeRead::Corrupt;
}

String TDirectionCodec::Encode(TGradientDirection Value) {
    return Value == gdHorizontal ? QStringLiteral("gdHorizontal") : QStringLiteral("gdVertical");
}

// Never answers Keep or Corrupt, so empty or misspelt text also replaces the value, with
// gdVertical.
TThemeRead TDirectionCodec::Decode(const String& Text, TGradientDirection& Value) {
    const bool horizontal = Text.compare(QLatin1String("gdHorizontal"), Qt::CaseInsensitive) == 0;
    Value = horizontal ? gdHorizontal : gdVertical;
    return TThemeRead::Apply;
}

String TGradientCodec::Encode(TGDIPGradient Value) {
    return QString::fromLatin1(kThemeGradientNames[Value]);
}

TThemeRead TGradientCodec::Decode(const String& Text, TGDIPGradient& Value) {
    return DecodeThemeName(kThemeGradientNames, Text, Value);
}

String TGripCodec::Encode(TDragGripStyle Value) {
    return QString::fromLatin1(kThemeGripNames[Value]);
}

TThemeRead TGripCodec::Decode(const String& Text, TDragGripStyle& Value) {
    return DecodeThemeName(kThemeGripNames, Text, Value);
}

String TBoolCodec::Encode(bool Value) {
    return Value ? QStringLiteral("True") : QStringLiteral("False");
}

TThemeRead TBoolCodec::Decode(const String& Text, bool& Value) {
    Value = Text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    return TThemeRead::Apply;
}

// Names are joined in table order: bold with underline gives "fsBold,fsUnderline", and an empty
// set gives empty text.
String TFontStyleCodec::Encode(TFontStyles Value) {
    QStringList names;
    for (std::size_t style = 0; style < kThemeFontStyleNames.size(); ++style) {
        if (Value.Contains(TFontStyle(style))) {
            names << QString::fromLatin1(kThemeFontStyleNames[style]);
        }
    }
    return names.join(u',');
}

TThemeRead TFontStyleCodec::Decode(const String& Text, TFontStyles& Value) {
    TStringList items;
    items.SetCommaText(Text);
    // Clearing first makes the text the whole truth: styles set before the call do not survive,
    // and "fsItalic,other" leaves just italic.
    Value = {};
    for (int i = 0; i < items.Count(); ++i) {
        const int style = ThemeNameIndex(kThemeFontStyleNames, items[i]);
        if (style >= 0) {
            Value.Include(TFontStyle(style));
        }
    }
    return TThemeRead::Apply;
}

TThemeRead TFontNameCodec::Decode(const String& Text, String& Value) {
    if (Text.isEmpty()) {
        return TThemeRead::Keep;
    }
    Value = Text;
    return TThemeRead::Apply;
}

String ThemeFileStyleName(TToolBarStyle Style) {
    return Style == bsWhidbeyStyle ? QStringLiteral("bsWhidbey")
                                   : QString::fromLatin1(ToolBarStyleName(Style));
}

// Compares against ThemeFileStyleName, not ToolBarStyleName, so the special spelling of
// bsWhidbeyStyle is read back too. Style stays untouched when false is returned.
bool ThemeFileStyleOf(const String& Name, TToolBarStyle& Style) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        if (Name.compare(ThemeFileStyleName(TToolBarStyle(style)), Qt::CaseInsensitive) == 0) {
            Style = TToolBarStyle(style);
            return true;
        }
    }
    return false;
}

}  // namespace AdvToolBar
