/*
 * Constructs the appearance classes and the toolbar styler and compares the values their
 * constructors leave with the expected ones. QV_DEFAULT turns each property into a DefaultRow,
 * ExpectDefaults compares the rows and names the failing one, and ExpectFont covers fonts. The
 * tests run from single appearances to the group that owns several of them and then to the styler,
 * whose table only samples the objects it owns. A default that changes may therefore have to be
 * updated in the table of its own class and again in the group or styler test.
 */
#include "office/glow/GlowAppearance.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/core/DbgList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <vector>

namespace AdvToolBar {
namespace {

// One property with its actual and expected value. Both are widened to long long so that colours,
// enums, booleans and plain integers fit into the same table.
struct DefaultRow {
    const char* property;
    long long actual;
    long long expected;
};

// Makes a row from an object, a getter's name and the expected value. QV_DEFAULT(button, Color,
// clNone) becomes the name "Color", the result of (button).Color() and clNone, both cast to long
// long. The brackets around Object let callers pass a dereference such as *g. A macro ignores
// namespaces, so it is undefined again at the end.
#define QV_DEFAULT(Object, Property, Expected)                             \
    DefaultRow {                                                           \
#Property, (long long)((Object).Property()), (long long)(Expected) \
    }

// Uses EXPECT_EQ and not ASSERT_EQ, so one run reports every wrong row. All failures point at the
// same line in this helper, and only the added text, such as TButtonAppearance.ColorHot, tells
// them apart. Numbers are printed in decimal: 0xD2BDB6 appears as 13811126.
void ExpectDefaults(const char* what, const std::vector<DefaultRow>& rows) {
    for (const DefaultRow& row : rows) {
        EXPECT_EQ(row.actual, row.expected) << what << "." << row.property;
    }
}

// Checks name, size and that no style such as bold is set. The font is dereferenced without a
// check, so it must not be null.
void ExpectFont(const char* what, const TFont* font, const char* name, int size) {
    EXPECT_EQ(font->Name(), QString::fromLatin1(name)) << what;
    EXPECT_EQ(font->Size(), size) << what;
    EXPECT_EQ(font->Style(), TFontStyles{}) << what;
}

TEST(StylerAppearanceDefaults, ToolBarButtonAndGradients) {
    // The object is const, so only const getters can be called on it and nothing between
    // construction and the checks goes through a setter.
    const TButtonAppearance button;
    // The normal state has no fill and no border, while the hot, down and checked states each have
    // a fill colour and share one border colour. The second colour of every state is clNone.
    ExpectDefaults("TButtonAppearance",
                   {
                       QV_DEFAULT(button, Color, clNone),
                       QV_DEFAULT(button, ColorTo, clNone),
                       QV_DEFAULT(button, ColorHot, 0xD2BDB6),
                       QV_DEFAULT(button, ColorHotTo, clNone),
                       QV_DEFAULT(button, ColorDown, 0xB59285),
                       QV_DEFAULT(button, ColorDownTo, clNone),
                       QV_DEFAULT(button, ColorChecked, 0xD8D5D4),
                       QV_DEFAULT(button, ColorCheckedTo, clNone),
                       QV_DEFAULT(button, BorderColor, clNone),
                       QV_DEFAULT(button, BorderCheckedColor, 0x6A240A),
                       QV_DEFAULT(button, BorderHotColor, 0x6A240A),
                       QV_DEFAULT(button, BorderDownColor, 0x6A240A),
                       QV_DEFAULT(button, CaptionTextColor, 0),
                       QV_DEFAULT(button, CaptionTextColorHot, 0),
                       QV_DEFAULT(button, CaptionTextColorDown, 0),
                       QV_DEFAULT(button, CaptionTextColorChecked, 0),
                       QV_DEFAULT(button, GradientDirection, gdVertical),
                       QV_DEFAULT(button, GradientDirectionHot, gdVertical),
                       QV_DEFAULT(button, GradientDirectionDown, gdVertical),
                       QV_DEFAULT(button, GradientDirectionChecked, gdVertical),
                       QV_DEFAULT(button, GlyphPosition, gpLeft),
                       QV_DEFAULT(button, SystemFont, true),
                   });
    ExpectFont("TButtonAppearance.CaptionFont", button.CaptionFont(), "Segoe UI", 9);

    const TGradientBackground gradient;
    const TVistaGradientBackground vista;
    // The derived gradient is read through its base, to show that it does not change the inherited
    // defaults. The cast is needed because a braced list in a range-based for must have elements
    // of one type.
    for (const TGradientBackground* g :
         {&gradient, static_cast<const TGradientBackground*>(&vista)}) {
        ExpectDefaults("TGradientBackground", {
                                                  QV_DEFAULT(*g, Color, clWhite),
                                                  QV_DEFAULT(*g, ColorTo, clBtnFace),
                                                  QV_DEFAULT(*g, Steps, 64),
                                                  QV_DEFAULT(*g, Direction, gdHorizontal),
                                              });
    }
    const TMirrorGradient mirror;
    // A mirror made on its own and the one a Vista gradient owns must start alike, so both go
    // through the same rows.
    for (const TMirrorGradient* m :
         {&mirror, static_cast<const TMirrorGradient*>(vista.Mirror())}) {
        ExpectDefaults("TMirrorGradient", {
                                              QV_DEFAULT(*m, Color, clWhite),
                                              QV_DEFAULT(*m, ColorTo, clBtnFace),
                                              QV_DEFAULT(*m, ColorMirror, 0xEDD9C8),
                                              QV_DEFAULT(*m, ColorMirrorTo, 0xFFF4E3),
                                          });
    }
}

TEST(StylerAppearanceDefaults, TabAppearance) {
    const TTabAppearance tab;
    // With red in the low byte, 0xFF0000 is blue and 0x00FFFF yellow. The disabled state has no
    // fill or border, only a text colour. The last rows read the nested BackGround, which starts
    // with the same four values as a gradient made on its own.
    ExpectDefaults("TTabAppearance", {
                                         QV_DEFAULT(tab, Color, clBtnFace),
                                         QV_DEFAULT(tab, ColorTo, 0xFFFFFF),
                                         QV_DEFAULT(tab, ColorMirror, 0xFFFFFF),
                                         QV_DEFAULT(tab, ColorMirrorTo, 0xFFFFFF),
                                         QV_DEFAULT(tab, BorderColor, clBtnFace),
                                         QV_DEFAULT(tab, TextColor, 0xFF0000),
                                         QV_DEFAULT(tab, ColorHot, 0x00FFFF),
                                         QV_DEFAULT(tab, ColorHotTo, clNone),
                                         QV_DEFAULT(tab, ColorMirrorHot, clNone),
                                         QV_DEFAULT(tab, ColorMirrorHotTo, clNone),
                                         QV_DEFAULT(tab, BorderColorHot, 0xFF0000),
                                         QV_DEFAULT(tab, TextColorHot, 0xFF0000),
                                         QV_DEFAULT(tab, ColorSelected, 0xFFFFFF),
                                         QV_DEFAULT(tab, ColorSelectedTo, clBtnFace),
                                         QV_DEFAULT(tab, ColorMirrorSelected, 0xFFFFFF),
                                         QV_DEFAULT(tab, ColorMirrorSelectedTo, 0xFFFFFF),
                                         QV_DEFAULT(tab, BorderColorSelected, clBtnFace),
                                         QV_DEFAULT(tab, BorderColorSelectedHot, clNone),
                                         QV_DEFAULT(tab, TextColorSelected, 0xFF0000),
                                         QV_DEFAULT(tab, ColorDisabled, clNone),
                                         QV_DEFAULT(tab, ColorDisabledTo, clNone),
                                         QV_DEFAULT(tab, ColorMirrorDisabled, clNone),
                                         QV_DEFAULT(tab, ColorMirrorDisabledTo, clNone),
                                         QV_DEFAULT(tab, BorderColorDisabled, clNone),
                                         QV_DEFAULT(tab, TextColorDisabled, 0xFFFFFF),
                                         QV_DEFAULT(tab, BorderColorDown, clNone),
                                         QV_DEFAULT(tab, ShadowColor, 0xE8C7AE),
                                         QV_DEFAULT(tab, HighLightColor, 0xFFFABF),
                                         QV_DEFAULT(tab, HighLightColorHot, 0xFDF4ED),
                                         QV_DEFAULT(tab, HighLightColorSelected, 0x63CCF8),
                                         QV_DEFAULT(tab, HighLightColorSelectedHot, 0xBDFFFF),
                                         QV_DEFAULT(tab, HighLightColorDown, 0xFFFBD0),
                                         QV_DEFAULT(tab, Gradient, ggVertical),
                                         QV_DEFAULT(tab, GradientMirror, ggVertical),
                                         QV_DEFAULT(tab, GradientHot, ggVertical),
                                         QV_DEFAULT(tab, GradientMirrorHot, ggVertical),
                                         QV_DEFAULT(tab, GradientSelected, ggVertical),
                                         QV_DEFAULT(tab, GradientMirrorSelected, ggVertical),
                                         QV_DEFAULT(tab, GradientDisabled, ggVertical),
                                         QV_DEFAULT(tab, GradientMirrorDisabled, ggVertical),
                                         QV_DEFAULT(tab, SystemFont, true),
                                         QV_DEFAULT(*tab.BackGround(), Color, 0xFFFFFF),
                                         QV_DEFAULT(*tab.BackGround(), ColorTo, clBtnFace),
                                         QV_DEFAULT(*tab.BackGround(), Steps, 64),
                                         QV_DEFAULT(*tab.BackGround(), Direction, gdHorizontal),
                                     });
    // The tab's font is size 8, unlike the size 9 expected of the button and the group.
    ExpectFont("TTabAppearance.Font", tab.Font(), "Segoe UI", 8);
}

TEST(StylerAppearanceDefaults, RibbonBackgroundsCaptionToolBarAndQuickAccess) {
    const TVistaPageBackground page;
    const TVistaTextBackground text;
    // The page and text backgrounds are different classes with a common base, so each is cast to
    // that base to share one list and one table. Neither may change a default it inherits.
    for (const TVistaBackground* b : {static_cast<const TVistaBackground*>(&page),
                                      static_cast<const TVistaBackground*>(&text)}) {
        ExpectDefaults("TVistaBackground", {
                                               QV_DEFAULT(*b, Color, 0xFFFFFF),
                                               QV_DEFAULT(*b, ColorTo, 0xFFFFFF),
                                               QV_DEFAULT(*b, ColorMirror, 0xC0C0C0),
                                               QV_DEFAULT(*b, ColorMirrorTo, 0xFFFFFF),
                                               QV_DEFAULT(*b, BorderColor, 0x808080),
                                               QV_DEFAULT(*b, Gradient, ggVertical),
                                               QV_DEFAULT(*b, GradientMirror, ggVertical),
                                               QV_DEFAULT(*b, Steps, 64),
                                               QV_DEFAULT(*b, ShadowColor, 0xC4AA96),
                                               QV_DEFAULT(*b, HighLightColor, 0xFDF9CE),
                                           });
    }
    // Only what the text background adds to the base is listed here, since the loop above has
    // covered the inherited part.
    ExpectDefaults("TVistaTextBackground", {
                                               QV_DEFAULT(text, TextColor, 0xFF0000),
                                               QV_DEFAULT(text, TextColorExtended, 0x808080),
                                               QV_DEFAULT(text, SystemFont, true),
                                           });
    ExpectFont("TVistaTextBackground.Font", text.Font(), "Segoe UI", 8);

    const TCaptionAppearance caption;
    // Apart from the caption's own colour and its two text colours, everything starts as clNone.
    ExpectDefaults("TCaptionAppearance", {
                                             QV_DEFAULT(caption, CaptionColor, 0x808080),
                                             QV_DEFAULT(caption, CaptionColorTo, clNone),
                                             QV_DEFAULT(caption, CaptionColorHot, clNone),
                                             QV_DEFAULT(caption, CaptionColorHotTo, clNone),
                                             QV_DEFAULT(caption, CaptionBorderColor, clNone),
                                             QV_DEFAULT(caption, CaptionBorderColorHot, clNone),
                                             QV_DEFAULT(caption, CaptionTextColor, 0xFFFFFF),
                                             QV_DEFAULT(caption, CaptionTextColorHot, 0xFFFFFF),
                                         });
    const TToolBarAppearance toolBar;
    // Color keeps the defaults of a plain gradient, but both colours of ColorHot are clNone where
    // a fresh gradient has clWhite and clBtnFace. The toolbar appearance must therefore clear them
    // itself, while the 64 steps stay.
    ExpectDefaults("TToolBarAppearance", {
                                             QV_DEFAULT(toolBar, BorderColor, clNone),
                                             QV_DEFAULT(toolBar, BorderColorHot, clNone),
                                             QV_DEFAULT(*toolBar.Color(), Color, 0xFFFFFF),
                                             QV_DEFAULT(*toolBar.Color(), ColorTo, clBtnFace),
                                             QV_DEFAULT(*toolBar.Color(), Steps, 64),
                                             QV_DEFAULT(*toolBar.Color(), Direction, gdHorizontal),
                                             QV_DEFAULT(*toolBar.ColorHot(), Color, clNone),
                                             QV_DEFAULT(*toolBar.ColorHot(), ColorTo, clNone),
                                             QV_DEFAULT(*toolBar.ColorHot(), Steps, 64),
                                         });
    const TQATAppearance qat;
    // The two full-size colours start equal, unlike Color and ColorTo. FullSizeColor failing alone
    // would thus point at one of the pair and not at a shared value.
    ExpectDefaults("TQATAppearance", {
                                         QV_DEFAULT(qat, Color, 0xFFFFFF),
                                         QV_DEFAULT(qat, ColorTo, 0xC0C0C0),
                                         QV_DEFAULT(qat, BorderColor, 0x808080),
                                         QV_DEFAULT(qat, FullSizeColor, 0xE3B28D),
                                         QV_DEFAULT(qat, FullSizeColorTo, 0xE3B28D),
                                         QV_DEFAULT(qat, FullSizeBorderColor, 0xC59F81),
                                         QV_DEFAULT(qat, Steps, 64),
                                     });
}

TEST(StylerAppearanceDefaults, GroupAppearanceWithItsOwnedAppearances) {
    const TGroupAppearance group;
    // These values match the ribbon backgrounds where both have the property, except for
    // BorderColor, which is 0xA3B8AC here and 0x808080 there. Background exists only on the group.
    ExpectDefaults("TGroupAppearance", {
                                           QV_DEFAULT(group, Background, clInfoBk),
                                           QV_DEFAULT(group, Color, 0xFFFFFF),
                                           QV_DEFAULT(group, ColorTo, 0xFFFFFF),
                                           QV_DEFAULT(group, ColorMirror, 0xC0C0C0),
                                           QV_DEFAULT(group, ColorMirrorTo, 0xFFFFFF),
                                           QV_DEFAULT(group, BorderColor, 0xA3B8AC),
                                           QV_DEFAULT(group, TextColor, 0xFF0000),
                                           QV_DEFAULT(group, Gradient, ggVertical),
                                           QV_DEFAULT(group, GradientMirror, ggVertical),
                                           QV_DEFAULT(group, Steps, 64),
                                           QV_DEFAULT(group, SystemFont, true),
                                       });
    // The size is the one the system font gives.
    ExpectFont("TGroupAppearance.Font", group.Font(), "Segoe UI", 9);
    // Each owned appearance starts at its own class's defaults, of the classes named.
    EXPECT_EQ(group.CaptionAppearance()->CaptionColor(), TColor(0x808080));
    // One telling value is read from each owned object: 0xC4AA96 is the shadow default of the
    // Vista backgrounds, and the clNone below comes from the toolbar appearance's cleared hot
    // gradient.
    EXPECT_EQ(group.PageAppearance()->ShadowColor(), TColor(0xC4AA96));
    EXPECT_EQ(group.ToolBarAppearance()->ColorHot()->Color(), clNone);
    EXPECT_EQ(group.TabAppearance()->ColorHot(), TColor(0x00FFFF));
    // The group's tab appearance has the same hot colour as a TTabAppearance but is not one, so a
    // cast to that class yields null. Code that handles both kinds cannot rely on such a cast.
    EXPECT_EQ(dynamic_cast<TTabAppearance*>(group.TabAppearance()), nullptr);
}

TEST(StylerAppearanceDefaults, AppColorAndContainer) {
    const TAppColor app;
    // HoverBorderColor, SelectedColor and SelectedBorderColor share the value 0xE7BE7A, so the
    // property name in a failure is what tells them apart. The two zero text colours are black,
    // not clNone.
    ExpectDefaults("TAppColor", {
                                    QV_DEFAULT(app, AppButtonColor, 0xC67200),
                                    QV_DEFAULT(app, AppButtonHoverColor, 0xFFAC3C),
                                    QV_DEFAULT(app, TextColor, 0xFFFFFF),
                                    QV_DEFAULT(app, HoverColor, 0xF7E6CD),
                                    QV_DEFAULT(app, HoverTextColor, 0),
                                    QV_DEFAULT(app, HoverBorderColor, 0xE7BE7A),
                                    QV_DEFAULT(app, SelectedColor, 0xE7BE7A),
                                    QV_DEFAULT(app, SelectedTextColor, 0),
                                    QV_DEFAULT(app, SelectedBorderColor, 0xE7BE7A),
                                });
    const TContainerAppearance container;
    // The container has just these two properties to check: a system shadow colour for the line,
    // and the 3D look switched on.
    ExpectDefaults("TContainerAppearance", {
                                               QV_DEFAULT(container, LineColor, clBtnShadow),
                                               QV_DEFAULT(container, Line3D, true),
                                           });
}

TEST(StylerAppearanceDefaults, ToolBarStylerFieldsAndOwnedObjects) {
    // The styler is created without an owner and lives on the stack, so it and what it owns end
    // with the test.
    const TCustomAdvToolBarStyler styler(nullptr);
    // The first rows are the styler's own fields; those with an asterisk read objects it owns.
    // RightHandleColorTo and RightHandleColorHotTo are 0, which is black and not clNone. The last
    // two rows take their expected value from a temporary TGlowButtonAppearance, so they follow
    // that class's defaults instead of fixed numbers. The temporary may die afterwards, because
    // the row keeps only the converted number.
    ExpectDefaults(
        "TCustomAdvToolBarStyler",
        {
            QV_DEFAULT(styler, BackGroundTransparent, true),
            QV_DEFAULT(styler, BackGroundDisplay, bdTile),
            QV_DEFAULT(styler, DragGripStyle, dsDots),
            QV_DEFAULT(styler, Transparent, false),
            QV_DEFAULT(styler, RoundEdges, true),
            QV_DEFAULT(styler, RightHandleColor, 0x9E9E9E),
            QV_DEFAULT(styler, RightHandleColorHot, 0xD2BDB6),
            QV_DEFAULT(styler, RightHandleColorTo, 0),
            QV_DEFAULT(styler, RightHandleColorHotTo, 0),
            QV_DEFAULT(styler, RightHandleColorDown, 0x76C1FF),
            QV_DEFAULT(styler, RightHandleColorDownTo, 0x2DA0FF),
            QV_DEFAULT(styler, FloatingWindowBorderWidth, 2),
            QV_DEFAULT(styler, FloatingWindowBorderColor, 0x6D6D6D),
            QV_DEFAULT(styler, AutoThemeAdapt, false),
            QV_DEFAULT(styler, Bevel, bvNone),
            QV_DEFAULT(styler, UseBevel, false),
            QV_DEFAULT(styler, BorderColor, clNone),
            QV_DEFAULT(styler, BorderColorHot, clNone),
            QV_DEFAULT(styler, AdvStyle, tsOffice2003Blue),
            QV_DEFAULT(styler, SystemFont, true),
            QV_DEFAULT(styler, QatSharpCurve, false),
            QV_DEFAULT(styler, FormBorderColor, 0x808080),
            QV_DEFAULT(styler, SysButtonColor, 0),
            QV_DEFAULT(styler, NewZUVStyle, tsOffice2003Blue),
            QV_DEFAULT(styler, ShowShadow, true),
            QV_DEFAULT(styler, Show3D, true),
            // The owned objects start at their classes' defaults; ColorHot's two
            // colours are none.
            QV_DEFAULT(*styler.Color(), Color, clWhite),
            QV_DEFAULT(*styler.Color()->Mirror(), ColorMirror, 0xEDD9C8),
            QV_DEFAULT(*styler.DockColor(), ColorTo, clBtnFace),
            QV_DEFAULT(*styler.ColorHot(), Color, clNone),
            QV_DEFAULT(*styler.ColorHot(), ColorTo, clNone),
            QV_DEFAULT(*styler.ColorHot(), Steps, 64),
            QV_DEFAULT(*styler.ColorHot()->Mirror(), Color, clWhite),
            QV_DEFAULT(*styler.AppColor(), AppButtonColor, 0xC67200),
            QV_DEFAULT(*styler.ButtonAppearance(), ColorHot, 0xD2BDB6),
            QV_DEFAULT(*styler.ContainerAppearance(), LineColor, clBtnShadow),
            QV_DEFAULT(*styler.PagerCaption(), TextColor, 0xFF0000),
            QV_DEFAULT(*styler.TabAppearance(), ColorHot, 0x00FFFF),
            QV_DEFAULT(*styler.PageAppearance(), ShadowColor, 0xC4AA96),
            QV_DEFAULT(*styler.CaptionAppearance(), CaptionColor, 0x808080),
            QV_DEFAULT(*styler.GroupAppearance(), Background, clInfoBk),
            QV_DEFAULT(*styler.QATAppearance(), FullSizeColor, 0xE3B28D),
            QV_DEFAULT(*styler.GlowButtonAppearance(), Color, TGlowButtonAppearance().Color()),
            QV_DEFAULT(*styler.CompactGlowButtonAppearance(), ColorHot,
                       TGlowButtonAppearance().ColorHot()),
        });
    // The styler's own font must match the group's in name and size.
    ExpectFont("Font", styler.Font(), "Segoe UI", 9);
    EXPECT_EQ(styler.CaptionFont()->Name(), QStringLiteral("Segoe UI"));
    // Only the name of the caption font is set by the styler. Its size is compared with that of a
    // newly made TFont and not with a number, because ExpectFont would need a fixed size.
    EXPECT_EQ(styler.CaptionFont()->Size(), TFont().Size()) << "the size stays as created";
    // The three images exist from the start but hold no picture; a null pointer here would crash
    // the test instead of failing it.
    EXPECT_TRUE(styler.BackGround()->Empty());
    EXPECT_TRUE(styler.DragGripImage()->Empty());
    EXPECT_TRUE(styler.RightHandleImage()->Empty());
    EXPECT_EQ(styler.ControlList()->Count(), 0);
    // No menu styler has been assigned, so this property is null, yet CurrentAdvMenuStyler still
    // has to give one: the styler's internal object.
    EXPECT_EQ(styler.AdvMenuStyler(), nullptr);
    // ASSERT_NE ends the test on null, since the lines below dereference the pointer.
    ASSERT_NE(styler.CurrentAdvMenuStyler(), nullptr);
    EXPECT_EQ(styler.CurrentAdvMenuStyler()->Name(), QStringLiteral("InternalMenuStyler"));
    // The internal menu styler has this styler as its owner and so shares its lifetime; callers
    // must not delete it or keep it longer.
    EXPECT_EQ(styler.CurrentAdvMenuStyler()->Owner(), &styler);
    EXPECT_NE(dynamic_cast<TAdvMenuStyler*>(styler.CurrentAdvMenuStyler()), nullptr);
}

}  // namespace

#undef QV_DEFAULT

}  // namespace AdvToolBar
