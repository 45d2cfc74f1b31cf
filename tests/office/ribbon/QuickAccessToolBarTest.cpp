// The quick access toolbar on a pager: its place in the caption band, the controls that move
// to the overflow and come back, image lists, key tips, styler and tones, the customize menu,
// the overflow popup, the application icon, and the handlers buttons keep after they leave.
#include "office/ribbon/QuickAccessToolBar.h"

#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/glow/GlowKeyTip.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/VistaButton.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/core/Exception.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Application.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMenu.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/platform/system/TemporaryRegistry.h"
#include "tools/office-demo/DemoSlider.h"
#include "tools/office-demo/RibbonDemo.h"

#include <gtest/gtest.h>

#include <QtWidgets/QMenu>
#include <algorithm>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using AdvToolBar::TAdvQuickAccessToolBar;
using AdvToolBar::TAdvToolBarPager;

// The caption's quick-access rectangle of a default pager ends this far from its right edge.
constexpr int kQATRightReserve = 160;
// Left edge of the same rectangle. In a pager 600 px wide it runs from 54 to 600 - 160 = 440,
// which leaves 386 px for the toolbar.
constexpr int kQATLeft = 54;

// Puts a quick access toolbar on a pager with one page. Tests fill it with AddButtons, set the
// space it gets with GiveRoom, and then compare the two lists the toolbar keeps: CtrlList for the
// controls shown and HiddenCtrlList for those in the overflow.
class QuickAccessToolBar : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager_ = NewPager();
        NewPage(pager_, QStringLiteral("Home"));
        toolBar_ = new TAdvQuickAccessToolBar(form_.get());
        toolBar_->SetParent(pager_);
    }

    // Glow buttons of these widths, left to right.
    std::vector<TAdvGlowButton*> AddButtons(std::initializer_list<int> Widths) {
        std::vector<TAdvGlowButton*> buttons;
        // Each button joins far to the right of those already there and one pixel after the
        // previous one, so the toolbar's order is the order of the widths.
        int left = 1000;
        for (const int width : Widths) {
            auto* const button = new TAdvGlowButton(form_.get());
            button->SetBounds(left++, 0, width, 22);
            button->SetParent(toolBar_);
            buttons.push_back(button);
        }
        return buttons;
    }
    // The pager as wide as gives the toolbar a caption rectangle of QATWidth.
    void GiveRoom(int QATWidth) {
        // A room of 200 px, for instance, needs a pager 54 + 200 + 160 = 414 px wide.
        pager_->SetBounds(0, 0, kQATLeft + QATWidth + kQATRightReserve, pager_->Height());
    }
    // Returns a copy in list order, so it stays as it was when the toolbar changes; call it again
    // to see a later state.
    std::vector<TControl*> Hidden() const {
        std::vector<TControl*> list;
        for (int i = 0; i < toolBar_->HiddenCtrlList().Count(); ++i) {
            list.push_back(static_cast<TControl*>(toolBar_->HiddenCtrlList().Items(i)));
        }
        return list;
    }

    TAdvToolBarPager* pager_ = nullptr;
    TAdvQuickAccessToolBar* toolBar_ = nullptr;
};

// The toolbar refuses any parent but a pager by throwing, and is left without a parent. A null
// parent is accepted, since that is how a control is taken off.
TEST_F(QuickAccessToolBar, OnlyAPagerMayHoldIt) {
    auto* const other = new TAdvQuickAccessToolBar(form_.get());
    EXPECT_THROW(other->SetParent(form_.get()), Exception);
    EXPECT_EQ(other->Parent(), nullptr);
    other->SetParent(nullptr);
    // The failed attempt of the second toolbar must not replace the one the pager already has.
    EXPECT_EQ(pager_->QuickAccessToolBar(), toolBar_);
    EXPECT_TRUE(toolBar_->ControlStyle() & csAcceptsControls);
    EXPECT_FALSE(toolBar_->ControlStyle() & csOpaque);
}

TEST_F(QuickAccessToolBar, SitsInTheCaptionBandLeftOfTheCaptionButtons) {
    AddButtons({22, 22, 22});
    EXPECT_EQ(pager_->GetQATRect(), TRect(54, 3, 440, 28));
    EXPECT_EQ(toolBar_->Left(), 54);
    EXPECT_EQ(toolBar_->Top(), 3);
    EXPECT_EQ(toolBar_->Height(), 25);
    // Three buttons, the margins (25 div 2 + 2 and 12) and the customize button's room.
    EXPECT_EQ(toolBar_->Width(), 66 + 14 + 12 + 14 + 2);
    // The full width counts hidden controls as well, so the two agree here because everything
    // fits.
    EXPECT_EQ(toolBar_->GetFullWidth(), toolBar_->Width());
}

// A control that grows or shrinks by itself moves the ones after it and sizes the toolbar.
TEST_F(QuickAccessToolBar, AControlThatResizesItselfMovesTheNextAndSizesTheToolBar) {
    const auto b = AddButtons({22, 22, 22});
    const int width = toolBar_->Width();
    // Both widths are measured against the original 22 px: 60 makes the toolbar 38 px wider than
    // at the start, 10 makes it 12 px narrower.
    for (const int grown : {60, 10}) {
        SCOPED_TRACE(grown);
        b[0]->SetWidth(grown);
        EXPECT_EQ(b[1]->Left(), b[0]->Left() + grown);
        EXPECT_EQ(b[2]->Left(), b[1]->Left() + 22);
        EXPECT_EQ(toolBar_->Width(), width + grown - 22);
    }
}

// Moves the toolbar under the ribbon and back. The pager has to give back exactly the 25 px it
// grew by, both when the toolbar is hidden and when it returns to the caption.
TEST_F(QuickAccessToolBar, BelowTheRibbonItFillsAStripThePagerGrowsBy) {
    AddButtons({22, 22});
    const int height = pager_->Height();
    pager_->SetShowQATBelow(true);
    EXPECT_EQ(pager_->Height(), height + 25);
    EXPECT_TRUE(toolBar_->FullSize());
    // The strip takes the lowest 25 px of the pager and stays 2 px clear of its left and right
    // edges.
    EXPECT_EQ(pager_->GetQATRect(), TRect(2, pager_->Height() - 25, 598, pager_->Height()));
    EXPECT_EQ(toolBar_->BoundsRect(), pager_->GetQATRect());
    // The first control starts at the 4 px margin used below the ribbon, not at the wider one of
    // the caption.
    EXPECT_EQ(static_cast<TControl*>(toolBar_->CtrlList().Items(0))->Left(), 4);
    toolBar_->Hide();
    EXPECT_EQ(pager_->Height(), height) << "hiding it shrinks the pager by its strip";
    toolBar_->Show();
    pager_->SetShowQATBelow(false);
    EXPECT_EQ(pager_->Height(), height);
    EXPECT_FALSE(toolBar_->FullSize());
    EXPECT_EQ(toolBar_->Top(), 3);
}

TEST_F(QuickAccessToolBar, MarginsFollowThePlaceAndTheLook) {
    struct Case {
        const char* what;
        bool fullSize, glassTabs, scenic;
        int left, right;
    };
    // The narrow caption margins need glass tabs and the scenic look together; scenic alone keeps
    // the classic 14 and 12. Below the ribbon both margins are 4, whatever the flags say.
    for (const Case& c : {Case{"caption, classic", false, false, false, 25 / 2 + 2, 12},
                          Case{"caption, scenic glass tabs", false, true, true, 11, 5},
                          Case{"caption, scenic only", false, false, true, 25 / 2 + 2, 12},
                          Case{"below the ribbon", true, true, true, 4, 4}}) {
        SetGlassTabsFlag(c.glassTabs);
        SetWin7ScenicRibbonFlag(c.scenic);
        toolBar_->SetFullSize(c.fullSize);
        // The classic left margin depends on the height, 25 / 2 + 2 = 14, so the height is fixed
        // after the switch of place and before the margins are read.
        toolBar_->SetHeight(25);
        EXPECT_EQ(toolBar_->GetLeftMargin(), c.left) << c.what;
        EXPECT_EQ(toolBar_->GetRightMargin(), c.right) << c.what;
        toolBar_->SetFullSize(false);
    }
}

// Follows five 60 px buttons through shrinking and growing room. Buttons leave from the right end,
// and those that come back do so in their old order.
TEST_F(QuickAccessToolBar, ControlsThatDoNotFitLeaveFromTheRightAndComeBackInOrder) {
    const auto b = AddButtons({60, 60, 60, 60, 60});
    GiveRoom(200);
    EXPECT_EQ(toolBar_->Width(), 200) << "300 px of controls in 200 px";
    // The left margin is 14, so the buttons end at 74, 134, 194, 254 and 314. With 200 px the
    // limit is 200 - 28 = 172, and the third one is the first to pass it.
    EXPECT_EQ(Hidden(), (std::vector<TControl*>{b[2], b[3], b[4]}));
    for (TControl* const hidden : Hidden()) {
        // Hidden controls are parked just above the toolbar's client area instead of being made
        // invisible: one that is 22 px high stands at -24.
        EXPECT_EQ(hidden->Top(), -hidden->Height() - 2);
    }
    ASSERT_TRUE(toolBar_->ScrollButtonVisible());
    EXPECT_EQ(toolBar_->ScrollButton()->Left(), 200 - 14);
    EXPECT_EQ(toolBar_->CtrlList().Count(), 2);

    struct Step {
        int room;
        int shown;
    };
    // A control comes back once 60 px fit after the last shown one: B.Right = W - 28.
    for (const Step& s :
         {Step{210, 2}, Step{230, 3}, Step{281, 3}, Step{282, 4}, Step{341, 4}, Step{400, 5}}) {
        GiveRoom(s.room);
        EXPECT_EQ(toolBar_->CtrlList().Count(), s.shown) << s.room;
        EXPECT_EQ(int(Hidden().size()), 5 - s.shown) << s.room;
    }
    EXPECT_FALSE(toolBar_->ScrollButtonVisible());
    GiveRoom(100);
    EXPECT_EQ(toolBar_->Width(), 100);
    GiveRoom(20);
    EXPECT_EQ(toolBar_->Width(), 60) << "never narrower than 60";
}

// Controls come back strictly in order. Skipping a wide one to fill the gap with a narrow one
// would change the order the user sees.
TEST_F(QuickAccessToolBar, ANarrowControlBehindAWideHiddenOneStaysHidden) {
    const auto b = AddButtons({40, 100, 30});
    GiveRoom(120);
    ASSERT_EQ(Hidden(), (std::vector<TControl*>{b[1], b[2]}));
    // The limit is now 140 - 28 = 112. The 30 px button would end at 84 and fit, but the 100 px
    // one before it would end at 154.
    GiveRoom(140);
    EXPECT_EQ(Hidden(), (std::vector<TControl*>{b[1], b[2]}))
        << "room for the narrow one, but the wide one is first";
}

// While controls are hidden the scroll button takes the place of the customize button. The swap
// has to be undone when the overflow is empty, and the customize button must again be a child of
// the toolbar.
TEST_F(QuickAccessToolBar, TheLastControlBackBringsTheCustomizeButtonBack) {
    toolBar_->SetShowCustomizeOption(true);
    ASSERT_NE(toolBar_->CustomizeButton(), nullptr);
    AddButtons({60, 60, 60});
    GiveRoom(120);
    EXPECT_FALSE(toolBar_->CustomizeButton()->Visible());
    EXPECT_TRUE(toolBar_->ScrollButtonVisible());
    GiveRoom(400);
    EXPECT_TRUE(Hidden().empty());
    EXPECT_FALSE(toolBar_->ScrollButtonVisible());
    EXPECT_TRUE(toolBar_->CustomizeButton()->Visible());
    EXPECT_EQ(toolBar_->CustomizeButton()->Parent(), toolBar_);
}

// The height changes by the new image height minus the old one, and no list counts as 0: from 16
// to 24 adds 8, from 24 to none takes 24 away.
TEST_F(QuickAccessToolBar, ImagesChangeTheHeightByTheDifference) {
    TImageList small(form_.get());
    small.SetSize(16, 16);
    TImageList large(form_.get());
    large.SetSize(24, 24);
    toolBar_->SetImages(&small);
    // Read after the first list is set, so the sums below start from 16 px images.
    const int start = toolBar_->Height();
    toolBar_->SetImages(&large);
    EXPECT_EQ(toolBar_->Height(), start + 8);
    // This also detaches the toolbar from the image lists, which are locals of this test.
    toolBar_->SetImages(nullptr);
    EXPECT_EQ(toolBar_->Height(), start + 8 - 24);
}

// Typed text is matched without regard to case against the start of each key tip. A partial match
// keeps its tip on screen and presses nothing; a full match clicks the button.
TEST_F(QuickAccessToolBar, KeyTipsHideWhatNoLongerMatchesAndPressAnExactOne) {
    const auto b = AddButtons({22, 22});
    b[0]->SetShortCutHint(QStringLiteral("AB"));
    b[1]->SetShortCutHint(QStringLiteral("C"));
    int clicks = 0;
    b[0]->OnClick = [&](TObject*) { ++clicks; };
    UiInput::ShowForm(form_.get());
    toolBar_->ShowShortCutHints();
    ASSERT_NE(b[1]->ShortCutHintWindow(), nullptr);
    int count = 0;
    EXPECT_FALSE(toolBar_->HandleShortCutHintKey(QStringLiteral("a"), count));
    // One tip still matches: AB begins with the typed letter, C does not. The return value is
    // false because the match is not complete.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(b[1]->ShortCutHintWindow()->Visible());
    EXPECT_TRUE(b[0]->ShortCutHintWindow()->Visible());
    // The count is passed by reference and still holds 1 from the first key.
    count = 0;
    EXPECT_TRUE(toolBar_->HandleShortCutHintKey(QStringLiteral("AB"), count));
    EXPECT_EQ(clicks, 1);
    toolBar_->HideShortCutHints();
    EXPECT_FALSE(b[0]->ShortCutHintWindow()->Visible());
}

// Codes 0, 2 and 7 make the toolbar copy the styler's glow look to its buttons again; 1, 10 and 12
// leave the buttons alone.
TEST_F(QuickAccessToolBar, StylerCodesReSkinTheButtons) {
    auto* const styler = new AdvToolBar::TAdvToolBarOfficeStyler(form_.get());
    pager_->SetToolBarStyler(styler);
    const auto b = AddButtons({22});
    const TColor skin = styler->GlowButtonAppearance()->Color();
    struct Case {
        int code;
        bool reskins;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{7, true},
                          Case{10, false}, Case{12, false}}) {
        // A colour unlike the skin is set before each code, so a reskin in one case cannot hide a
        // missing one in the next.
        b[0]->Appearance()->SetColor(TColor(0x00123456));
        toolBar_->StylerChanged(c.code);
        EXPECT_EQ(b[0]->Appearance()->Color(), c.reskins ? skin : TColor(0x00123456)) << c.code;
    }
}

// Tones have to reach three places: the buttons shown, the buttons in the overflow and the scroll
// button. At 120 px two of the three buttons are hidden.
TEST_F(QuickAccessToolBar, ColorTonesReachTheButtonsAndTheScrollButton) {
    const auto b = AddButtons({60, 60, 60});
    GiveRoom(120);
    ASSERT_TRUE(toolBar_->ScrollButtonVisible());
    const TColor before = b[0]->Appearance()->Color();
    toolBar_->ApplyColorTones(ClearColorTones());
    EXPECT_EQ(b[0]->Appearance()->Color(), before) << "empty tones change nothing";
    const TColorTones tones = MetroColorTones(true, TColor(0x00D77800), TColor(0x00D77800));
    // Set on the pager this time and not on the toolbar, so the pager passing them on is covered
    // too.
    pager_->SetColorTones(tones);
    EXPECT_EQ(toolBar_->ScrollButton()->Appearance()->Color(), tones.Background.BrushColor);
    EXPECT_EQ(toolBar_->ScrollButton()->Appearance()->ColorHot(), tones.Hover.BrushColor);
    EXPECT_EQ(toolBar_->ScrollButton()->Appearance()->ColorDownTo(), clNone);
    // A button with no owner or toolbar gets the same tones directly and supplies the expected
    // colours, so the test does not repeat how a glow button maps them.
    TAdvGlowButton reference(nullptr);
    reference.SetColorTones(tones);
    EXPECT_EQ(b[2]->Appearance()->Color(), reference.Appearance()->Color())
        << "a hidden button takes the tones too";
    EXPECT_EQ(b[0]->Appearance()->ColorHot(), reference.Appearance()->ColorHot());
}

// The popup opens on the press, before the release, and the hidden buttons move into its panel as
// children.
TEST_F(QuickAccessToolBar, TheScrollButtonOpensTheOverflowBelowTheRightEnd) {
    const auto b = AddButtons({60, 60, 60});
    GiveRoom(120);
    UiInput::ShowForm(form_.get());
    UiInput::MousePress(toolBar_->ScrollButton(), mbLeft, 5, 5);
    AdvToolBar::TOptionSelectorWindow* const popup = toolBar_->OverflowWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(toolBar_->ScrollButton()->Down());
    EXPECT_EQ(b[1]->Parent(), toolBar_->OverflowPanel());
    EXPECT_EQ(b[2]->Parent(), toolBar_->OverflowPanel());
    // The popup hangs 12 px left of the toolbar's right end and 1 px under it. The toolbar's
    // position is relative to the pager, so the pager does the conversion to screen coordinates.
    const TPoint anchor = pager_->ClientToScreen(TPoint(toolBar_->Left() + toolBar_->Width() - 12,
                                                        toolBar_->Top() + toolBar_->Height() + 1));
    // Near the right border of the screen the popup is pushed left until it fits in the work area.
    EXPECT_EQ(popup->Left(), std::min(anchor.X, Screen->WorkAreaRect().Right - popup->Width()));
    EXPECT_EQ(popup->Top(), anchor.Y);
    UiInput::MouseRelease(toolBar_->ScrollButton(), mbLeft, 5, 5);
    b[1]->Click();
    EXPECT_FALSE(popup->Visible()) << "a click on a control in it hides the popup";
    EXPECT_FALSE(toolBar_->ScrollButton()->Down());
}

// Checks the order of events as well as the button's state: the customize handler runs first, then
// the menu opens with the button down, and the button is up again after the menu closes.
TEST_F(QuickAccessToolBar, TheCustomizeButtonIsDownWhileItsMenuIsOpen) {
    toolBar_->SetShowCustomizeOption(true);
    TPopupMenu menu(form_.get());
    auto* const item = new TMenuItem(&menu);
    item->SetCaption(QStringLiteral("Show below the Ribbon"));
    menu.Items()->Add(item);
    toolBar_->SetDropDownPopupMenu(&menu);
    std::vector<std::string> seen;
    toolBar_->OnCustomizeClick = [&](TObject*) { seen.push_back("customize"); };
    AdvToolBar::TAdvVistaButton* const button = toolBar_->CustomizeButton();
    // The driver is called in place of a menu waiting for the user, so its body sees the state
    // while the menu is open.
    const auto previous = TPopupMenu::SetPopupDriver([&](QMenu& Menu) {
        seen.push_back(button->Down() ? "menu, button down" : "menu, button up");
        const TPoint corner = button->Parent()->ClientToScreen(
            TPoint(button->Left(), button->Top() + button->Height()));
        // The menu's top left corner belongs at the button's bottom left corner.
        EXPECT_EQ(Menu.pos(), QPoint(corner.X, corner.Y));
    });
    UiInput::ShowForm(form_.get());
    UiInput::Click(button, 5, 5);
    // The driver captures locals of this test by reference, so the earlier one has to be put back
    // before they go out of scope.
    TPopupMenu::SetPopupDriver(previous);
    EXPECT_EQ(seen, (std::vector<std::string>{"customize", "menu, button down"}));
    EXPECT_FALSE(button->Down());
}

// The toolbar installs internal handlers on a glow button when it joins. They must be taken off
// when the button leaves, or a click after the toolbar is gone would call into a freed object.
TEST_F(QuickAccessToolBar, AGlowButtonLeavingTheToolBarKeepsNoHandlersOfIt) {
    const auto b = AddButtons({22, 22});
    EXPECT_TRUE(bool(b[0]->OnInternalClick));
    b[0]->SetParent(form_.get());
    EXPECT_FALSE(bool(b[0]->OnInternalClick));
    EXPECT_FALSE(bool(b[0]->OnInternalDropDown));
    EXPECT_FALSE(b[0]->InternalIsOnGlassQAT());
    EXPECT_EQ(toolBar_->CtrlList().Count(), 1);
    delete toolBar_;
    b[0]->Click();  // clean under the sanitizers: nothing points at the freed toolbar
    // The pager also drops its pointer when the toolbar is deleted.
    EXPECT_EQ(pager_->QuickAccessToolBar(), nullptr);
}

// Covers the bookkeeping on joining and on deletion: a separator learns which toolbar it is on,
// and a deleted control vanishes from both of the toolbar's lists.
TEST_F(QuickAccessToolBar, ItemsLinkToItAndRemovedOnesAreForgotten) {
    auto* const separator = new AdvToolBar::TAdvToolBarSeparator(form_.get());
    separator->SetPosition(AdvToolBar::daLeft);
    separator->SetParent(toolBar_);
    EXPECT_EQ(separator->AdvQuickAccessToolBar(), toolBar_);
    EXPECT_EQ(separator->Height(), 10) << "measured on joining";
    const auto b = AddButtons({60, 60});
    GiveRoom(100);
    ASSERT_FALSE(Hidden().empty());
    // After the delete this pointer serves for comparison alone and must not be dereferenced.
    TControl* const gone = Hidden().back();
    delete gone;
    for (TControl* const hidden : Hidden()) {
        EXPECT_NE(hidden, gone);
    }
    for (int i = 0; i < toolBar_->CtrlList().Count(); ++i) {
        EXPECT_NE(toolBar_->CtrlList().Items(i), gone);
    }
}

// The icon in the wide look: one click opens the system menu below it, a second one soon after
// closes the form the way the form closes any other way.
class QuickAccessAppIcon : public QuickAccessToolBar {
protected:
    // The scenic flag has to be set before UpdateAppIcon, which is the call that brings up the
    // icon for this look.
    void SetUp() override {
        QuickAccessToolBar::SetUp();
        SetWin7ScenicRibbonFlag(true);
        toolBar_->UpdateAppIcon();
        UiInput::ShowForm(form_.get());
        // The driver counts the menus and returns at once, so a click on the icon does not wait
        // for a choice.
        previous_ = TPopupMenu::SetPopupDriver([this](QMenu&) { ++menus_; });
    }
    // The driver is shared by the program and captures this fixture, so it is replaced before the
    // fixture goes away.
    void TearDown() override {
        TPopupMenu::SetPopupDriver(previous_);
        QuickAccessToolBar::TearDown();
    }
    AdvToolBar::TAppIconGlowButton* Icon() const { return toolBar_->App(); }

    // Lets the tests step past the time limit between two clicks without waiting.
    FakeClock clock_;
    TPopupMenuDriver previous_;
    int menus_ = 0;
};

TEST_F(QuickAccessAppIcon, SitsAtTheLeftInTheWideLook) {
    ASSERT_NE(Icon(), nullptr);
    EXPECT_TRUE(Icon()->Visible());
    // The icon is 16 by 16 px, flush with the left edge and 5 px from the top.
    EXPECT_EQ(Icon()->BoundsRect(), TRect(0, 5, 16, 21));
    EXPECT_EQ(Icon()->Parent(), toolBar_);
}

// Clicks at most 300 ms apart count as a pair, and the second of a pair asks the form to close
// instead of opening the menu. The form's close query decides, so a veto has to leave it visible.
TEST_F(QuickAccessAppIcon, AQuickSecondClickClosesTheFormAfterItsCloseQuery) {
    int queries = 0;
    bool allow = false;
    form_->OnCloseQuery = [&](TObject*, bool& CanClose) {
        ++queries;
        CanClose = allow;
    };
    Icon()->Click();
    EXPECT_EQ(menus_, 1);
    clock_.Advance(200);
    Icon()->Click();
    EXPECT_EQ(queries, 1);
    // The second click, 200 ms after the first, must not open another menu, even though the close
    // was refused.
    EXPECT_EQ(menus_, 1);
    EXPECT_TRUE(form_->Visible()) << "the veto keeps the form";
    clock_.Advance(1000);
    Icon()->Click();
    EXPECT_EQ(menus_, 2) << "a click after 300 ms is a first click again";
    // One millisecond past the limit, so this click opens the menu again and starts a new pair,
    // which the click 100 ms later completes.
    clock_.Advance(301);
    Icon()->Click();
    EXPECT_EQ(menus_, 3);
    allow = true;
    clock_.Advance(100);
    Icon()->Click();
    EXPECT_EQ(queries, 2);
    EXPECT_FALSE(form_->Visible());
}

// The demo's ribbon as a user sees it: the toolbar in the caption, Redo moving into the
// overflow when the ribbon narrows, and the double arrow that opens it.
class QuickAccessDemo : public ::testing::Test {
protected:
    QuickAccessDemo() : form_(CreateRibbonDemo(nullptr)) {
        UiInput::ShowForm(form_.get());
        toolBar_ = RibbonDemoQuickAccess(form_.get());
    }

    TemporaryRegistry config_;  // the ribbon keeps its state in the configuration folder
    GdiplusSession gdiplus_;
    // Declared after the registry and the GDI+ session, so the form is built once both exist and
    // is destroyed before either of them.
    std::unique_ptr<TForm> form_;
    TAdvQuickAccessToolBar* toolBar_ = nullptr;
};

// Drives the real demo form by its width slider, so the chain from ribbon width to hidden button
// to popup is tested as a whole.
TEST_F(QuickAccessDemo, NarrowingMovesRedoIntoTheOverflowItsArrowOpens) {
    ASSERT_NE(toolBar_, nullptr);
    EXPECT_EQ(toolBar_->CtrlList().Count(), 3);
    EXPECT_TRUE(toolBar_->CustomizeButton()->Visible());
    // The button is looked up by its component name, so renaming it in the demo breaks this test.
    auto* const redo = dynamic_cast<TControl*>(form_->FindComponent(QStringLiteral("RedoButton")));
    ASSERT_NE(redo, nullptr);
    TDemoSlider* const slider = RibbonDemoWidthSlider(form_.get());
    // Room for Save and Undo but not for Redo.
    slider->SetPosition(toolBar_->Left() + 95 + kQATRightReserve);
    ASSERT_TRUE(toolBar_->ScrollButtonVisible());
    EXPECT_EQ(static_cast<TControl*>(toolBar_->HiddenCtrlList().Items(0)), redo);
    UiInput::Click(toolBar_->ScrollButton(), 5, 5);
    ASSERT_NE(toolBar_->OverflowWindow(), nullptr);
    EXPECT_TRUE(toolBar_->OverflowWindow()->Visible());
    // Opening the popup makes Redo a child of the overflow panel; until then it is merely listed
    // as hidden.
    EXPECT_EQ(redo->Parent(), toolBar_->OverflowPanel());
}

// Chooses the command from the customize menu as a user would, then checks that the pager's
// setting, the toolbar's place and the pager's height changed together.
TEST_F(QuickAccessDemo, ShowBelowTheRibbonMovesItIntoAFullWidthStrip) {
    AdvToolBar::TAdvToolBarPager* const pager = RibbonDemoPager(form_.get());
    const int height = pager->Height();
    // The choice is made inside the driver, because the menu exists only during that call.
    const auto previous = TPopupMenu::SetPopupDriver([](QMenu& Menu) {
        EXPECT_TRUE(UiInput::ClickMenuItem(Menu, QStringLiteral("Show below the Ribbon")));
    });
    UiInput::Click(toolBar_->CustomizeButton(), 5, 5);
    TPopupMenu::SetPopupDriver(previous);
    // Handles pending events first, so the checks see the layout after anything the menu command
    // has queued.
    UiInput::ProcessEvents();
    ASSERT_TRUE(pager->ShowQATBelow());
    EXPECT_TRUE(toolBar_->FullSize());
    // The pager grows by exactly the height of the strip, so the pages keep their space.
    EXPECT_EQ(pager->Height(), height + toolBar_->Height());
    EXPECT_EQ(toolBar_->BoundsRect(), pager->GetQATRect());
    EXPECT_GT(toolBar_->Top(), pager->GetTabStripRect().Bottom);
}

}  // namespace
