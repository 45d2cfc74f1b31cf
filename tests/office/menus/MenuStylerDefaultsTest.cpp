/*
 * Pins down the state of a styler straight after construction, before it is bound to a menu or
 * written to. Plain values are widened to integers and checked from one table, and fonts are
 * checked from a second table whose expected values partly come from the menu font at run time.
 * Two further tests cover the caption font's face when the system module is replaced by a faked
 * one, and the size and format of the built-in glyph bitmaps. Each test builds its own objects, so
 * they can run in any order. A deliberate change to a default has to be made here as well.
 */
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvMenuUtil.h"
#include "office/menus/MenuFont.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"
#include "platform/system/VersionProfile.h"

#include <gtest/gtest.h>

namespace {

// One row of the table of plain values. Colours, enums, integers and booleans all convert to long
// long, so a single comparison serves every row. A test for null or emptiness is stored as its
// boolean result, with true held as 1.
struct Default {
    const char* name;
    // Read when the table is built, not when it is compared, so a later write to the styler would
    // not show up here.
    long long actual;
    long long expected;
};

// Reads every listed property through the styler's sub-objects and compares it with a literal.
// Nothing is set first, so the values can only come from the constructors.
TEST(MenuStylerDefaults, EveryPropertyStartsAtItsDefault) {
    TAdvMenuStyler styler(nullptr);
    const TIconBar& icon = *styler.IconBar();
    const TSelectedItem& sel = *styler.SelectedItem();
    TRootItem& root = *styler.RootItem();
    // Not const, because its address later goes into a list of TBackground pointers.
    TBackground& back = *styler.Background();
    const TSeparator& sep = *styler.Separator();
    TSideBar& side = *styler.SideBar();
    const TButtonAppearance& button = *styler.ButtonAppearance();
    // For the indexed colours of the root item, index 0 is the start colour, 1 the end colour, 2
    // the mirror start and 3 the mirror end. With the defaults, the selected item fades from
    // 0xF2E8E8 to 0xCDB8B9, and both mirror entries hold clNone.
    const Default table[] = {
        {"IconBar.Color", icon.Color(), 0xFFF9F9},
        {"IconBar.ColorTo", icon.ColorTo(), 0xBBA0A1},
        {"IconBar.GradientDirection", icon.GradientDirection(), gdHorizontal},
        {"IconBar.CheckColor", icon.Marks().CheckColor(), 0x6FC0FF},
        {"IconBar.CheckColorTo", icon.Marks().CheckColorTo(), clNone},
        {"IconBar.CheckBorder", icon.Marks().CheckBorder(), 0x6F4B4B},
        {"IconBar.CheckGradientDirection", icon.Marks().CheckGradientDirection(), gdVertical},
        {"IconBar.RadioColor", icon.Marks().RadioColor(), 0x6FC0FF},
        {"IconBar.RadioColorTo", icon.Marks().RadioColorTo(), clNone},
        {"IconBar.RadioBorder", icon.Marks().RadioBorder(), 0x6F4B4B},
        {"IconBar.RadioGradientDirection", icon.Marks().RadioGradientDirection(), gdVertical},
        {"IconBar.SeparatorColor", icon.SeparatorColor(), clNone},
        {"IconBar.Size", icon.Size(), 24},
        {"SelectedItem.Color", sel.Color(), 0xC2EEFF},
        {"SelectedItem.ColorTo", sel.ColorTo(), clNone},
        {"SelectedItem.GradientDirection", sel.GradientDirection(), gdVertical},
        {"SelectedItem.ColorMirror", sel.ColorMirror(), clNone},
        {"SelectedItem.ColorMirrorTo", sel.ColorMirrorTo(), clNone},
        {"SelectedItem.BorderColor", sel.BorderColor(), 0x6F4B4B},
        {"SelectedItem.UseSystemFont", sel.UseSystemFont(), true},
        {"SelectedItem.CheckColor", sel.Marks().CheckColor(), 0x3E80FE},
        {"SelectedItem.CheckColorTo", sel.Marks().CheckColorTo(), clNone},
        {"SelectedItem.CheckBorder", sel.Marks().CheckBorder(), 0x6F4B4B},
        {"SelectedItem.RadioColor", sel.Marks().RadioColor(), 0x3E80FE},
        {"SelectedItem.RadioColorTo", sel.Marks().RadioColorTo(), clNone},
        {"SelectedItem.RadioBorder", sel.Marks().RadioBorder(), 0x6F4B4B},
        {"RootItem.Color", root.Color(), 0xE5D7D7},
        {"RootItem.ColorTo", root.ColorTo(), 0xF7F2F2},
        {"RootItem.GradientDirection", root.GradientDirection(), gdHorizontal},
        {"RootItem.UseSystemFont", root.UseSystemFont(), true},
        {"RootItem.SelectedColor", root.GetSelectedColor(0), 0xF2E8E8},
        {"RootItem.SelectedColorTo", root.GetSelectedColor(1), 0xCDB8B9},
        {"RootItem.SelectedColorMirror", root.GetSelectedColor(2), clNone},
        {"RootItem.SelectedColorMirrorTo", root.GetSelectedColor(3), clNone},
        {"RootItem.SelectedGradientDirection", root.SelectedGradientDirection(), gdVertical},
        {"RootItem.SelectedBorderColor", root.SelectedBorderColor(), 0x947C7C},
        {"RootItem.SelectedTextColor", root.SelectedTextColor(), clWindowText},
        {"RootItem.HoverColor", root.GetHoverColor(0), 0xCFF6FF},
        {"RootItem.HoverColorTo", root.GetHoverColor(1), 0x9DD8FF},
        {"RootItem.HoverColorMirror", root.GetHoverColor(2), clNone},
        {"RootItem.HoverColorMirrorTo", root.GetHoverColor(3), clNone},
        {"RootItem.HoverGradientDirection", root.HoverGradientDirection(), gdVertical},
        {"RootItem.HoverBorderColor", root.HoverBorderColor(), 0x6F4B4B},
        {"RootItem.HoverTextColor", root.HoverTextColor(), clWindowText},
        {"Background.Color", back.Color(), 0xFFFAFD},
        {"Background.ColorTo", back.ColorTo(), clNone},
        {"Background.GradientDirection", back.GradientDirection(), gdVertical},
        {"Background.Position", back.Position(), bpCenter},
        {"Background.OffsetX", back.OffsetX(), 0},
        {"Background.OffsetY", back.OffsetY(), 0},
        {"Background.MarginX", back.MarginX(), 0},
        {"Background.MarginY", back.MarginY(), 0},
        {"Background.Image empty", back.Image()->Graphic() == nullptr, true},
        {"Separator.Color", sep.Color(), 0x8F6D6E},
        {"Separator.ColorTo", sep.ColorTo(), clNone},
        {"Separator.GradientDirection", sep.GradientDirection(), gdHorizontal},
        {"Separator.Width", sep.Width(), 1},
        {"Separator.GradientType", sep.GradientType(), gtBoth},
        {"Separator.GradientWidth", sep.GradientWidth(), 0},
        {"Separator.Margin", sep.Margin(), 2},
        {"SideBar.Visible", side.Visible(), false},
        {"SideBar.VisibleIn", side.VisibleIn(), viFirstVisible},
        {"SideBar.Size", side.Size(), 24},
        {"SideBar.Position", side.Position(), spLeft},
        {"SideBar.SplitterColor", side.SplitterColor(), 0x808080},
        {"SideBar.SplitterColorTo", side.SplitterColorTo(), clNone},
        {"SideBar.SplitterWidth", side.SplitterWidth(), 1},
        {"SideBar.SplitterMargin", side.SplitterMargin(), 0},
        {"SideBar.SplitterGradientWidth", side.SplitterGradientWidth(), 0},
        {"SideBar.SplitterGradientType", side.SplitterGradientType(), gtBoth},
        {"SideBar.BorderColor", side.BorderColor(), 0xA19D9D},
        {"SideBar.Alignment", side.Alignment(), taLeftJustify},
        {"SideBar.Caption empty", side.Caption().isEmpty(), true},
        {"SideBar.ShadowColor", side.ShadowColor(), clNone},
        {"SideBar.HighlightColor", side.HighlightColor(), clNone},
        {"SideBar.Depth", side.Depth(), 1},
        {"SideBar.Direction", side.Direction(), dDownToUp},
        {"SideBar.OffsetY", side.OffsetY(), 6},
        {"SideBar.Image.Color", side.Image()->Color(), 0xFFFAFD},
        {"SideBar.Background.Position", side.Background()->Position(), bpCenter},
        {"UseSystemFont", styler.UseSystemFont(), true},
        {"MenuBorderColor", styler.MenuBorderColor(), 0x7C7C94},
        {"AntiAlias", styler.AntiAlias(), aaNone},
        {"Menu", styler.Menu() == nullptr, true},
        {"BackgroundBitmap empty", styler.BackgroundBitmap()->Empty(), true},
        {"Button.Color", button.Color(), clNone},
        {"Button.ColorTo", button.ColorTo(), clNone},
        {"Button.DownColor", button.DownColor(), 0xB59285},
        {"Button.DownColorTo", button.DownColorTo(), clNone},
        {"Button.HoverColor", button.HoverColor(), 0xD2BDB6},
        {"Button.HoverColorTo", button.HoverColorTo(), clNone},
        {"Button.GradientDirection", button.GradientDirection(), gdVertical},
        {"Button.BorderColor", button.BorderColor(), clNone},
        {"Button.DownBorderColor", button.DownBorderColor(), 0x6A240A},
        {"Button.HoverBorderColor", button.HoverBorderColor(), 0x6A240A},
        {"Button.GlyphPosition", button.GlyphPosition(), gpLeft},
        {"Button.UseSystemFont", button.UseSystemFont(), true},
    };
    // EXPECT_EQ does not stop the test, so one run reports every wrong default. The values print
    // in decimal, 0xFFF9F9 as 16775673 for example, which makes the streamed name the quickest way
    // to find the row.
    for (const Default& d : table) {
        EXPECT_EQ(d.actual, d.expected) << d.name;
    }
    // The side bar's image and background are TBackground objects of their own, separate from the
    // styler's background, so all three are checked for having no menu.
    for (TBackground* background : {&back, side.Image(), side.Background()}) {
        EXPECT_EQ(background->Menu(), nullptr);
    }
}

// One row of the font table. The font pointer is borrowed from the styler, which therefore has to
// outlive the table. An empty style set means neither bold, italic nor any other style.
struct FontDefault {
    const char* name;
    const TFont* font;
    String face;
    int size;
    TColor color;
    TFontStyles style;
};

// Expected faces and sizes are taken from the menu font of the machine running the test, so no
// particular desktop setup is assumed. With a menu font of size 9, both notes fonts must have size
// 7. The side bar font and the button caption font do not follow the menu font and are given fixed
// faces.
TEST(MenuStylerDefaults, FontsAreMenuFontCopiesNotesTwoPointsSmaller) {
    TFont menuFont;
    // Fills a local font from the same source the styler's fonts are compared with. Hard-coded
    // values here would fail on a machine with another menu font.
    CopyScreenMenuFont(menuFont);
    const int size = menuFont.Size();
    const String face = menuFont.Name();
    TAdvMenuStyler styler(nullptr);
    // Colours differ between fonts that share a face: the general font and the root item font keep
    // the menu font's colour, while both selected item fonts use clWindowText. The caption font
    // row compares with a default-constructed TFont, so only its face is a literal.
    const FontDefault table[] = {
        {"Font", styler.Font(), face, size, menuFont.Color(), {}},
        {"NotesFont", styler.NotesFont(), face, size - 2, 0x808080, {}},
        {"SelectedItem.Font", styler.SelectedItem()->Font(), face, size, clWindowText, {}},
        {"SelectedItem.NotesFont",
         styler.SelectedItem()->NotesFont(),
         face,
         size - 2,
         clWindowText,
         {}},
        {"RootItem.Font", styler.RootItem()->Font(), face, size, menuFont.Color(), {}},
        {"SideBar.Font",
         styler.SideBar()->Font(),
         QStringLiteral("Tahoma"),
         14,
         clWhite,
         {fsBold, fsItalic}},
        {"ButtonAppearance.CaptionFont",
         styler.ButtonAppearance()->CaptionFont(),
         QStringLiteral("Segoe UI"),
         TFont().Size(),
         TFont().Color(),
         {}},
    };
    // The trace adds the row's name to a failure in any of the four checks below.
    for (const FontDefault& f : table) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.font->Name(), f.face);
        EXPECT_EQ(f.font->Size(), f.size);
        EXPECT_EQ(f.font->Color(), f.color);
        EXPECT_EQ(f.font->Style(), f.style);
    }
}

// Counterpart of the Segoe UI row in the font table: with this module profile in place, the same
// constructor has to choose Tahoma.
TEST(MenuStylerDefaults, ButtonCaptionFontIsTahomaWithoutTheVistaLocaleCall) {
    // Has to be in place before the appearance is constructed, because the face is checked right
    // after construction with no call in between. Locals are destroyed in reverse order, so the
    // profile also outlives the appearance.
    winapi::ScopedVersionProfile profile;
    // The version packs 5 into the high word and 1 into the low word, giving 0x00050001.
    profile.SetModule(QStringLiteral("kernel32.dll"),
                      winapi::ModuleImage{{}, (5u << 16) | 1u, true});
    TButtonAppearance appearance;
    EXPECT_EQ(appearance.CaptionFont()->Name(), QStringLiteral("Tahoma"));
}

// Checks the three glyphs a styler has before any are assigned. The sizes matter to code that
// places them: a submenu glyph 4 wide and 7 high has columns 0 to 3 and rows 0 to 6.
TEST(MenuStylerDefaults, GlyphsAreLoadedTransparent) {
    TAdvMenuStyler styler(nullptr);
    const TMenuGlyphs& glyphs = *styler.Glyphs();
    struct Glyph {
        const TBitmap* bitmap;
        int width;
        int height;
    };
    // The rows are copied, but the bitmaps they point to still belong to the styler's glyph
    // object, which stays alive for the whole loop.
    for (const Glyph g : {Glyph{glyphs.SubMenu(), 4, 7}, Glyph{glyphs.Check(), 16, 16},
                          Glyph{glyphs.Radio(), 16, 16}}) {
        EXPECT_EQ(g.bitmap->Width(), g.width);
        EXPECT_EQ(g.bitmap->Height(), g.height);
        // One bit per pixel leaves room for only two values, and with the transparent flag set one
        // of them lets the surface below show through.
        EXPECT_EQ(g.bitmap->PixelFormat(), pf1bit);
        EXPECT_TRUE(g.bitmap->Transparent());
    }
}

}  // namespace
