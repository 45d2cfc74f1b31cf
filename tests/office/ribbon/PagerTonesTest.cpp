// The ribbon coloured from colour tones: where each tone goes, the looks the setters switch
// between, what they tell the application button and the toolbars, the shared records and
// the glow speed.
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarUnit.h"
#include "tests/office/ribbon/RibbonDoubles.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/ribbon/ToneRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using RibbonDoubles::TReceived;
using ToneRecords::DistinctTones;

// Checks the colours and look switches a pager derives from colour tones, and what it passes on to
// its application button and toolbars. The fixture builds a pager with a recording application
// button and a set of office tones; the tests call a setter and read the results back from the
// appearance objects, the button's message list or the program-wide records. CurrentColorTones,
// AppButtonColorTones, the scenic flag and GlowTimerInterval are shared by the whole program, so
// tests that depend on their start value set it first. Colour tables go through ExpectTargets as
// rows of name, actual and expected value.
struct TTarget {
    const char* name;
    TColor actual;
    TColor expected;
};

// Uses EXPECT rather than ASSERT, so one run reports all the wrong colours of a table, and the
// row's name tells which they are.
void ExpectTargets(const std::vector<TTarget>& Targets) {
    for (const TTarget& target : Targets) {
        EXPECT_EQ(target.actual, target.expected) << target.name;
    }
}

// An application button that asks for other tones while the ribbon tells it of its own.
class TReenteringAppButton : public RibbonDoubles::ZAreRavirUduvev {
public:
    using ZAreRavirUduvev::ZAreRavirUduvev;
    // The nested call is made before the base class handles the message, so it happens while the
    // pager's own SetColorTones is still running.
    void WndProc(TMessage& Message) override {
        if (pager != nullptr && Message.Msg == AdvToolBar::WM_TBSETMETRO) {
            // The seed differs from the ones the tests pass to the outer call, so a nested change
            // that took effect would show in the pager's colours.
            pager->SetColorTones(DistinctTones(0x500000));
        }
        ZAreRavirUduvev::WndProc(Message);
    }
    // Null switches the re-entry off, so the button can be put on the pager first and armed
    // afterwards.
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
};

// Provides a pager, an application button that records the messages it gets, and office tones with
// a different seed for each part, so that a colour taken from the wrong part can be told apart.
class PagerTones : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = NewPager();
        appButton = new RibbonDoubles::ZAreRavirUduvev(form_.get());
        appButton->SetParent(pager);
        officeTones.Buttons = DistinctTones(0x010000);
        officeTones.Tab = DistinctTones(0x020000);
        officeTones.Pager = DistinctTones(0x030000);
        // The tones hold a pointer to the application colours, not a copy. Both are members of the
        // fixture, so the pointer stays valid for the whole test.
        officeTones.App = &app;
    }

    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    RibbonDoubles::ZAreRavirUduvev* appButton = nullptr;
    AdvToolBar::TAppColor app;
    AdvToolBar::TOfficeTones officeTones;
};

// Goes through the appearance objects after one SetColorTones call and compares each colour with
// the tone it has to come from.
TEST_F(PagerTones, ColourTonesGoWhereTheyBelong) {
    // The tab appearance does not exist until tones are set, which is why the references below are
    // taken after the call and not before it.
    EXPECT_EQ(pager->TabAppearance(), nullptr) << "made on first use";
    const TColorTones t = DistinctTones(0x010101);
    pager->SetColorTones(t);
    const AdvToolBar::TVistaBackground& page = *pager->PageAppearance();
    const AdvToolBar::TCaptionAppearance& caption = *pager->CaptionAppearance();
    const AdvToolBar::TTabAppearance& tab = *pager->TabAppearance();
    const AdvToolBar::TToolBarAppearance& toolBar = *pager->ToolBarAppearance();
    const TGlowButtonAppearance& glow = *pager->GlowButtonAppearance();
    const TGlowButtonAppearance& pageGlow = *pager->PageGlowButtonAppearance();
    const AdvToolBar::TGroupAppearance& group = *pager->GroupAppearance();
    // The tab rows look crossed but are meant as written: an unselected tab is filled with the
    // Selected brush, while the selected tab takes the Background brush, the same colour as the
    // page under it. The clNone rows for the second and mirror colours mean that no gradient is
    // left over from the styler.
    ExpectTargets({
        {"page Color", page.Color(), t.Background.BrushColor},
        {"page BorderColor", page.BorderColor(), t.Foreground.BorderColor},
        {"page ColorTo", page.ColorTo(), clNone},
        {"page ColorMirror", page.ColorMirror(), clNone},
        {"pager Color", pager->Color(), t.Background.BrushColor},
        {"caption CaptionColor", caption.CaptionColor(), t.Background.BrushColor},
        {"caption CaptionTextColor", caption.CaptionTextColor(), t.Background.TextColor},
        {"tab BackGround", tab.BackGround()->Color(), t.Selected.BrushColor},
        {"tab BackGround To", tab.BackGround()->ColorTo(), clNone},
        {"tab Color", tab.Color(), t.Selected.BrushColor},
        {"tab ColorTo", tab.ColorTo(), clNone},
        {"tab TextColor", tab.TextColor(), t.Background.TextColor},
        {"tab ColorSelected", tab.ColorSelected(), t.Background.BrushColor},
        {"tab BorderColorSelected", tab.BorderColorSelected(), t.Background.BrushColor},
        {"tab TextColorSelected", tab.TextColorSelected(), t.Background.TextColor},
        {"tab ColorHot", tab.ColorHot(), t.Hover.BrushColor},
        {"tab BorderColorHot", tab.BorderColorHot(), t.Hover.BorderColor},
        {"tab TextColorHot", tab.TextColorHot(), t.Hover.TextColor},
        {"tab ColorDisabled", tab.ColorDisabled(), t.Disabled.BrushColor},
        {"tab BorderColorDisabled", tab.BorderColorDisabled(), t.Disabled.BorderColor},
        {"tab TextColorDisabled", tab.TextColorDisabled(), t.Disabled.TextColor},
        {"tab BorderColorSelectedHot", tab.BorderColorSelectedHot(), t.Background.BrushColor},
        {"toolbar Color", toolBar.Color()->Color(), t.Background.BrushColor},
        {"toolbar ColorTo", toolBar.Color()->ColorTo(), clNone},
        {"toolbar ColorHot", toolBar.ColorHot()->Color(), clNone},
        {"toolbar BorderColor", toolBar.BorderColor(), t.Foreground.BorderColor},
        {"toolbar caption text", pager->ToolBarCaptionTextColor(), t.Background.TextColor},
        {"glow Color", glow.Color(), t.Background.BrushColor},
        {"glow ColorMirror", glow.ColorMirror(), t.Background.BrushColor},
        {"glow BorderColor", glow.BorderColor(), clNone},
        {"glow ColorHot", glow.ColorHot(), t.Hover.BrushColor},
        {"glow ColorMirrorHot", glow.ColorMirrorHot(), t.Hover.BrushColor},
        {"glow BorderColorHot", glow.BorderColorHot(), t.Hover.BorderColor},
        {"glow TextColorHot", glow.TextColorHot(), t.Hover.TextColor},
        {"glow TextColorDown", glow.TextColorDown(), t.Selected.TextColor},
        {"glow ColorDown", glow.ColorDown(), t.Selected.BrushColor},
        {"glow ColorMirrorDown", glow.ColorMirrorDown(), t.Selected.BrushColor},
        {"glow BorderColorDown", glow.BorderColorDown(), t.Selected.BorderColor},
        {"glow ColorChecked", glow.ColorChecked(), clNone},
        {"glow ColorDisabled", glow.ColorDisabled(), clNone},
        {"page glow ColorHot", pageGlow.ColorHot(), t.Hover.BrushColor},
        {"page glow BorderColorDown", pageGlow.BorderColorDown(), t.Selected.BorderColor},
        {"group Color", group.Color(), t.Selected.BrushColor},
        {"group ColorTo", group.ColorTo(), clNone},
        {"group ColorMirror", group.ColorMirror(), clNone},
        {"group TextColor", group.TextColor(), t.Selected.TextColor},
    });
}

// Tones move the left edge from 4 to -1, the right from 596 to 601 and the bottom from 144 to 149,
// which is 5 px on each of these sides. The top stays at 53, where the tabs end.
TEST_F(PagerTones, ThePageGrowsByOneOnThreeSides) {
    AdvToolBar::TAdvPage* const page = NewPage(pager, QStringLiteral("Home"));
    EXPECT_EQ(pager->GetPageRect(), TRect(4, 53, 596, 144));
    pager->SetColorTones(DistinctTones(0x010101));
    EXPECT_EQ(pager->GetPageRect(), TRect(-1, 53, 601, 149));
    // The page control itself has to be moved too; a new rectangle from GetPageRect alone would
    // leave the page at its old size.
    EXPECT_EQ(page->BoundsRect(), pager->GetPageRect());
}

// Runs the setters one after another on the same pager without a reset between them, so each one
// must also undo what the previous look switched on. Metro, for example, goes from true to false
// and back to true.
TEST_F(PagerTones, EachSetterSwitchesToItsLook) {
    struct Look {
        bool tones, metro, office2013;
        AdvToolBar::TGroupStyle groupStyle;
        bool roundEdges, show3D, shadow;
    };
    const AdvToolBar::TCustomAdvToolBarStyler& styler = *pager->CurrentToolBarStyler();
    // The 3D and shadow values are read from the styler instead of being written down here, so the
    // test holds for whatever the default styler uses.
    const Look stylerLook{
        false, false, false, AdvToolBar::gsClassic, true, styler.Show3D(), styler.ShowShadow()};
    // The values are listed in the order of the fields of Look; a new field has to be added here,
    // in stylerLook and in expectLook.
    const auto lookOf = [&] {
        return Look{pager->UsesColorTones(), pager->Metro(),         pager->Office2013Look(),
                    pager->GroupStyle(),     pager->TabRoundEdges(), pager->GetShow3D(),
                    pager->GetShadow()};
    };
    // Compares field by field, so a failure prints the field that differs along with the name of
    // the step.
    const auto expectLook = [&](const char* Name, const Look& Expected) {
        const Look look = lookOf();
        EXPECT_EQ(look.tones, Expected.tones) << Name;
        EXPECT_EQ(look.metro, Expected.metro) << Name;
        EXPECT_EQ(look.office2013, Expected.office2013) << Name;
        EXPECT_EQ(look.groupStyle, Expected.groupStyle) << Name;
        EXPECT_EQ(look.roundEdges, Expected.roundEdges) << Name;
        EXPECT_EQ(look.show3D, Expected.show3D) << Name;
        EXPECT_EQ(look.shadow, Expected.shadow) << Name;
    };
    expectLook("styler", stylerLook);
    pager->SetColorTones(DistinctTones(0x010101));
    expectLook("flat tones", {true, true, false, AdvToolBar::gsClassic, false, false, false});
    pager->SetOfficeTones(officeTones, AdvToolBar::gsWindows8);
    expectLook("Windows 8", {true, false, true, AdvToolBar::gsWindows8, false, false, false});
    pager->SetOfficeTones(officeTones, AdvToolBar::gsOffice2013);
    expectLook("Office 2013", {true, true, true, AdvToolBar::gsOffice2013, false, false, false});
    pager->ClearOfficeTones();
    // Clearing the tones is followed by a styler change with code 0, and the styler's look is
    // checked after both steps.
    pager->StylerChanged(0);
    expectLook("styler again", stylerLook);
}

// Covers two cases in which a tones setter must do nothing: a pager that is still loading, and a
// call that arrives while another tones change is in progress.
TEST_F(PagerTones, NothingHappensWhileLoadingOrFromInsideATonesChange) {
    form_->BeginLoading();
    auto* const loading = new AdvToolBar::TAdvToolBarPager(form_.get());
    loading->SetParent(form_.get());
    loading->SetColorTones(DistinctTones(0x010101));
    loading->SetOfficeTones(officeTones, AdvToolBar::gsOffice2013);
    EXPECT_FALSE(loading->UsesColorTones());
    // The tab appearance is made on first use, so a null pointer here shows that neither setter
    // got as far as filling in colours.
    EXPECT_EQ(loading->TabAppearance(), nullptr);
    form_->EndLoading();

    auto* const reentering = new TReenteringAppButton(form_.get());
    // The plain button goes first, so that the re-entering one takes its place on the pager. The
    // fixture's appButton must not be used after this in the test.
    delete appButton;
    reentering->SetParent(pager);
    // Set after the button has joined the pager, so nothing sent while joining can start a nested
    // change.
    reentering->pager = pager;
    const TColorTones first = DistinctTones(0x010101);
    pager->SetColorTones(first);
    // The pager's colour and the tab text both have to come from the outer call's tones. If the
    // nested call were carried out, at least part of them would come from seed 0x500000.
    EXPECT_EQ(pager->Color(), first.Background.BrushColor);
    EXPECT_EQ(pager->TabAppearance()->TextColor(), first.Background.TextColor);
}

// The hot and the selected tab text share one source, and the group style chooses it: the
// application button colour for Office 2013, the tab tones' hover text for Windows 8.
TEST_F(PagerTones, OfficeTonesColourTheTabTextByGroupStyle) {
    const struct {
        AdvToolBar::TGroupStyle style;
        TColor text;
        bool scenic;
    } cases[] = {{AdvToolBar::gsOffice2013, app.AppButtonColor(), false},
                 {AdvToolBar::gsWindows8, officeTones.Tab.Hover.TextColor, true}};
    for (const auto& c : cases) {
        // Cleared before each case, so the Windows 8 style has to set the flag itself and the
        // Office 2013 style has to end with it off.
        SetWin7ScenicRibbonFlag(false);
        pager->SetOfficeTones(officeTones, c.style);
        EXPECT_EQ(pager->TabAppearance()->TextColorHot(), c.text) << c.style;
        EXPECT_EQ(pager->TabAppearance()->TextColorSelected(), c.text) << c.style;
        EXPECT_EQ(pager->ToolBarCaptionTextColor(), TColor(0x00808080)) << c.style;
        EXPECT_EQ(GetWin7ScenicRibbonFlag(), c.scenic) << c.style;
    }
    // Depends on Windows 8 being the last case above: it leaves the flag on, and a pager made
    // afterwards sees it without having been given any tones.
    AdvToolBar::TAdvToolBarPager* const other = NewPager();
    EXPECT_TRUE(other->Win7ScenicRibbon()) << "the scenic flag is the whole program's";
}

// Both shared records are filled with known tones before each style, so a field that still has its
// old value was not written. The Windows 8 style leaves the checked brushes of CurrentColorTones
// alone; the Office 2013 style writes its background, hover and selected parts.
TEST_F(PagerTones, OfficeTonesFillTheSharedRecords) {
    const TColorTones before = DistinctTones(0x070000);
    for (const AdvToolBar::TGroupStyle style : {AdvToolBar::gsWindows8, AdvToolBar::gsOffice2013}) {
        AdvToolBar::CurrentColorTones = before;
        AdvToolBar::AppButtonColorTones = before;
        pager->SetOfficeTones(officeTones, style);
        const TColorTones& current = AdvToolBar::CurrentColorTones;
        if (style == AdvToolBar::gsOffice2013) {
            const TColor tab = officeTones.Tab.Background.BrushColor;
            EXPECT_EQ(current.Background.BrushColor, tab);
            // The border takes the brush colour, not the tab tones' own border colour.
            EXPECT_EQ(current.Background.BorderColor, tab);
            EXPECT_EQ(current.Background.TextColor, clBlack);
            EXPECT_EQ(current.Hover.BrushColor, app.HoverColor());
            EXPECT_EQ(current.Hover.TextColor, app.HoverTextColor());
            EXPECT_EQ(current.Selected.BorderColor, app.SelectedBorderColor());
        } else {
            EXPECT_EQ(current.Background.BrushColor, before.Background.BrushColor);
            EXPECT_EQ(current.Hover.BrushColor, before.Hover.BrushColor);
        }
        // Foreground and disabled tones are left as they were by both styles, so whatever an
        // earlier caller stored there stays in use.
        EXPECT_EQ(current.Foreground.BrushColor, before.Foreground.BrushColor) << style;
        EXPECT_EQ(current.Disabled.TextColor, before.Disabled.TextColor) << style;

        // The application button's record is filled the same way for both styles. Its background
        // border, hover text and disabled brush keep the old values, which is why those rows
        // compare with before.
        const TColorTones& appTones = AdvToolBar::AppButtonColorTones;
        ExpectTargets({
            {"app Background", appTones.Background.BrushColor, app.AppButtonColor()},
            {"app Background text", appTones.Background.TextColor, app.TextColor()},
            {"app Background border", appTones.Background.BorderColor,
             before.Background.BorderColor},
            {"app Hover", appTones.Hover.BrushColor, app.AppButtonHoverColor()},
            {"app Hover border", appTones.Hover.BorderColor, app.HoverBorderColor()},
            {"app Hover text", appTones.Hover.TextColor, before.Hover.TextColor},
            {"app Selected", appTones.Selected.BrushColor, app.AppButtonColor()},
            {"app Selected border", appTones.Selected.BorderColor, app.SelectedBorderColor()},
            {"app Selected text", appTones.Selected.TextColor, app.SelectedTextColor()},
            {"app Disabled", appTones.Disabled.BrushColor, before.Disabled.BrushColor},
        });
    }
}

// Expects one message for each call, in call order, with 1 for on and 0 for off. Office 2013 tones
// make Metro() true as well, yet the button is told of them by TBSetOffice2013 alone, without a
// second TBSetMetro.
TEST_F(PagerTones, TheApplicationButtonHearsOfEachSwitch) {
    pager->SetColorTones(DistinctTones(0x010101));
    pager->DisableMetro();
    pager->SetOfficeTones(officeTones, AdvToolBar::gsOffice2013);
    pager->ClearOfficeTones();
    const auto named = [](const char* Name, WPARAM WParam) {
        return TReceived{QString::fromLatin1(Name), WParam, 0};
    };
    EXPECT_EQ(appButton->received,
              (std::vector<TReceived>{named("TBSetMetro", 1), named("TBSetMetro", 0),
                                      named("TBSetOffice2013", 1), named("TBSetOffice2013", 0)}));
}

// The buttons sit on two different pages, so a pager that passed the tones on to one page alone
// would fail for the other button.
TEST_F(PagerTones, EveryPagesToolBarsTakeTheSharedTones) {
    std::vector<TAdvGlowButton*> buttons;
    for (AdvToolBar::TAdvPage* const page :
         {NewPage(pager, QStringLiteral("Home")), NewPage(pager, QStringLiteral("View"))}) {
        auto* const button = new TAdvGlowButton(form_.get());
        button->SetBounds(0, 0, 40, 22);
        page->CreateAdvToolBar()->AddToolBarControl(button);
        buttons.push_back(button);
    }
    // Filled before SetColorTones, because that call makes the toolbars read the shared record.
    // Its seed differs from the one passed to the pager, so the two sources cannot be confused.
    AdvToolBar::CurrentColorTones = DistinctTones(0x080000);
    pager->SetColorTones(DistinctTones(0x010101));
    for (const TAdvGlowButton* const button : buttons) {
        EXPECT_EQ(button->Appearance()->Color(),
                  AdvToolBar::CurrentColorTones.Background.BrushColor);
    }
}

// A compact toolbar's button takes the pager's tone colour, and the styler's compact look back
// when the ribbon leaves its flat look.
TEST_F(PagerTones, LeavingTheFlatLookGivesCompactButtonsTheStylersLookBack) {
    AdvToolBar::TAdvPage* const page = NewPage(pager, QStringLiteral("Home"));
    pager->SetActivePageIndex(0);
    AdvToolBar::TAdvToolBar* const toolBar =
        AddLargeButtonToolBar(page, QStringLiteral("Clipboard"), {"Paste", "Cut"});
    toolBar->SetCompact(true);
    TAdvCustomGlowButton* const button = toolBar->CompactButton();
    ASSERT_NE(button, nullptr);
    // Copied before the tones are set, so the last check compares with the styler's original
    // colour.
    const TColor stylerColor =
        pager->CurrentToolBarStyler()->CompactGlowButtonAppearance()->Color();
    AdvToolBar::CurrentColorTones = DistinctTones(0x080000);
    pager->SetColorTones(DistinctTones(0x010101));
    // Proves that the tones did reach the compact button; without this step the final check would
    // also pass if nothing had ever changed.
    EXPECT_NE(button->Appearance()->Color(), stylerColor);
    pager->DisableMetro();
    EXPECT_EQ(button->Appearance()->Color(), stylerColor);
}

// The speed set on one pager goes straight into the global GlowTimerInterval, 30 in and 30 out, so
// it is not a setting of that pager.
TEST_F(PagerTones, TheGlowSpeedIsEveryGlowButtons) {
    pager->SetGlowSpeed(30);
    EXPECT_EQ(GlowTimerInterval, 30);
}

}  // namespace
