// The toolbar's option drop-down: which hidden items fill it (with separator copies), its
// colours and menu styler, its placement against a fake monitor layout, the entries driven by
// input, and its life with the toolbar.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvPopupMenu.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds a docked toolbar from named controls, narrows it until some no longer fit, and reads the
// drop-down's panel back as a list of names. In the filling tests Fill creates and records the
// controls, PromoteControl sets which were used last, and ShortenPastLastItem then makes the
// toolbar too short, so the calls come in that order. PrepareOptionDropDown is enough to fill the
// panel; ShowOptionDropDown is called where the window itself matters. The placement tests share
// the fixture but compare screen positions under a substituted monitor layout.
constexpr int kDropDownItem = 23;

// Holds one current toolbar and the names of its controls. A test may replace the toolbar midway;
// the pointers and both maps then describe the new one, so a window or panel pointer taken earlier
// must not be mixed with them.
class OptionDropDown : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        NewDockedToolBar();
        // The drop-down's form hides (and frees what it made) only when it was showing.
        UiInput::ShowForm(form_.get());
    }
    // Can be called again within a test, which gives a loop a toolbar with no promotions or hidden
    // items left from the round before. The maps are emptied because the same names recur from
    // case to case, and old pointers left in names would still translate to a name.
    void NewDockedToolBar() {
        dock = New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>();
        toolBar = NewToolBar(dock);
        toolBar->SetCaption(QStringLiteral("Standard"));
        items.clear();
        names.clear();
    }
    // Items by name: "S..." is a separator, anything else an item.
    void Fill(std::initializer_list<const char*> Names) {
        for (const char* name : Names) {
            TControl* item = nullptr;
            // The first letter alone decides, so an ordinary item must not be given a name that
            // begins with a capital S.
            if (name[0] == 'S') {
                auto* const separator = new AdvToolBar::TAdvToolBarSeparator(form_.get());
                separator->SetAdvToolBar(toolBar);
                item = separator;
            } else {
                item = AddItem(toolBar, 0, kDropDownItem);
            }
            // Two directions are kept: items finds a control for a test to act on, names turns a
            // pointer found in the panel back into text. A name repeated within one toolbar would
            // leave items with the later control.
            items[name] = item;
            names[item] = QString::fromLatin1(name);
        }
    }
    // The panel's controls by name; a separator copy shows as "copy".
    std::vector<String> Listed() const {
        // Follows the panel's own order, so comparing the result checks order as well as content.
        // Before the drop-down has been prepared there is no panel, and the result is an empty
        // list.
        std::vector<String> listed;
        const AdvToolBar::TControlSelectorPanel* const panel = toolBar->OptionWindowPanel();
        for (int i = 0; panel != nullptr && i < panel->ControlCount(); ++i) {
            const TControl* const control = panel->ListedControl(i);
            // A separator copy is made by the drop-down and not by Fill, so its pointer is missing
            // from names. Anything else Fill did not create would show as "copy" too.
            const auto named = names.find(control);
            listed.push_back(named != names.end() ? named->second : QStringLiteral("copy"));
        }
        return listed;
    }

    AdvToolBar::ToolBarDoubles::TRecordingDockPanel* dock = nullptr;
    AdvToolBar::TAdvToolBar* toolBar = nullptr;
    std::map<std::string, TControl*> items;
    // Keys are compared as addresses and not dereferenced by Listed.
    std::map<const TControl*, String> names;
};

// In the middle case C and then X are promoted, which leaves A and B as the least recently used.
// Those two are hidden while S1 between them stays on the toolbar, so the panel gets A, a copy of
// S1, and B.
TEST_F(OptionDropDown, FillingTakesTheHiddenItemsWithSeparatorCopies) {
    struct Case {
        const char* name;
        // An initializer_list because Fill takes one. It refers to its elements without owning
        // them; they last as long as the cases array, which is initialised directly from the
        // braces.
        std::initializer_list<const char*> items;
        std::vector<const char*> promote;  // most recently used last
        // How far the toolbar falls short of its last item. With 1, hiding a single item is
        // enough; with 23 + 1 = 24, one item of 23 still leaves it 1 short, so a second item goes
        // as well.
        int over;
        std::vector<const char*> listed;
    };
    const Case cases[] = {
        {"a hidden separator before anything added is skipped", {"B", "S1", "A"}, {}, 1, {"A"}},
        {"a visible separator between two hidden items gives one copy",
         {"X", "A", "S1", "B", "C"},
         {"C", "X"},
         kDropDownItem + 1,
         {"A", "copy", "B"}},
        {"no copy before the first added item", {"X", "S1", "A", "C"}, {"C", "X"}, 1, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDockedToolBar();
        Fill(c.items);
        // Must run before the toolbar is shortened, since the order of use picks the items to
        // hide. The last name promoted becomes the most recently used.
        for (const char* name : c.promote) {
            toolBar->PromoteControl(items[name]);
        }
        ShortenPastLastItem(toolBar, c.over);
        toolBar->SetAutoOptionMenu(true);
        toolBar->PrepareOptionDropDown();
        std::vector<String> expected;
        for (const char* name : c.listed) {
            expected.push_back(QString::fromLatin1(name));
        }
        EXPECT_EQ(Listed(), expected);
        for (const String& name : expected) {
            // Hidden items are moved into the panel themselves, and only separators are copied.
            // "copy" is not a key of items, so looking it up would insert a null pointer and then
            // call through it.
            if (name != QStringLiteral("copy")) {
                EXPECT_EQ(items[name.toStdString()]->Parent(), toolBar->OptionWindowPanel());
            }
        }
    }
}

// The hidden separator skipped when the items added so far and it make up the hidden list.
TEST_F(OptionDropDown, TrailingHiddenSeparatorIsSkipped) {
    Fill({"X", "S1", "A"});
    // X becomes the most recently used, so A is the one to give way although X stands first.
    toolBar->PromoteControl(items["X"]);
    ShortenPastLastItem(toolBar, 1);
    ASSERT_EQ(toolBar->HiddenControls().Count(), 2) << "A and its separator";
    // The hidden list has A first and S1 second, the reverse of their order on the toolbar. The
    // separator is therefore met after A was added, and must still yield no copy. The count is
    // asserted first because this line reads the second entry.
    ASSERT_EQ(toolBar->HiddenControls().Items(1), items["S1"]);
    toolBar->PrepareOptionDropDown();
    EXPECT_EQ(Listed(), std::vector<String>{QStringLiteral("A")});
}

TEST_F(OptionDropDown, HiddenItemsReturnAndCopiesGoWithTheHiding) {
    FakeClock clock;
    Fill({"X", "A", "S1", "B", "C"});
    toolBar->PromoteControl(items["C"]);
    toolBar->PromoteControl(items["X"]);
    // 24 short hides two items. C and X were promoted, so these are A and B, and the panel holds
    // three controls: A, the copy of S1, and B.
    ShortenPastLastItem(toolBar, kDropDownItem + 1);
    toolBar->SetAutoOptionMenu(true);
    toolBar->ShowOptionDropDown(0, 0, false);
    AdvToolBar::TOptionSelectorWindow* const window = toolBar->OptionWindow();
    ASSERT_TRUE(window->Visible());
    // Window and panel are hidden and not freed when the drop-down closes, so both pointers stay
    // usable for the checks after it.
    AdvToolBar::TControlSelectorPanel* const panel = toolBar->OptionWindowPanel();
    ASSERT_EQ(panel->ControlCount(), 3);

    // Using a hidden item brings it back; the drop-down hides and frees its copy.
    toolBar->PromoteControl(items["A"]);
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(items["A"]->Parent(), toolBar);
    EXPECT_EQ(toolBar->RUControls().Items(0), items["A"]);
    EXPECT_EQ(Listed(), std::vector<String>{QStringLiteral("B")})
        << "neither the returned item nor the freed copy stays listed";
    // The real items are not owned by the panel: B is still listed here while the component count
    // is 0. A remaining component would be a copy that was not freed.
    EXPECT_EQ(panel->ComponentCount(), 0) << "the copy is gone";
    // Lays the panel out once more after the copy has been freed. There is no expectation to
    // check; the call itself has to get through the shortened list.
    panel->ArrangeControls();
}

TEST_F(OptionDropDown, WithoutAutoArrangeAClickedItemStaysInTheDropDown) {
    Fill({"A", "B", "C"});
    // Switched off before anything is hidden. Nothing was promoted, so the last item, C, is the
    // one that goes into the drop-down, and promoting it afterwards does not bring it back to the
    // toolbar.
    toolBar->SetAutoArrangeButtons(false);
    ShortenPastLastItem(toolBar, 1);
    toolBar->PrepareOptionDropDown();
    toolBar->PromoteControl(items["C"]);
    EXPECT_EQ(items["C"]->Parent(), toolBar->OptionWindowPanel());
}

TEST_F(OptionDropDown, EmptyDropDownIsNotShown) {
    Fill({"A"});
    toolBar->ShowOptionDropDown(0, 0, false);
    // The window and its panel are created even when there is nothing to show, and only the
    // showing is left out. The toolbar was not shortened, so A still fits.
    ASSERT_NE(toolBar->OptionWindowPanel(), nullptr);
    EXPECT_TRUE(toolBar->OptionWindowPanel()->IsEmpty());
    EXPECT_FALSE(toolBar->OptionWindow()->Visible());
}

// A press on the right handle: OnOptionClick first, then the drop-down when it has something
// to show.
TEST_F(OptionDropDown, RightHandlePressFiresTheEventThenShowsTheDropDown) {
    // The first round leaves the toolbar at full length, so the press finds nothing to list. The
    // second hides C, and the same press must then open the window.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "an item hidden" : "nothing to show");
        NewDockedToolBar();
        Fill({"A", "B", "C"});
        if (hidden) {
            ShortenPastLastItem(toolBar, 1);
            toolBar->SetAutoOptionMenu(true);
        }
        int optionClicks = 0;
        toolBar->OnOptionClick = [&](TObject*, TPoint, TPoint) {
            // The window is created by the first press, so during the event it may not exist yet;
            // a null pointer counts as not visible.
            EXPECT_TRUE(toolBar->OptionWindow() == nullptr || !toolBar->OptionWindow()->Visible())
                << "the event comes before the drop-down";
            ++optionClicks;
        };
        // Half the handle's width in from the right edge and half the height down, which is the
        // middle of the handle.
        UiInput::Click(toolBar, toolBar->Width() - kRightHandleWidth / 2, toolBar->Height() / 2);
        EXPECT_EQ(optionClicks, 1);
        ASSERT_NE(toolBar->OptionWindow(), nullptr);
        EXPECT_EQ(toolBar->OptionWindow()->Visible(), hidden);
        toolBar->HideOptionDropDown();
    }
}

// Each colour gets a value of its own, so two that were swapped on the way to the panel would show
// in the comparison.
TEST_F(OptionDropDown, ColoursAndMenuStylerComeFromTheToolBarsStyler) {
    AdvToolBar::TCustomAdvToolBarStyler* const styler = toolBar->CurrentToolBarStyler();
    ASSERT_NE(styler, nullptr);
    AdvToolBar::TButtonAppearance& look = *styler->ButtonAppearance();
    look.SetColorHot(0x000000A1);
    look.SetColorHotTo(0x000000A2);
    look.SetColorDown(0x000000A3);
    look.SetColorDownTo(0x000000A4);
    look.SetCaptionTextColor(0x000000A5);
    look.SetCaptionTextColorHot(0x000000A6);
    look.SetCaptionTextColorDown(0x000000A7);
    auto* const menu = new TAdvPopupMenu(form_.get());
    toolBar->SetOptionMenu(menu);
    // Colours reach the panel when the drop-down is prepared, so the styler has to be changed
    // before this call.
    toolBar->PrepareOptionDropDown();
    // The reference is read again after the second preparation below, which relies on the toolbar
    // keeping the same panel.
    const AdvToolBar::TControlSelectorPanel& panel = *toolBar->OptionWindowPanel();
    EXPECT_EQ(std::vector<TColor>({panel.ItemColorHot, panel.ItemColorHotTo, panel.ItemColorDown,
                                   panel.ItemColorDownTo, panel.ItemTextColor,
                                   panel.ItemTextColorHot, panel.ItemTextColorDown}),
              std::vector<TColor>({0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7}));
    EXPECT_EQ(menu->MenuStyler(), styler->CurrentAdvMenuStyler());
    EXPECT_EQ(panel.OptionsMenu(), menu);
    // An option menu alone does not bring the "Add or Remove" entry; AutoOptionMenu was left unset
    // here.
    EXPECT_FALSE(panel.ShowAddAndRemoveBtn());
    EXPECT_EQ(toolBar->OptionWindow()->AdvCustomToolBar(), toolBar);

    // A menu bar's entries take the menu styler's root-item colours.
    TRootItem& root = *styler->CurrentAdvMenuStyler()->RootItem();
    root.SetHoverColor(0, 0x000000B1);
    root.SetHoverColor(1, 0x000000B2);
    root.SetSelectedColor(0, 0x000000B3);
    root.SetSelectedColor(1, 0x000000B4);
    root.Font()->SetColor(0x000000B5);
    root.SetHoverTextColor(0x000000B6);
    root.SetSelectedTextColor(0x000000B7);
    toolBar->SetMenu(new TMainMenu(form_.get()));
    // Assigning a main menu changes where the colours come from, and preparing again is what
    // copies them. Index 0 and 1 of the hover and selected colours become the first and second
    // colour of the hot and down pairs.
    toolBar->PrepareOptionDropDown();
    EXPECT_EQ(std::vector<TColor>({panel.ItemColorHot, panel.ItemColorHotTo, panel.ItemColorDown,
                                   panel.ItemColorDownTo, panel.ItemTextColor,
                                   panel.ItemTextColorHot, panel.ItemTextColorDown}),
              std::vector<TColor>({0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7}));
    toolBar->SetMenu(nullptr);
}

// Compares screen positions, so the form and toolbar must have their final place before Anchor is
// read.
class OptionDropDownPlacement : public OptionDropDown {
protected:
    // The screen point below the right handle.
    TPoint Anchor() const {
        // Left and Top are relative to the parent, so the parent does the conversion. For a
        // toolbar at 0, 0 that is 200 wide and 26 high, the point is 188, 27 in the parent.
        return toolBar->Parent()->ClientToScreen(TPoint(toolBar->Left() + toolBar->Width() - 12,
                                                        toolBar->Top() + toolBar->Height() + 1));
    }
    void Open() {
        // Gives the drop-down something to show although these tests add no items; without it an
        // empty drop-down would stay hidden and the assertion below would fail.
        toolBar->SetAutoOptionMenu(true);
        // The two zeros are not the position: the tests find the window beside the toolbar.
        toolBar->ShowOptionDropDown(0, 0, false);
        window = toolBar->OptionWindow();
        ASSERT_TRUE(window->Visible());
    }
    AdvToolBar::TOptionSelectorWindow* window = nullptr;
};

TEST_F(OptionDropDownPlacement, DockedOpensBelowTheRightHandle) {
    // Has a name so that it lives until the end of the test; a temporary would be gone before Open
    // runs.
    const TWorkAreaHookScope monitors(
        std::vector<TMonitorLayout>{{TRect(0, 0, 1600, 900), TRect(0, 0, 1600, 860)}});
    form_->SetBounds(100, 100, 700, 400);
    Open();
    EXPECT_EQ(window->BoundsRect().TopLeft(), Anchor());
    EXPECT_EQ(window->Width(), toolBar->OptionWindowPanel()->Width());
}

TEST_F(OptionDropDownPlacement, KeptOnTheWorkAreaAndTheMonitor) {
    form_->SetBounds(100, 100, 700, 400);
    // Read first because the monitors are laid out around it, leaving 50 to the right and 20
    // below.
    const TPoint anchor = Anchor();
    const TWorkAreaHookScope monitors(std::vector<TMonitorLayout>{
        {TRect(0, 0, anchor.X + 50, 900), TRect(0, 0, anchor.X + 50, anchor.Y + 20)},
        {TRect(anchor.X + 50, 0, anchor.X + 1000, 900),
         TRect(anchor.X + 50, 0, anchor.X + 1000, 900)}});
    Open();
    // With an anchor at Y 200 and a window 60 high, the work area ends at 220 and the window moves
    // up to 220 - 60 - 2 = 158. Sideways there is no such gap of 2, and the free monitor to the
    // right is not used.
    EXPECT_EQ(window->Top(), anchor.Y + 20 - window->Height() - 2) << "lifted";
    EXPECT_EQ(window->Left(), anchor.X + 50 - window->Width()) << "pulled to the monitor's edge";
}

TEST_F(OptionDropDownPlacement, RightDockedOpensToTheLeft) {
    form_->SetBounds(100, 100, 700, 400);
    toolBar->SetPosition(AdvToolBar::daRight);
    // Taken after the toolbar was moved to the right side, since the move changes its bounds.
    const TPoint anchor = Anchor();
    const TWorkAreaHookScope monitors(std::vector<TMonitorLayout>{
        {TRect(0, 0, anchor.X + 20, 1200), TRect(0, 0, anchor.X + 20, 1200)}});
    Open();
    EXPECT_EQ(window->Left(),
              toolBar->Parent()->ClientToScreen(TPoint(toolBar->Left(), 0)).X - window->Width());
}

TEST_F(OptionDropDownPlacement, FloatingOpensAtItsAnchor) {
    auto* const floating = new AdvToolBar::TFloatingWindow(form_.get());
    floating->SetBounds(300, 200, 200, 60);
    toolBar->SetParent(floating);
    toolBar->SetFloatingWindow(floating);
    floating->SetAdvCustomToolBar(toolBar);
    // Checks that the parent and the links in both directions have made the toolbar a floating one
    // before its placement is tested.
    ASSERT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
    for (const bool showClose : {true, false}) {
        toolBar->SetShowClose(showClose);
        Open();
        // With the close button shown, the drop-down opens 20 further to the left.
        const int fromRight = showClose ? 40 : 20;
        EXPECT_EQ(window->BoundsRect().TopLeft(),
                  toolBar->ClientToScreen(TPoint(toolBar->Left() + toolBar->Width() - fromRight,
                                                 toolBar->Top() + toolBar->CaptionHeight() - 2)));
        // Hidden so that the next round opens, and places, the window anew.
        toolBar->HideOptionDropDown();
    }
}

TEST_F(OptionDropDown, AutoOptionMenuRefillsTheVisibleDropDownOnRealign) {
    Fill({"A", "B", "C"});
    ShortenPastLastItem(toolBar, 1);
    toolBar->SetAutoOptionMenu(true);
    toolBar->ShowOptionDropDown(0, 0, false);
    ASSERT_EQ(Listed(), std::vector<String>{QStringLiteral("C")});
    // One item's width less pushes B out after C. The visible drop-down takes it up once a control
    // is realigned, and lists both in toolbar order and not in the order they were hidden.
    SetDockedWidth(toolBar, toolBar->Width() - kDropDownItem);
    toolBar->ControlRealigned(items["A"]);
    EXPECT_EQ(Listed(), (std::vector<String>{QStringLiteral("B"), QStringLiteral("C")}));
}

TEST_F(OptionDropDown, DockedGlowButtonClickHidesTheDropDown) {
    Fill({"A", "B"});
    auto* const button = AddGlowButton(toolBar, 0, 30, 22, bsLabel);
    ShortenPastLastItem(toolBar, 1);
    toolBar->SetAutoOptionMenu(true);
    toolBar->ShowOptionDropDown(0, 0, false);
    ASSERT_TRUE(toolBar->OptionWindow()->Visible());
    // The handler is called directly in place of a mouse click, so it has to be known to be set.
    ASSERT_TRUE(button->OnInternalClick);
    button->OnInternalClick(button);
    EXPECT_FALSE(toolBar->OptionWindow()->Visible());
}

}  // namespace
