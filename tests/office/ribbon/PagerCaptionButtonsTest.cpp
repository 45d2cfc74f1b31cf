// The ribbon's caption buttons: where they sit, which show, their red close look, the glyphs
// drawn into their pictures, what their clicks do; the tab groups they cut and the edges the
// ribbon leaves to the form beneath.
#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NonClientHit.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/PagerButtonProbes.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/ribbon/ToneRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using AdvToolBar::cbClose;
using AdvToolBar::cbMaximize;
using AdvToolBar::cbMinimize;
using PagerButtonProbes::CountColor;
using PagerButtonProbes::ImageColor;
using PagerButtonProbes::PictureImage;
using ToneRecords::DistinctTones;

// Ribbons are built on the fixture's form, one setting is changed, and the resulting bounds,
// indents, pictures or window states are read back. Glyph colours come out of the buttons' own
// pictures: GlyphCorner decodes one and reads a single pixel, while CountColor goes over the whole
// bitmap where one pixel would not do. A set of buttons is a bit mask with one bit per button, and
// Only makes the mask of a single one. The click tests share a second fixture that shows the form
// first, since they send mouse input. Where one ribbon runs through several cases, what a case
// leaves behind is the next one's starting point.
constexpr AdvToolBar::TCaptionButtons Only(AdvToolBar::TCaptionButton Button) {
    return 1u << Button;
}

// Packs a screen point as WM_NCHITTEST carries it, X in the low word and Y in the high word. The
// cast to 16 bits keeps a negative X from spreading its sign bits over Y: (-1, 2) gives
// 0x0002FFFF.
LPARAM ScreenLParam(TPoint Screen) {
    return LPARAM((std::uint32_t(std::uint16_t(Screen.Y)) << 16) | std::uint16_t(Screen.X));
}

// Holds no ribbon of its own, so that a test can set the Windows version before it makes one.
class PagerCaptionButtons : public RibbonFixture {
protected:
    // Where the first glyph pixel of a close, maximize and restore glyph sits on its bitmap.
    static constexpr int kGlyphCorner = 2;

    // The picture must not be empty: that would decode to a null image, which has no pixel to
    // read.
    static TColor GlyphCorner(const TGDIPPicture& Picture) {
        return ImageColor(PictureImage(Picture), kGlyphCorner, kGlyphCorner);
    }
};

TEST_F(PagerCaptionButtons, SitRightToLeftFromThePagersRightEdge) {
    // The ribbon is 600 px wide, so close ends 6 px from its right edge under the styler (578 + 16
    // = 594) and 2 px from it with tones (582 + 16 = 598).
    const struct {
        const char* look;
        bool tones;
        int closeLeft;
    } cases[] = {{"styler", false, 578}, {"tones", true, 582}};
    for (const auto& c : cases) {
        AdvToolBar::TAdvToolBarPager* const pager = NewPager();
        if (c.tones) {
            pager->SetColorTones(DistinctTones());
        }
        EXPECT_EQ(pager->CaptionCloseButton()->BoundsRect(),
                  TRect(c.closeLeft, 4, c.closeLeft + 16, 20))
            << c.look;
        // The buttons are 16 px wide with gaps of 2, hence steps of 18: under the styler maximize
        // is at 560 and minimize at 542.
        EXPECT_EQ(pager->CaptionMaxButton()->Left(), c.closeLeft - 18) << c.look;
        EXPECT_EQ(pager->CaptionMinButton()->Left(), c.closeLeft - 36) << c.look;
        EXPECT_EQ(pager->CaptionMinButton()->Top(), 4) << c.look;
        EXPECT_EQ(pager->GetCaptionButtonsRect(), TRect(c.closeLeft - 36, 4, c.closeLeft + 16, 20))
            << c.look;
        // Under the styler the buttons take 600 - 542 = 58 px. With tones they need just 600 - 546
        // = 54, but the indent stays at the 58 it had before the tones were set.
        EXPECT_EQ(pager->Caption()->RightIndent(), 58) << c.look << ": never less than before";
        EXPECT_TRUE(pager->CaptionCloseButton()->Transparent()) << c.look;
        EXPECT_EQ(pager->CaptionCloseButton()->Owner(), pager) << c.look;
        // The form outlives the loop, so the ribbon goes here and the next look starts on a form
        // without it.
        delete pager;
    }
}

TEST_F(PagerCaptionButtons, ShowAndEnableAsTheSetAsks) {
    struct Shown {
        bool visible;
        bool enabled;
    };
    // Maximize and minimize are not treated alike: minimize alone still shows the maximize button,
    // disabled, while maximize alone leaves minimize hidden.
    const struct {
        const char* set;
        AdvToolBar::TCaptionButtons buttons;
        Shown close, maximize, minimize;
    } cases[] = {
        {"all", AdvToolBar::kAllCaptionButtons, {true, true}, {true, true}, {true, true}},
        {"minimize", Only(cbMinimize), {false, false}, {true, false}, {true, true}},
        {"close", Only(cbClose), {true, true}, {false, false}, {false, false}},
        {"maximize", Only(cbMaximize), {false, false}, {true, true}, {false, false}},
    };
    // One ribbon takes the sets in turn, so the changes between them are covered too: close is
    // hidden by the second set and has to come back with the third.
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    for (const auto& c : cases) {
        pager->SetCaptionButtons(c.buttons);
        // The pointers are fetched again after the set has changed, because the ribbon can drop
        // its buttons, as the empty set below shows.
        const std::vector<std::pair<TAdvGlowButton*, Shown>> buttons = {
            {pager->CaptionCloseButton(), c.close},
            {pager->CaptionMaxButton(), c.maximize},
            {pager->CaptionMinButton(), c.minimize}};
        for (const auto& [button, shown] : buttons) {
            ASSERT_NE(button, nullptr) << c.set;
            EXPECT_EQ(button->Visible(), shown.visible) << c.set;
            EXPECT_EQ(button->Enabled(), shown.enabled) << c.set;
        }
    }
    // An empty set removes the buttons instead of hiding them, so code that asks for one has to
    // expect null.
    pager->SetCaptionButtons(0);
    EXPECT_EQ(pager->CaptionCloseButton(), nullptr);
    EXPECT_EQ(pager->CaptionMaxButton(), nullptr);
    EXPECT_EQ(pager->CaptionMinButton(), nullptr);
    EXPECT_EQ(pager->GetCaptionButtonsRect(), AdvToolBar::kNoRect);
}

TEST_F(PagerCaptionButtons, GoneWithTheCaptionOrAnEmptySetPutTheRightIndentBack) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    // The buttons go first, so that the 12 is set as the caption's own indent and not on top of
    // the one the buttons impose.
    pager->SetCaptionButtons(0);
    pager->Caption()->SetRightIndent(12);
    pager->SetCaptionButtons(AdvToolBar::kAllCaptionButtons);
    EXPECT_EQ(pager->Caption()->RightIndent(), 58);
    pager->Caption()->SetVisible(false);
    EXPECT_EQ(pager->CaptionCloseButton(), nullptr);
    EXPECT_EQ(pager->Caption()->RightIndent(), 12);
    EXPECT_EQ(pager->GetCaptionButtonsRect(), AdvToolBar::kNoRect);

    // The second round shows that the 12 is remembered again: had the ribbon kept 58 as the indent
    // to go back to, the last check would fail.
    pager->Caption()->SetVisible(true);
    ASSERT_NE(pager->CaptionCloseButton(), nullptr);
    EXPECT_EQ(pager->Caption()->RightIndent(), 58);
    pager->SetCaptionButtons(0);
    EXPECT_EQ(pager->Caption()->RightIndent(), 12);
}

TEST_F(PagerCaptionButtons, CloseTurnsRedFromWindows7OnOffGlass) {
    const struct {
        const char* system;
        winapi::DWORD minor;
        bool red;
    } cases[] = {{"Windows 7", 1, true}, {"Vista", 0, false}};
    for (const auto& c : cases) {
        // The version is set before the ribbon is made, so the buttons are built under it, and it
        // ends with the pass, after the ribbon is deleted.
        winapi::ScopedVersionProfile profile;
        profile.SetVersion(6, c.minor);
        AdvToolBar::TAdvToolBarPager* const pager = NewPager();
        const TGlowButtonAppearance& styler =
            *pager->CurrentToolBarStyler()->GlowButtonAppearance();
        const TGlowButtonAppearance& close = *pager->CaptionCloseButton()->Appearance();
        // Comparing with c.red checks both ways: the colour must be there on 6.1 and must be
        // absent on 6.0. A TColor has red in its low byte, so 0x008384FF is red FF, green 84, blue
        // 83.
        EXPECT_EQ(close.ColorHot() == TColor(0x008384FF), c.red) << c.system;
        EXPECT_EQ(close.ColorMirrorHotTo() == TColor(0x006261E3), c.red) << c.system;
        EXPECT_EQ(close.BorderColorDown() == TColor(0x00363689), c.red) << c.system;
        // The red belongs to close alone; maximize keeps the styler's hot colour on both systems.
        EXPECT_EQ(pager->CaptionMaxButton()->Appearance()->ColorHot(), styler.ColorHot())
            << c.system;
        delete pager;
    }
}

TEST_F(PagerCaptionButtons, GlyphsTakeTheSystemButtonColourOrTheToneText) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    pager->CurrentToolBarStyler()->SetSysButtonColor(0x00345678);
    // The glyph colour is drawn into the pictures, so the buttons are updated between the change
    // of colour and the reading.
    pager->UpdateCaptionButtons(true);
    EXPECT_EQ(GlyphCorner(*pager->CaptionCloseButton()->Picture()), TColor(0x00345678));
    EXPECT_EQ(GlyphCorner(*pager->CaptionMaxButton()->Picture()), TColor(0x00345678));
    // The corner pixel is not relied on for the minimize glyph; its colour is counted over the
    // whole bitmap instead.
    const QImage minimize = PictureImage(*pager->CaptionMinButton()->Picture());
    EXPECT_EQ(minimize.size(), QSize(14, 14));
    EXPECT_GT(CountColor(minimize, 0x00345678), 0);
    EXPECT_EQ(ImageColor(minimize, 0, 0), clFuchsia) << "on the transparent colour";
    // The hot picture follows the button's hot text colour, not the system button colour set
    // above.
    EXPECT_EQ(GlyphCorner(*pager->CaptionCloseButton()->HotPicture()),
              pager->CaptionCloseButton()->Appearance()->TextColorHot());

    const TColorTones tones = DistinctTones();
    // Tones win over the styler's colour, and setting them redraws the glyph without a separate
    // update.
    pager->SetColorTones(tones);
    EXPECT_EQ(GlyphCorner(*pager->CaptionCloseButton()->Picture()), tones.Background.TextColor);
}

TEST_F(PagerCaptionButtons, CloseIsDrawnBolderUnderTheOffice2013Look) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    // Counts whatever is not the transparent colour on the 14 x 14 bitmap, so the result depends
    // on the glyph's shape and not on its colour, which the tones change as well. The picture is
    // read anew at each call.
    const auto glyphPixels = [&] {
        return 14 * 14 -
               CountColor(PictureImage(*pager->CaptionCloseButton()->Picture()), clFuchsia);
    };
    const int classic = glyphPixels();
    AdvToolBar::TOfficeTones tones;
    tones.Buttons = tones.Tab = tones.Pager = DistinctTones();
    AdvToolBar::TAppColor app;
    tones.App = &app;
    pager->SetOfficeTones(tones, AdvToolBar::gsOffice2013);
    EXPECT_GT(glyphPixels(), classic + 4) << "a pen 2 wide, 8 across";
}

// Adds a ribbon on a shown form, for the tests that press its buttons or its edges.
class PagerCaptionButtonClicks : public PagerCaptionButtons {
protected:
    // The order matters: the fixture's own set-up, then the ribbon on the form, and the form shown
    // last with the ribbon already in place.
    void SetUp() override {
        PagerCaptionButtons::SetUp();
        pager = NewPager();
        UiInput::ShowForm(form_.get());
    }
    // (8, 8) is the middle of a 16 x 16 button.
    static void Press(TAdvGlowButton* Button) { UiInput::Click(Button, 8, 8); }

    AdvToolBar::TAdvToolBarPager* pager = nullptr;
};

TEST_F(PagerCaptionButtonClicks, MaximizeMaximizesTheFormAndShowsTheRestoreGlyph) {
    // The pixel at (2, 2) tells the two glyphs apart: maximize paints it, restore leaves it in the
    // transparent colour. It is kept from before the press to compare with after the second one.
    const TColor glyph = GlyphCorner(*pager->CaptionMaxButton()->Picture());
    EXPECT_NE(glyph, clFuchsia) << "the maximize glyph fills its corner";
    Press(pager->CaptionMaxButton());
    EXPECT_EQ(form_->WindowState(), wsMaximized);
    EXPECT_EQ(GlyphCorner(*pager->CaptionMaxButton()->Picture()), clFuchsia)
        << "the restore glyph leaves it";
    Press(pager->CaptionMaxButton());
    EXPECT_EQ(form_->WindowState(), wsNormal);
    EXPECT_EQ(GlyphCorner(*pager->CaptionMaxButton()->Picture()), glyph);
}

TEST_F(PagerCaptionButtonClicks, AnAssignedEventIsAllThatRuns) {
    std::vector<TObject*> senders;
    const auto record = [&](TObject* Sender) { senders.push_back(Sender); };
    pager->OnMaxButtonClick = record;
    pager->OnMinButtonClick = record;
    pager->OnCloseButtonClick = record;
    Press(pager->CaptionMaxButton());
    Press(pager->CaptionMinButton());
    Press(pager->CaptionCloseButton());
    // The senders are compared in order, so a handler that ran twice, or with another button as
    // its sender, fails here.
    EXPECT_EQ(senders, (std::vector<TObject*>{pager->CaptionMaxButton(), pager->CaptionMinButton(),
                                              pager->CaptionCloseButton()}));
    // Maximize or minimize acting by default would have changed the state, and close would have
    // hidden the form.
    EXPECT_EQ(form_->WindowState(), wsNormal);
    EXPECT_TRUE(form_->Visible());
}

TEST_F(PagerCaptionButtonClicks, MinimizeTakesTheProgramOrOnlyTheForm) {
    const struct {
        bool minimizeApp;
        TWindowState other;
    } cases[] = {{true, wsMinimized}, {false, wsNormal}};
    for (const auto& c : cases) {
        // The second form shows how far the minimize reaches. It lives for one pass, so the next
        // case gets a new one in its normal state.
        TForm other(nullptr);
        other.SetBounds(10, 10, 200, 100);
        UiInput::ShowForm(&other);
        // The case before left the form minimized.
        form_->SetWindowState(wsNormal);
        pager->SetMinimizeApp(c.minimizeApp);
        Press(pager->CaptionMinButton());
        EXPECT_EQ(form_->WindowState(), wsMinimized) << c.minimizeApp;
        EXPECT_EQ(other.WindowState(), c.other) << c.minimizeApp;
    }
}

TEST_F(PagerCaptionButtonClicks, CloseClosesTheForm) {
    Press(pager->CaptionCloseButton());
    // Closing hides the form without destroying it, so it can still be asked.
    EXPECT_FALSE(form_->Visible());
}

TEST_F(PagerCaptionButtonClicks, EdgesAnswerTransparentSoAPressReachesTheForm) {
    // The first three points lie 1 px from the left, 1 px from the top and 5 px from the right
    // edge of 600; the last is well inside.
    const struct {
        TPoint at;
        bool transparent;
    } cases[] = {{{1, 50}, true}, {{50, 1}, true}, {{595, 50}, true}, {{300, 50}, false}};
    for (const auto& c : cases) {
        // The hit test message takes screen coordinates, not the ribbon's own.
        const TPoint screen = pager->ClientToScreen(c.at);
        const LRESULT hit = SendMessage(pager, WM_NCHITTEST, 0, ScreenLParam(screen));
        EXPECT_EQ(hit == HTTRANSPARENT, c.transparent) << c.at.X << "," << c.at.Y;
        // A transparent answer has to pass the press on to the form beneath; any other answer must
        // keep it from getting there.
        TWinControl* const target = NonClientHit::RoutePress(pager, WM_LBUTTONDOWN, screen);
        EXPECT_EQ(target == form_.get(), c.transparent) << c.at.X << "," << c.at.Y;
    }
}

TEST_F(PagerCaptionButtons, CutTabGroupsThatReachIntoThem) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    // Enough pages for the tabs to run on past the buttons' left edge; the assertions below stop
    // the test if they do not.
    for (int i = 0; i < 14; ++i) {
        NewPage(pager, QStringLiteral("Page %1").arg(i));
    }
    pager->FitTabs();
    const int buttonsLeft = pager->GetCaptionButtonsRect().Left;
    // The tab whose group straddles the buttons' left edge, and the last tab.
    int straddling = -1;
    for (int i = 0; i < pager->AdvPageCount(); ++i) {
        const TRect tab = pager->GetTabRect(i);
        // The tab has to reach more than 4 px to either side of the edge, so that its group is
        // clearly cut and not just touching.
        if (tab.Left + 4 < buttonsLeft && tab.Right > buttonsLeft + 4) {
            straddling = i;
        }
    }
    const int last = pager->AdvPageCount() - 1;
    ASSERT_GE(straddling, 0);
    ASSERT_GT(pager->GetTabRect(last).Left, buttonsLeft + 4);
    // Group 0 covers the straddling tab and group 1 the last tab, which begins beyond the buttons'
    // left edge.
    for (const int tab : {straddling, last}) {
        AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
        group->SetTabIndexStart(tab);
        group->SetTabIndexEnd(tab);
    }
    // The flags start as the opposite of what is expected, so the call has to write both.
    bool leftVisible = false;
    bool rightVisible = true;
    TRect rect;
    pager->GetTabGroupRect(0, leftVisible, rect, rightVisible);
    // The group ends 1 px short of the buttons, and its right side no longer counts as visible
    // because the cut took it away.
    EXPECT_EQ(rect.Right, buttonsLeft - 1);
    EXPECT_TRUE(leftVisible);
    EXPECT_FALSE(rightVisible);
    leftVisible = rightVisible = true;
    pager->GetTabGroupRect(1, leftVisible, rect, rightVisible);
    // A group that starts behind the edge has nothing left to show, so it gets no rectangle at all
    // instead of one with a negative width.
    EXPECT_EQ(rect, AdvToolBar::kNoRect);
    EXPECT_FALSE(leftVisible);
    EXPECT_FALSE(rightVisible);

    pager->SetCaptionButtons(0);
    pager->GetTabGroupRect(1, leftVisible, rect, rightVisible);
    EXPECT_NE(rect, AdvToolBar::kNoRect) << "without caption buttons nothing is cut";
}

TEST_F(PagerCaptionButtons, LeaveTheQuickAccessToolBarTheCaptionToTheirLeft) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    EXPECT_EQ(pager->GetQATRect(), AdvToolBar::kNoRect) << "no quick access toolbar";
    for (int i = 0; i < 4; ++i) {
        NewPage(pager, QStringLiteral("Page %1").arg(i));
    }
    // The form owns the toolbar, so the test does not delete it; making the ribbon its parent is
    // what gives the ribbon a quick access toolbar.
    auto* const toolBar = new AdvToolBar::TAdvQuickAccessToolBar(form_.get());
    toolBar->SetParent(pager);
    toolBar->SetHeight(22);
    // Left of the caption's minimum width and the buttons: 100 + (600 - 542 + 2).
    EXPECT_EQ(pager->GetQATRect(), TRect(54, 6, 440, 28));

    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    group->SetTabIndexStart(2);
    group->SetTabIndexEnd(3);
    bool leftVisible = false;
    bool rightVisible = false;
    TRect groupRect;
    pager->GetTabGroupRect(0, leftVisible, groupRect, rightVisible);
    // The group must begin left of 440, or it would not limit the toolbar and the next check would
    // prove nothing.
    ASSERT_LT(groupRect.Left, 440);
    // The toolbar ends where the group begins but keeps at least 60 px: a group starting at 100
    // would still leave its right edge at 114.
    EXPECT_EQ(pager->GetQATRect().Right, std::max(groupRect.Left, 54 + 60));
    group->SetTabIndexStart(1);
    EXPECT_EQ(pager->GetQATRect().Right, 440) << "a group from the second tab leaves it";

    pager->Caption()->SetVisible(false);
    EXPECT_EQ(pager->GetQATRect(), AdvToolBar::kNoRect);
}

}  // namespace
