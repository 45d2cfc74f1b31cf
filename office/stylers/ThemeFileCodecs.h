// How each kind of theme file value is written and read back: colours, integers, gradient
// directions and kinds, grip styles, switches, font styles and font names.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/ToolBarStyles.h"
#include "office/toolbar/ToolBarTypes.h"
#include "platform/core/String.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

// What a line's text means for its property.
enum class TThemeRead { Apply, Keep, Corrupt };

// Where a kind finds its text on a line.
enum class TThemeLineForm {
    // key=value; reading takes the value of the line's comma-text item of that key.
    KeyValue,
    // Reading takes the text after the first "=", whatever the key.
    AfterEquals,
    // The key=value entry written as comma text (quoted when it needs to be).
    QuotedEntry,
};

struct TColorCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::KeyValue;
    static String Encode(TColor Value);
    // A colour name in any case, or an integer; anything else is corrupt.
    static TThemeRead Decode(const String& Text, TColor& Value);
};

struct TIntCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::KeyValue;
    static String Encode(int Value);
    static TThemeRead Decode(const String& Text, int& Value);
};

struct TDirectionCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::KeyValue;
    static String Encode(TGradientDirection Value);
    // Anything but "gdHorizontal" is vertical.
    static TThemeRead Decode(const String& Text, TGradientDirection& Value);
};

struct TGradientCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::KeyValue;
    static String Encode(TGDIPGradient Value);
    // An unknown name keeps the value.
    static TThemeRead Decode(const String& Text, TGDIPGradient& Value);
};

struct TGripCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::KeyValue;
    static String Encode(TDragGripStyle Value);
    // An unknown name keeps the value.
    static TThemeRead Decode(const String& Text, TDragGripStyle& Value);
};

struct TBoolCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::KeyValue;
    static String Encode(bool Value);
    // True only for "true" in any case.
    static TThemeRead Decode(const String& Text, bool& Value);
};

struct TFontStyleCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::AfterEquals;
    static String Encode(TFontStyles Value);
    // Exactly the styles named among the comma-text items; other items are ignored.
    static TThemeRead Decode(const String& Text, TFontStyles& Value);
};

struct TFontNameCodec {
    static constexpr TThemeLineForm Form = TThemeLineForm::QuotedEntry;
    static String Encode(const String& Value) { return Value; }
    // An empty name keeps the font's.
    static TThemeRead Decode(const String& Text, String& Value);
};

// Table A's name of a style ("bsWhidbey" for bsWhidbeyStyle).
String ThemeFileStyleName(TToolBarStyle Style);
// The style named, in any case; false for no style.
bool ThemeFileStyleOf(const String& Name, TToolBarStyle& Style);

}  // namespace AdvToolBar
