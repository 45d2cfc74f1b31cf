/*
 * Gives source appearances values unlike the defaults, assigns them to receivers and checks both
 * what arrived and how often the receiver's OnChange fired. FiredByAssign does the counting: 0
 * means a silent copy, and a higher number counts the values that passed through a notifying
 * setter and differed from what the receiver held. The counts therefore depend on the receiver's
 * state, and where a test reuses a receiver, the earlier Assign has already levelled some values.
 * Sources of an unrelated class are either ignored or rejected with EConvertError.
 */
#include "office/stylers/AppColor.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <functional>

namespace AdvToolBar {
namespace {

// Counts the OnChange calls an Assign into Dest raises.
template <typename T>
int FiredByAssign(T& Dest, TPersistent* Source) {
    // The handler captures this local by reference, so it must be removed before the function
    // returns; otherwise a later setter call on Dest would write to a dead variable. Any handler
    // Dest had before is lost.
    int fired = 0;
    Dest.OnChange = [&](TObject*) { ++fired; };
    Dest.Assign(Source);
    Dest.OnChange = nullptr;
    return fired;
}

// A font unlike every appearance's own.
TFont& CourierFont() {
    // The font is static, so the returned reference stays valid, and every caller shares it. Name
    // and size are set again on each call, which undoes changes made through an earlier reference.
    static TFont font;
    font.SetName(QStringLiteral("Courier New"));
    font.SetSize(15);
    return font;
}

TEST(StylerAppearanceAssign, ButtonCopiesColoursAndDirectionOnlyAndSilently) {
    // Each colour gets its own number, so a copy that mixed up two properties would show. The
    // font, the switch and the three state directions are also moved off their defaults; only then
    // do the last checks prove that Assign left them alone.
    TButtonAppearance source;
    source.SetColor(0x010101);
    source.SetColorCheckedTo(0x020202);
    source.SetCaptionTextColorDown(0x030303);
    source.SetBorderHotColor(0x040404);
    source.SetBorderDownColor(0x050505);
    source.SetBorderCheckedColor(0x060606);
    source.SetGradientDirection(gdHorizontal);
    source.SetGradientDirectionHot(gdHorizontal);
    source.SetGradientDirectionDown(gdHorizontal);
    source.SetGradientDirectionChecked(gdHorizontal);
    source.SetCaptionFont(&CourierFont());
    source.SetSystemFont(false);

    TButtonAppearance dest;
    EXPECT_EQ(FiredByAssign(dest, &source), 0);
    EXPECT_EQ(dest.Color(), TColor(0x010101));
    EXPECT_EQ(dest.ColorCheckedTo(), TColor(0x020202));
    EXPECT_EQ(dest.CaptionTextColorDown(), TColor(0x030303));
    EXPECT_EQ(dest.BorderHotColor(), TColor(0x040404));
    EXPECT_EQ(dest.BorderDownColor(), TColor(0x050505));
    EXPECT_EQ(dest.BorderCheckedColor(), TColor(0x060606));
    EXPECT_EQ(dest.GradientDirection(), gdHorizontal);
    // The receiver keeps its own font, state directions and switch.
    EXPECT_EQ(dest.GradientDirectionHot(), gdVertical);
    EXPECT_EQ(dest.GradientDirectionDown(), gdVertical);
    EXPECT_EQ(dest.GradientDirectionChecked(), gdVertical);
    EXPECT_EQ(dest.CaptionFont()->Name(), QStringLiteral("Segoe UI"));
    EXPECT_TRUE(dest.SystemFont());
}

TEST(StylerAppearanceAssign, GradientsCopySilentlyAndMirrorOnlyFromAVistaSource) {
    TGradientBackground plain;
    plain.SetColor(0x010101);
    plain.SetColorTo(0x020202);
    plain.SetDirection(gdVertical);
    plain.SetSteps(9);

    TVistaGradientBackground vista;
    // Set before the Assign so that its survival means something: a plain gradient has no mirror
    // part to give, and the receiver's own must stay.
    vista.Mirror()->SetColorMirror(0x030303);
    EXPECT_EQ(FiredByAssign(vista, &plain), 0);
    EXPECT_EQ(vista.Color(), TColor(0x010101));
    EXPECT_EQ(vista.ColorTo(), TColor(0x020202));
    EXPECT_EQ(vista.Direction(), gdVertical);
    EXPECT_EQ(vista.Steps(), 9);
    EXPECT_EQ(vista.Mirror()->ColorMirror(), TColor(0x030303)) << "a plain source leaves Mirror";

    TVistaGradientBackground other;
    int mirrorFired = 0;
    // The mirror has an OnChange of its own, and this replaces whatever handler it carried. A
    // notifying write to the mirror would then no longer reach the owner's count, so it needs this
    // separate counter.
    other.Mirror()->OnChange = [&](TObject*) { ++mirrorFired; };
    EXPECT_EQ(FiredByAssign(other, &vista), 0);
    EXPECT_EQ(other.Mirror()->ColorMirror(), TColor(0x030303));
    EXPECT_EQ(other.Steps(), 9);
    EXPECT_EQ(mirrorFired, 0);

    TMirrorGradient mirror;
    // The mirror part can also be assigned by itself, again without a notification.
    EXPECT_EQ(FiredByAssign(mirror, vista.Mirror()), 0);
    EXPECT_EQ(mirror.ColorMirror(), TColor(0x030303));
}

TEST(StylerAppearanceAssign, ForeignSourcesAreIgnoredOrRaiseTheConversionError) {
    TFont font;
    TButtonAppearance button;
    TGradientBackground gradient;
    TTabAppearance tab;
    TAppColor app;
    // These four classes ignore a font without raising; an exception here would escape and fail
    // the test. The button and the gradient ignore each other too, and both must still show their
    // default colours afterwards.
    button.Assign(&font);
    gradient.Assign(&font);
    tab.Assign(&font);
    app.Assign(&font);
    button.Assign(&gradient);
    gradient.Assign(&button);
    EXPECT_EQ(button.ColorHot(), TColor(0xD2BDB6));
    EXPECT_EQ(gradient.Color(), clWhite);

    TMirrorGradient mirror;
    TVistaPageBackground page;
    TVistaTextBackground text;
    TGroupAppearance group;
    TCaptionAppearance caption;
    TToolBarAppearance toolBar;
    TQATAppearance qat;
    TContainerAppearance container;
    struct Raising {
        const char* receiver;
        std::function<void()> assign;
    };
    // Each entry pairs the class name expected in the message with a call on that receiver. The
    // lambdas capture by reference, so the receivers above must outlive the table.
    const Raising raising[] = {
        {"TMirrorGradient", [&] { mirror.Assign(&font); }},
        {"TVistaPageBackground", [&] { page.Assign(&font); }},
        {"TVistaTextBackground", [&] { text.Assign(&font); }},
        {"TGroupAppearance", [&] { group.Assign(&font); }},
        {"TCaptionAppearance", [&] { caption.Assign(&font); }},
        {"TToolBarAppearance", [&] { toolBar.Assign(&font); }},
        {"TQATAppearance", [&] { qat.Assign(&font); }},
        {"TContainerAppearance", [&] { container.Assign(&font); }},
    };
    for (const Raising& r : raising) {
        try {
            r.assign();
            // Reached only if Assign returned normally. The failure does not end the loop, so the
            // remaining receivers are still tried.
            ADD_FAILURE() << r.receiver << ": no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TFont to a %1").arg(r.receiver));
        }
    }
}

TEST(StylerAppearanceAssign, TabCopiesDirectlyExceptTheTwoTextColours) {
    TTabAppearance source;
    source.SetColorHot(0x010101);
    source.SetBorderColorHot(0x020202);
    source.SetHighLightColorDown(0x030303);
    source.SetGradientMirrorDisabled(ggRadial);
    source.SetFont(&CourierFont());
    source.SetSystemFont(false);
    source.BackGround()->SetSteps(7);

    // Equal text colours: every colour copied without a notification.
    TTabAppearance dest;
    // TextColor and TextColorHot are still at their defaults on both sides, so their setters see
    // no change and stay silent.
    EXPECT_EQ(FiredByAssign(dest, &source), 0);
    EXPECT_EQ(dest.ColorHot(), TColor(0x010101));
    EXPECT_EQ(dest.BorderColorHot(), TColor(0x020202));
    EXPECT_EQ(dest.HighLightColorDown(), TColor(0x030303));
    EXPECT_EQ(dest.GradientMirrorDisabled(), ggRadial);
    EXPECT_EQ(dest.Font()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(dest.BackGround()->Steps(), 7);
    EXPECT_TRUE(dest.SystemFont()) << "SystemFont is not copied";

    // The text colours go through their writers.
    source.SetTextColor(0x040404);
    source.SetTextColorHot(0x050505);
    // Both text colours now differ from what dest holds, which makes one notification each.
    EXPECT_EQ(FiredByAssign(dest, &source), 2);
    EXPECT_EQ(dest.TextColor(), TColor(0x040404));
    EXPECT_EQ(dest.TextColorHot(), TColor(0x050505));
    source.SetTextColorSelected(0x060606);
    // dest already holds the two text colours from the previous Assign, so their setters are
    // silent again. TextColorSelected did change but is copied directly, hence 0 and not 1.
    EXPECT_EQ(FiredByAssign(dest, &source), 0);
    EXPECT_EQ(dest.TextColorSelected(), TColor(0x060606));
}

TEST(StylerAppearanceAssign, RibbonBackgroundsCopyGradientsThroughWriters) {
    TVistaTextBackground source;
    source.SetSteps(5);
    source.SetColorMirrorTo(0x010101);
    source.SetShadowColor(0x020202);
    source.SetHighLightColor(0x030303);
    source.SetTextColorExtended(0x040404);
    source.SetFont(&CourierFont());

    TVistaPageBackground page;
    // GradientMirror is still the same on both sides, so nothing notifies although steps and
    // colours change.
    EXPECT_EQ(FiredByAssign(page, &source), 0);
    EXPECT_EQ(page.Steps(), 5);
    EXPECT_EQ(page.ColorMirrorTo(), TColor(0x010101));
    EXPECT_EQ(page.ShadowColor(), TColor(0x020202));
    EXPECT_EQ(page.HighLightColor(), TColor(0x030303));
    source.SetGradientMirror(ggDiagonalForward);
    // Only GradientMirror is new since the last Assign, and it goes through its setter.
    EXPECT_EQ(FiredByAssign(page, &source), 1);
    EXPECT_EQ(page.GradientMirror(), ggDiagonalForward);

    TVistaTextBackground text;
    // This receiver is fresh, so GradientMirror and TextColorExtended both differ from its
    // defaults, while the steps, colours and font arrive silently.
    EXPECT_EQ(FiredByAssign(text, &source), 2) << "GradientMirror and TextColorExtended";
    EXPECT_EQ(text.TextColorExtended(), TColor(0x040404));
    EXPECT_EQ(text.Font()->Name(), QStringLiteral("Courier New"));
    // A plain page source gives only the base's part.
    TVistaTextBackground fromPage;
    // page received 5 steps above and passes them on, but it has no text colours, so
    // TextColorExtended keeps its default.
    fromPage.Assign(&page);
    EXPECT_EQ(fromPage.Steps(), 5);
    EXPECT_EQ(fromPage.TextColorExtended(), TColor(0x808080));
}

TEST(StylerAppearanceAssign, CaptionToolBarQuickAccessAppColorAndContainer) {
    TCaptionAppearance caption;
    caption.SetCaptionColor(0x010101);
    caption.SetCaptionBorderColorHot(0x020202);
    TCaptionAppearance captionDest;
    // The two values set so far are copied directly. The pair set next, CaptionColorHotTo and
    // CaptionTextColorHot, goes through setters and makes the second count 2.
    EXPECT_EQ(FiredByAssign(captionDest, &caption), 0);
    EXPECT_EQ(captionDest.CaptionColor(), TColor(0x010101));
    EXPECT_EQ(captionDest.CaptionBorderColorHot(), TColor(0x020202));
    caption.SetCaptionColorHotTo(0x030303);
    caption.SetCaptionTextColorHot(0x040404);
    EXPECT_EQ(FiredByAssign(captionDest, &caption), 2);
    EXPECT_EQ(captionDest.CaptionTextColorHot(), TColor(0x040404));

    TToolBarAppearance toolBar;
    toolBar.SetBorderColorHot(0x010101);
    toolBar.Color()->SetSteps(3);
    toolBar.ColorHot()->SetColor(0x020202);
    TToolBarAppearance toolBarDest;
    // The nested Color and ColorHot gradients are copied along with the border colour, and none of
    // it raises the toolbar's OnChange.
    EXPECT_EQ(FiredByAssign(toolBarDest, &toolBar), 0);
    EXPECT_EQ(toolBarDest.BorderColorHot(), TColor(0x010101));
    EXPECT_EQ(toolBarDest.Color()->Steps(), 3);
    EXPECT_EQ(toolBarDest.ColorHot()->Color(), TColor(0x020202));

    TQATAppearance qat;
    qat.SetSteps(10);
    qat.SetFullSizeBorderColor(0x010101);
    qat.SetFullSizeColorTo(0x020202);
    TQATAppearance qatDest;
    EXPECT_EQ(FiredByAssign(qatDest, &qat), 1) << "FullSizeColorTo through its writer";
    EXPECT_EQ(qatDest.FullSizeBorderColor(), TColor(0x010101));
    EXPECT_EQ(qatDest.FullSizeColorTo(), TColor(0x020202));
    EXPECT_EQ(qatDest.Steps(), 64) << "Steps is not copied";

    TAppColor app;
    app.SetHoverBorderColor(0x010101);
    app.SetAppButtonHoverColor(0x020202);
    TAppColor appDest;
    EXPECT_EQ(FiredByAssign(appDest, &app), 0);
    EXPECT_EQ(appDest.HoverBorderColor(), TColor(0x010101));
    EXPECT_EQ(appDest.AppButtonHoverColor(), TColor(0x020202));

    TContainerAppearance container;
    container.SetLineColor(0x010101);
    container.SetLine3D(false);
    TContainerAppearance containerDest;
    // Both properties of the container go through setters, and both differ from the defaults, so
    // the count is 2.
    EXPECT_EQ(FiredByAssign(containerDest, &container), 2);
    EXPECT_EQ(containerDest.LineColor(), TColor(0x010101));
    EXPECT_FALSE(containerDest.Line3D());
}

TEST(StylerAppearanceAssign, GroupCopiesItsAppearancesAndFont) {
    TGroupAppearance source;
    source.SetBackground(0x010101);
    source.SetTextColor(0x020202);
    source.SetFont(&CourierFont());
    source.CaptionAppearance()->SetCaptionBorderColor(0x030303);
    source.PageAppearance()->SetShadowColor(0x040404);
    source.TabAppearance()->SetHighLightColor(0x050505);
    source.ToolBarAppearance()->SetBorderColor(0x060606);

    TGroupAppearance dest;
    // Each owned appearance was given a value that its own Assign copies directly, so nothing is
    // forwarded and the group stays silent.
    EXPECT_EQ(FiredByAssign(dest, &source), 0);
    EXPECT_EQ(dest.Background(), TColor(0x010101));
    EXPECT_EQ(dest.TextColor(), TColor(0x020202));
    EXPECT_EQ(dest.Font()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(dest.CaptionAppearance()->CaptionBorderColor(), TColor(0x030303));
    EXPECT_EQ(dest.PageAppearance()->ShadowColor(), TColor(0x040404));
    EXPECT_EQ(dest.TabAppearance()->HighLightColor(), TColor(0x050505));
    EXPECT_EQ(dest.ToolBarAppearance()->BorderColor(), TColor(0x060606));

    // What the owned appearances copy through writers reaches the group's OnChange.
    source.SetGradient(ggRadial);
    source.CaptionAppearance()->SetCaptionTextColorHot(0x070707);
    source.TabAppearance()->SetTextColor(0x080808);
    // One notification comes from the group's own Gradient. The other two start in the owned
    // caption and tab appearances, whose text colours go through setters, and are passed up to the
    // group.
    EXPECT_EQ(FiredByAssign(dest, &source), 3);
    EXPECT_EQ(dest.Gradient(), ggRadial);
}

}  // namespace
}  // namespace AdvToolBar
