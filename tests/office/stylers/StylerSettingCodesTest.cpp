/*
 * Fixes, setter by setter, which code the users of a toolbar styler receive when a property
 * changes, and which properties change silently. A table pairs each setter with the expected
 * receipts and runs it on a new styler with one registered panel, so only that setter can be the
 * cause of a code. Some rows write the value already held, because some setters skip such a write
 * and others send their code anyway. A second test reads stored values back and follows the fonts
 * as the system font is switched off and on.
 */
#include "tests/office/stylers/StylerDoubles.h"

#include "office/glow/GlowAppearance.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

// One row of the table. The first field only labels a failure, and the function gets a styler that
// still has its initial values.
struct CodeCase {
    const char* setter;
    std::function<void(TCustomAdvToolBarStyler&)> apply;
    // What the registered dock panel receives, "" for nothing.
    const char* received;
};

// Gives one string that can be compared with a table row. No receipts give "", and two give
// "Panel:2 Panel:2", so a setter that sends its code twice fails its row.
std::string JoinReceipts(const TStylerReceipts& Receipts) {
    std::string joined;
    for (const std::string& receipt : Receipts) {
        // The blank depends on what is already joined, so it comes between receipts and not before
        // the first.
        joined += (joined.empty() ? "" : " ") + receipt;
    }
    return joined;
}

TEST(StylerSettingCodes, EachSetterSendsItsCodeOrNone) {
    // The rows capture these objects by reference, so they must be declared before the table and
    // live until the loop has ended. Each is given a value of its own, so the rows that assign a
    // whole object hand over something other than a newly made one.
    TBitmap bitmap(4, 4);
    TFont font;
    font.SetName(QStringLiteral("Courier New"));
    TVistaGradientBackground gradient;
    gradient.SetColor(clRed);
    // Assigning a whole caption appearance sends code 2, whereas a whole button appearance,
    // gradient or application colour set sends nothing. This object and the button below feed two
    // rows that look alike but expect different results.
    TCaptionAppearance caption;
    caption.SetCaptionTextColorHot(clRed);
    TAppColor appColor;
    appColor.SetHoverColor(clRed);
    TButtonAppearance button;
    button.SetColor(clRed);
    // The "unchanged" rows rest on the initial values: bdTile, 0x9E9E9E, round edges on, no border
    // colour and no external menu styler. If one of these defaults changes, its row turns into a
    // real change, and a row that expects "" will then fail. Writing the same value is silent for
    // BackGroundDisplay, RightHandleColor and BorderColor, but still sends a code for Color.Color,
    // RoundEdges and AdvMenuStyler. A gradient's own colour sends code 2, while the same change on
    // its mirror sends nothing.
    const CodeCase cases[] = {
        {"BackGround", [&](auto& s) { s.SetBackGround(&bitmap); }, "Panel:1"},
        {"BackGroundDisplay", [](auto& s) { s.SetBackGroundDisplay(bdStretch); }, "Panel:1"},
        {"BackGroundDisplay unchanged", [](auto& s) { s.SetBackGroundDisplay(bdTile); }, ""},
        {"BackGroundTransparent", [](auto& s) { s.SetBackGroundTransparent(false); }, "Panel:1"},
        {"Font", [&](auto& s) { s.SetFont(&font); }, "Panel:1"},
        {"Color.Color", [](auto& s) { s.Color()->SetColor(clRed); }, "Panel:2"},
        {"Color.Color unchanged", [](auto& s) { s.Color()->SetColor(s.Color()->Color()); },
         "Panel:2"},
        {"Color whole", [&](auto& s) { s.SetColor(&gradient); }, ""},
        {"Color.Mirror.Color", [](auto& s) { s.Color()->Mirror()->SetColor(clRed); }, ""},
        {"DockColor.Steps", [](auto& s) { s.DockColor()->SetSteps(8); }, "Panel:2"},
        {"DockColor whole", [&](auto& s) { s.SetDockColor(&gradient); }, ""},
        {"CaptionAppearance.CaptionColor",
         [](auto& s) { s.CaptionAppearance()->SetCaptionColor(clRed); }, "Panel:2"},
        {"CaptionAppearance whole", [&](auto& s) { s.SetCaptionAppearance(&caption); }, "Panel:2"},
        {"RightHandleImage", [&](auto& s) { s.SetRightHandleImage(&bitmap); }, "Panel:2"},
        {"RightHandleColor", [](auto& s) { s.SetRightHandleColor(clRed); }, "Panel:2"},
        {"RightHandleColor unchanged", [](auto& s) { s.SetRightHandleColor(0x9E9E9E); }, ""},
        {"RightHandleColorHot", [](auto& s) { s.SetRightHandleColorHot(clRed); }, "Panel:2"},
        {"RightHandleColorTo", [](auto& s) { s.SetRightHandleColorTo(clRed); }, "Panel:2"},
        {"RightHandleColorHotTo", [](auto& s) { s.SetRightHandleColorHotTo(clRed); }, "Panel:2"},
        {"RightHandleColorDown", [](auto& s) { s.SetRightHandleColorDown(clRed); }, "Panel:2"},
        {"RightHandleColorDownTo", [](auto& s) { s.SetRightHandleColorDownTo(clRed); }, "Panel:2"},
        {"FloatingWindowBorderColor", [](auto& s) { s.SetFloatingWindowBorderColor(clRed); },
         "Panel:2"},
        {"FloatingWindowBorderWidth", [](auto& s) { s.SetFloatingWindowBorderWidth(3); },
         "Panel:2"},
        {"RoundEdges unchanged", [](auto& s) { s.SetRoundEdges(true); }, "Panel:2"},
        {"Bevel", [](auto& s) { s.SetBevel(bvRaised); }, "Panel:2"},
        {"UseBevel", [](auto& s) { s.SetUseBevel(true); }, "Panel:2"},
        {"BorderColor", [](auto& s) { s.SetBorderColor(clRed); }, "Panel:2"},
        {"BorderColor unchanged", [](auto& s) { s.SetBorderColor(clNone); }, ""},
        {"BorderColorHot", [](auto& s) { s.SetBorderColorHot(clRed); }, "Panel:2"},
        {"CaptionFont", [&](auto& s) { s.SetCaptionFont(&font); }, "Panel:2"},
        {"ShowShadow", [](auto& s) { s.SetShowShadow(false); }, "Panel:2"},
        {"Show3D", [](auto& s) { s.SetShow3D(false); }, "Panel:2"},
        {"UpdateStyle", [](auto& s) { s.UpdateStyle(); }, "Panel:2"},
        {"ContainerAppearance.LineColor",
         [](auto& s) { s.ContainerAppearance()->SetLineColor(clRed); }, "Panel:4"},
        {"DragGripStyle", [](auto& s) { s.SetDragGripStyle(dsNone); }, "Panel:5"},
        {"AdvMenuStyler unchanged", [](auto& s) { s.SetAdvMenuStyler(nullptr); }, "Panel:6"},
        {"GlowButtonAppearance.Color", [](auto& s) { s.GlowButtonAppearance()->SetColor(clRed); },
         "Panel:7"},
        {"CompactGlowButtonAppearance.ColorHot",
         [](auto& s) { s.CompactGlowButtonAppearance()->SetColorHot(clRed); }, "Panel:7"},
        {"TabAppearance.Color", [](auto& s) { s.TabAppearance()->SetColor(clRed); }, "Panel:10"},
        {"PageAppearance.Color", [](auto& s) { s.PageAppearance()->SetColor(clRed); }, "Panel:10"},
        {"GroupAppearance.Color", [](auto& s) { s.GroupAppearance()->SetColor(clRed); },
         "Panel:10"},
        {"GroupAppearance.TabAppearance.Color",
         [](auto& s) { s.GroupAppearance()->TabAppearance()->SetColor(clRed); }, "Panel:10"},
        {"PagerCaption.TextColor", [](auto& s) { s.PagerCaption()->SetTextColor(clRed); },
         "Panel:11"},
        {"SysButtonColor", [](auto& s) { s.SetSysButtonColor(clRed); }, "Panel:11"},
        {"QATAppearance.Color", [](auto& s) { s.QATAppearance()->SetColor(clRed); }, "Panel:12"},
        {"AppColor.HoverColor", [](auto& s) { s.AppColor()->SetHoverColor(clRed); }, ""},
        {"AppColor whole", [&](auto& s) { s.SetAppColor(&appColor); }, ""},
        {"ButtonAppearance.Color", [](auto& s) { s.ButtonAppearance()->SetColor(clRed); }, ""},
        {"ButtonAppearance whole", [&](auto& s) { s.SetButtonAppearance(&button); }, ""},
        {"ColorHot.Color", [](auto& s) { s.ColorHot()->SetColor(clRed); }, ""},
        {"ColorHot whole", [&](auto& s) { s.SetColorHot(&gradient); }, ""},
        {"DragGripImage", [&](auto& s) { s.SetDragGripImage(&bitmap); }, ""},
        {"FormBorderColor", [](auto& s) { s.SetFormBorderColor(clRed); }, ""},
        {"SystemFont", [](auto& s) { s.SetSystemFont(false); }, ""},
        {"AutoThemeAdapt", [](auto& s) { s.SetAutoThemeAdapt(true); }, ""},
    };
    // Each row gets a new styler, so no row sees values left by an earlier one and the order of
    // the rows does not matter.
    for (const CodeCase& c : cases) {
        // The panel refers to both objects above it, so it is declared last and leaves the
        // styler's list before the styler ends.
        TStylerReceipts receipts;
        TCustomAdvToolBarStyler styler(nullptr);
        TDockPanelDouble panel(receipts, "Panel");
        // Registering comes before the setter runs, otherwise nobody would be listening. It sends
        // nothing itself, as the rows expecting "" show.
        panel.SetToolBarStyler(&styler);
        c.apply(styler);
        EXPECT_EQ(JoinReceipts(receipts), c.received) << c.setter;
    }
}

// Complements the table, which checks only the codes: a setter that sent its code but lost the
// value would pass there.
TEST(StylerSettingCodes, StoredValuesAndTheSystemFontSwitch) {
    TCustomAdvToolBarStyler styler(nullptr);
    styler.SetAutoThemeAdapt(true);
    styler.SetFormBorderColor(clRed);
    styler.SetRoundEdges(false);
    EXPECT_TRUE(styler.AutoThemeAdapt());
    EXPECT_EQ(styler.FormBorderColor(), clRed);
    EXPECT_FALSE(styler.RoundEdges());

    TFont courier;
    courier.SetName(QStringLiteral("Courier New"));
    // A size other than the system font's 9 makes it visible whether switching to the system font
    // replaces the size too.
    courier.SetSize(14);
    // Both fonts accept a new name before the switch is turned off, so having the system font on
    // does not lock them.
    styler.SetFont(&courier);
    styler.SetCaptionFont(&courier);
    // Switching off leaves both fonts as they were set, with no return to earlier ones.
    styler.SetSystemFont(false);
    EXPECT_EQ(styler.Font()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(styler.CaptionFont()->Name(), QStringLiteral("Courier New"));
    // Switching on again overwrites the names of both fonts but treats the sizes differently: Font
    // goes from 14 to 9, the caption font stays at 14.
    styler.SetSystemFont(true);
    EXPECT_EQ(styler.Font()->Name(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(styler.Font()->Size(), 9);
    EXPECT_EQ(styler.CaptionFont()->Name(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(styler.CaptionFont()->Size(), 14) << "the caption font keeps its size";
}

}  // namespace
}  // namespace AdvToolBar
