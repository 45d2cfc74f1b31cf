// A menu-bar toolbar driven from the keyboard and, while a popup is open, by the arrows and the
// mouse moving on to the neighbouring buttons; the ways keyboard menu mode ends; and toolbars or
// menus that go away while a popup or the mode runs.
#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarMenuButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/office/toolbar/MenuModeScript.h"
#include "tests/office/toolbar/ToolBarButtonTestKit.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

using AdvToolBar::TAdvCustomToolBarButton;
using MenuKeysDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;
using TStep = TMenuModeStep;
using TPopupStep = std::function<void(TMenuLoop&)>;

// Builds a form with a toolbar bound to a four-item main menu, and replays keys, mouse moves and
// popup reactions against it. A test queues reactions in inPopup_, installs the popup driver with
// WatchPopups, then either acts directly or hands RunMenuMode a start action and a list of steps.
// The driver notes each popup in opened_ and runs one queued reaction inside it. Steps and
// reactions write to locals or fixture fields, and the checks after the run read those. The driver
// has to be installed before the first popup opens, or nothing is recorded for it.
class ToolBarMenuKeys : public ToolBarButtonForm {
protected:
    void SetUp() override {
        ToolBarButtonForm::SetUp();
        // The menu is filled before SetMenu gets it, so the buttons come out in item order: File
        // 0, Edit 1, View 2, Help 3. The index checks in the tests rest on these numbers.
        menu_ = new TMainMenu(form_.get());
        file_ = AddItem(menu_->Items(), "&File");
        AddItem(file_, "Open");
        AddItem(file_, "Save");
        edit_ = AddItem(menu_->Items(), "&Edit");
        AddItem(edit_, "Copy");
        view_ = AddItem(menu_->Items(), "&View");
        AddItem(view_, "Zoom");
        // The inner call returns the Panels item, so Left lands one level deeper and View still
        // counts two entries, Zoom and Panels.
        AddItem(AddItem(view_, "Panels"), "Left");
        help_ = AddItem(menu_->Items(), "&Help");
        // Help has a click handler and no sub-items, so a test can tell being highlighted from
        // being clicked.
        help_->OnClick = [this](TObject*) { ++helpClicks_; };
        toolBar_->SetBounds(0, 0, 400, 26);
        toolBar_->SetMenu(menu_);
        UiInput::ShowForm(form_.get());
    }
    void TearDown() override {
        // Alt is put up before the base class tears down, so a test that ends with it held leaves
        // no pressed Alt behind.
        UiInput::SetKeyState(VK_MENU, false);
        ToolBarButtonForm::TearDown();
    }
    using ToolBarButtonForm::AddItem;
    // Every item is created with menu_ as its owner, whatever its parent item is. The new item is
    // returned so that calls can be nested or a handler attached to it.
    TMenuItem* AddItem(TMenuItem* Parent, const char* Caption) {
        auto* const item = new TMenuItem(menu_);
        item->SetCaption(QString::fromLatin1(Caption));
        Parent->Add(item);
        return item;
    }
    // Gives null for a control that is not a TAdvCustomToolBarButton. The index counts all of the
    // toolbar's controls, plain buttons included.
    TAdvCustomToolBarButton* Button(int Index) const {
        return dynamic_cast<TAdvCustomToolBarButton*>(toolBar_->ToolBarControls(Index));
    }
    // The target is looked up at each press, not once per test, so the same helper serves the
    // form, the toolbar in its menu mode and an open popup.
    void Key(std::uint16_t Key, TShiftState Shift = 0, const String& Text = String()) {
        UiInput::PressKey(UiInput::KeyboardTarget(form_.get()), Key, Shift, Text);
    }
    // Alt pressed and released alone.
    void Alt() {
        // The release asks for its target again, because the press may already have changed who
        // receives the keyboard.
        UiInput::KeyDown(UiInput::KeyboardTarget(form_.get()), VK_MENU, ssAlt);
        UiInput::KeyUp(UiInput::KeyboardTarget(form_.get()), VK_MENU);
    }
    // Each popup that opens records its first entry and runs the next popup step (none left:
    // it closes without a choice).
    void WatchPopups() {
        // The scope is kept in driver_, so the driver stays installed after this method returns
        // and sees every later popup of the test.
        driver_ = std::make_unique<MenuKeysDriverScope>([this](TMenuLoop& Loop) {
            // A popup is known by its first entry: "Open" stands for File, "Copy" for Edit and
            // "Zoom" for View.
            opened_.push_back(Loop.Window(0)->Item(0)->Caption());
            if (settlePopups_) {
                UiInput::ProcessEvents();  // the first entry is selected
            }
            if (!inPopup_.empty()) {
                // The step is copied and taken off the queue before it runs. A popup that opens
                // while it runs then gets the next step, not the same one again.
                const TPopupStep step = inPopup_.front();
                inPopup_.pop_front();
                step(Loop);
            }
        });
    }
    void RunMenuMode(const TStep& Start, std::vector<TStep> Steps) {
        // Each run overwrites leftRunning_, so a test with several runs has to check it after each
        // one.
        leftRunning_ = RunMenuModeScript(toolBar_, Start, std::move(Steps));
    }
    // The form's keyboard-menu command with a letter, as the form posts it.
    void KeyMenu(char16_t Letter) {
        // Posted, so this returns before the command is handled. The toolbar pointer is read when
        // the message runs, not when it is posted.
        MessageQueue::Post(
            [this, Letter] { toolBar_->Perform(WM_SYSCOMMAND, SC_KEYMENU, Letter); });
    }
    // Only builds the step; the key is pressed when the script reaches it, against whatever has
    // the keyboard by then.
    TStep Press(std::uint16_t K) {
        return [this, K] { Key(K); };
    }
    // Returns the check unchanged; it only marks a step in a list as one that looks and does not
    // act.
    TStep Expect(std::function<void()> Check) { return Check; }
    int HotIndex() const {
        TAdvCustomToolBarButton* const hot = toolBar_->HotButton();
        // No highlighted button gives -1. Tests that store the result start from -2, so a step
        // that never ran is not mistaken for an empty highlight.
        return hot != nullptr ? toolBar_->IndexOfToolBarControl(hot) : -1;
    }

    FakeClock clock_;
    // One monitor of 1024 by 768 whose work area is the whole screen, so popup placement does not
    // depend on the machine that runs the test.
    const TWorkAreaHookScope monitors_{
        std::vector<TMonitorLayout>{{TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 768)}}};
    TMainMenu* menu_ = nullptr;
    TMenuItem* file_ = nullptr;
    TMenuItem* edit_ = nullptr;
    TMenuItem* view_ = nullptr;
    TMenuItem* help_ = nullptr;
    int helpClicks_ = 0;
    // Empty until WatchPopups is called; tests that expect no popup at all can leave it so.
    std::unique_ptr<MenuKeysDriverScope> driver_;
    // Used up from the front, one step for each popup. A popup that finds it empty gets no input
    // from the test.
    std::deque<TPopupStep> inPopup_;
    std::vector<String> opened_;
    bool leftRunning_ = false;
    // Off while the mode's own steps wait in the queue behind a popup the mode opens first.
    bool settlePopups_ = true;
};

TEST_F(ToolBarMenuKeys, AltThenArrowsWalkTheBarAndEscapeLeavesThePopupThenTheMode) {
    WatchPopups();
    // This Escape is sent inside the popup and closes only that; the Escape at the end of the
    // script is the one that leaves the mode.
    inPopup_.push_back([this](TMenuLoop&) { Key(VK_ESCAPE); });
    bool modeAfterPopup = false;
    int hotAfterPopup = -2;
    std::vector<int> hot;
    RunMenuMode([this] { Alt(); }, {[&] { hot.push_back(HotIndex()); }, Press(VK_RIGHT),
                                    [&] { hot.push_back(HotIndex()); }, Press(VK_RIGHT),
                                    [&] { hot.push_back(HotIndex()); }, Press(VK_DOWN),
                                    [&] {
                                        // Read after the popup has closed: the mode must still
                                        // run, with the highlight on View, whose popup it was.
                                        modeAfterPopup = toolBar_->InMenuLoop();
                                        hotAfterPopup = HotIndex();
                                    },
                                    Press(VK_ESCAPE)});
    // Alt highlights button 0 and each Right adds one, which gives 0, 1, 2. Down then opens the
    // popup of button 2, hence "Zoom".
    EXPECT_EQ(hot, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(opened_, std::vector<String>{"Zoom"});
    EXPECT_TRUE(modeAfterPopup);
    EXPECT_EQ(hotAfterPopup, 2);
    EXPECT_FALSE(leftRunning_);
    EXPECT_FALSE(toolBar_->InMenuLoop());
    // Leaving the mode must also clear the highlight and release the mouse capture, or later input
    // would still go to the toolbar.
    EXPECT_EQ(toolBar_->HotButton(), nullptr);
    EXPECT_EQ(MouseInput::CaptureControl(), nullptr);
    // The popup borrows View's sub-items while it is open; a count of two shows that both came
    // back.
    EXPECT_EQ(view_->Count(), 2);
}

TEST_F(ToolBarMenuKeys, LeftWrapsTheMouseMovesTheHighlightAndLettersWithoutAltSelectNothing) {
    WatchPopups();
    std::vector<int> hot;
    RunMenuMode(
        [this] { Alt(); },
        {Press(VK_LEFT), [&] { hot.push_back(HotIndex()); },
         [this] { UiInput::MouseMove(Button(1), 4, 4); }, [&] { hot.push_back(HotIndex()); },
         [this] { Key('V', 0, "v"); }, [&] { hot.push_back(HotIndex()); }, Press(VK_ESCAPE)});
    // From button 0, Left wraps to 3, the mouse then moves the highlight to 1, and a bare "v"
    // leaves it at 1 although "&View" carries that letter.
    EXPECT_EQ(hot, (std::vector<int>{3, 1, 1}));
    EXPECT_TRUE(opened_.empty());
    EXPECT_FALSE(leftRunning_);
}

TEST_F(ToolBarMenuKeys, AltWithALetterOpensThatButtonsPopupAndSpaceOrMinusAreTheForms) {
    WatchPopups();
    // Here the letter comes with Alt held and outside the menu mode. No popup step is queued, so
    // the popup closes without a choice.
    Key('E', ssAlt, "e");
    UiInput::ProcessEvents();
    EXPECT_EQ(opened_, std::vector<String>{"Copy"});
    EXPECT_EQ(edit_->Count(), 1);
    // The form's own keyboard-menu command with a letter runs the mode from that button.
    settlePopups_ = false;
    // With settling switched off, the driver leaves the queue alone. Otherwise the script's own
    // steps, already waiting there, would run inside this popup and not after it.
    inPopup_.push_back([this](TMenuLoop&) { Key(VK_ESCAPE); });
    RunMenuMode([this] { KeyMenu('f'); },
                {Expect([this] { EXPECT_EQ(HotIndex(), 0); }), Press(VK_ESCAPE)});
    // opened_ still holds "Copy" from the first half of the test, so the second popup is added
    // behind it.
    EXPECT_EQ(opened_, (std::vector<String>{"Copy", "Open"}));
    EXPECT_FALSE(leftRunning_);
    for (const char16_t key : {u' ', u'-'}) {
        // Performed directly and not posted, so the result can be read and the mode checked right
        // after the call.
        EXPECT_EQ(toolBar_->Perform(WM_SYSCOMMAND, SC_KEYMENU, key), 0);
        EXPECT_FALSE(toolBar_->InMenuLoop());
    }
}

// The arrows inside a popup move on to the neighbouring top-level item.
struct TPopupArrowCase {
    const char* name;
    int from;  // the button whose popup is open
    // All pressed in order inside the first popup, before any events are processed.
    std::vector<std::uint16_t> keys;
    bool rightToLeft;
    // First entries of the expected popups in the order they open; a single name means that the
    // keys stayed within the first popup.
    std::vector<String> opened;
    bool helpHidden = false;  // Help, the last item, has no popup
};

class ToolBarMenuPopupArrows : public ToolBarMenuKeys,
                               public ::testing::WithParamInterface<TPopupArrowCase> {};

// Only one popup step is queued. The first popup gets the keys, and a neighbour that opens after
// it finds the queue empty and closes by itself, so the chain ends there.
TEST_P(ToolBarMenuPopupArrows, MoveToTheNeighbouringItem) {
    const TPopupArrowCase& c = GetParam();
    if (c.rightToLeft) {
        menu_->SetBiDiMode(bdRightToLeft);
    }
    // With Help hidden, View is the last button that can be reached. Left from File then wraps
    // from 0 to 2 and opens a popup; on Help there would be none to record.
    Button(3)->SetVisible(!c.helpHidden);
    WatchPopups();
    inPopup_.push_back([&](TMenuLoop&) {
        for (const std::uint16_t k : c.keys) {
            Key(k);
        }
        UiInput::ProcessEvents();
    });
    Button(c.from)->DoDropDown();
    UiInput::ProcessEvents();
    UiInput::ProcessEvents();
    EXPECT_EQ(opened_, c.opened);
    // Whichever popups opened, each item must have its own sub-items back. Items lent to one popup
    // and returned to the wrong parent would show up in these counts.
    EXPECT_EQ(file_->Count(), 2);
    EXPECT_EQ(edit_->Count(), 1);
    EXPECT_EQ(view_->Count(), 2);
}

// In the sub-menu case, Down moves from Zoom to Panels and Right opens its sub-menu, so no second
// top-level popup is recorded. In the right-to-left case, Left does what Right does otherwise and
// goes from button 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, ToolBarMenuPopupArrows,
    ::testing::Values(
        TPopupArrowCase{"RightOnAnEntryWithoutSubItems", 0, {VK_RIGHT}, false, {"Open", "Copy"}},
        TPopupArrowCase{"LeftOnAFirstLevelEntry", 1, {VK_LEFT}, false, {"Copy", "Open"}},
        TPopupArrowCase{
            "LeftWrapsFromTheFirstToTheLast", 0, {VK_LEFT}, false, {"Open", "Zoom"}, true},
        TPopupArrowCase{
            "RightOnAnEntryWithASubMenuOpensIt", 2, {VK_DOWN, VK_RIGHT}, false, {"Zoom"}},
        TPopupArrowCase{"RightToLeftExchangesThem", 0, {VK_LEFT}, true, {"Open", "Copy"}}),
    [](const ::testing::TestParamInfo<TPopupArrowCase>& Info) { return Info.param.name; });

TEST_F(ToolBarMenuKeys, RightOntoAnItemWithoutSubItemsClosesThePopupAndHighlightsIt) {
    WatchPopups();
    // Two Lefts from File go to 3 and then 2, so this runs in View's popup with Zoom selected.
    inPopup_.push_back([this](TMenuLoop&) {
        Key(VK_RIGHT);  // Zoom has no sub-items: on to Help
        UiInput::ProcessEvents();
    });
    int hotAfterSwitch = -2;
    // The highlight waits for a timer (timers run at 10 ms at the least).
    RunMenuMode([this] { Alt(); },
                {Press(VK_LEFT), Press(VK_LEFT), Press(VK_DOWN), [this] { clock_.Advance(10); },
                 [&] { hotAfterSwitch = HotIndex(); }, Press(VK_ESCAPE)});
    EXPECT_EQ(opened_, std::vector<String>{"Zoom"});
    // The highlight went from View, 2, to Help, 3. Help's click counter must stay at zero, since
    // moving onto an item is not choosing it.
    EXPECT_EQ(hotAfterSwitch, 3);
    EXPECT_EQ(helpClicks_, 0);
    EXPECT_FALSE(leftRunning_);
}

TEST_F(ToolBarMenuKeys, TheMouseOverAnotherButtonSwitchesPopupsOverTheOpenOneNothing) {
    WatchPopups();
    inPopup_.push_back([this](TMenuLoop&) {
        UiInput::MouseMove(Button(0), 6, 6);  // its own button: nothing
        UiInput::MouseMove(Button(1), 5, 5);
        UiInput::ProcessEvents();
    });
    // This popup is opened with the mouse, without the keyboard menu mode, so the switch must work
    // without the mode as well.
    UiInput::Click(Button(0), 5, 5);
    UiInput::ProcessEvents();
    UiInput::ProcessEvents();
    // Had the move over the popup's own button counted as a switch, opened_ would hold a further
    // entry.
    EXPECT_EQ(opened_, (std::vector<String>{"Open", "Copy"}));
    EXPECT_EQ(file_->Count(), 2);
    EXPECT_EQ(edit_->Count(), 1);
    EXPECT_FALSE(toolBar_->MenuDropped());
}

TEST_F(ToolBarMenuKeys, AltInAPopupDeactivationAndTheCaptureLostAfterACloseEndTheMode) {
    // Alt ends the mode, and its release does not start it again.
    bool afterAlt = true;
    // afterAlt starts as true, so the check also fails if the step that sets it never runs.
    RunMenuMode([this] { Alt(); }, {[this] { Alt(); }, [&] { afterAlt = toolBar_->InMenuLoop(); }});
    EXPECT_FALSE(afterAlt);
    EXPECT_FALSE(leftRunning_);

    // Alt in a popup ends the mode and closes the popup at once, not at the next input.
    WatchPopups();
    bool popupOpenAfterAlt = true;
    bool modeAfterAlt = true;
    // Both flags are read straight after the key, with no events processed in between. That is
    // what tells an immediate close from one that waits for the next message.
    inPopup_.push_back([&](TMenuLoop& Loop) {
        Key(VK_MENU, ssAlt);
        popupOpenAfterAlt = Loop.Running();
        modeAfterAlt = toolBar_->InMenuLoop();
    });
    RunMenuMode([this] { Alt(); },
                {Press(VK_DOWN), Expect([this] { EXPECT_FALSE(toolBar_->InMenuLoop()); })});
    EXPECT_EQ(opened_, std::vector<String>{"Open"});
    EXPECT_FALSE(popupOpenAfterAlt);
    EXPECT_FALSE(modeAfterAlt);
    EXPECT_FALSE(leftRunning_);

    // Deactivating the program ends the mode, and becoming active again must not bring it back.
    RunMenuMode([this] { Alt(); }, {[] { UiInput::TellProgramActive(false); },
                                    [] { UiInput::TellProgramActive(true); }});
    EXPECT_FALSE(leftRunning_);

    // Alt alone arms the loss of the capture.
    TToolBarItemDouble* const other = AddItem(form_.get(), 450, 20);
    // Another control takes the mouse capture away from the toolbar, which must end the mode
    // without any key.
    RunMenuMode([this] { Alt(); }, {[other] { MouseInput::SetCaptureControl(other); }});
    // The other control still holds the capture at this point, so it is given up by hand before
    // the test ends.
    MouseInput::SetCaptureControl(nullptr);
    EXPECT_FALSE(leftRunning_);
}

TEST_F(ToolBarMenuKeys, WithoutAButtonToHighlightTheArrowsChangeNothing) {
    for (int i = 0; i < toolBar_->ToolBarControlCount(); ++i) {
        toolBar_->ToolBarControls(i)->SetEnabled(false);
    }
    // The mode starts even with every button disabled. There is nothing to highlight, so the
    // arrows must leave the highlight null, and Escape still ends the mode.
    RunMenuMode([this] { Alt(); },
                {Press(VK_RIGHT), Press(VK_LEFT),
                 Expect([this] { EXPECT_EQ(toolBar_->HotButton(), nullptr); }), Press(VK_ESCAPE)});
    EXPECT_FALSE(leftRunning_);
}

TEST_F(ToolBarMenuKeys, APlainButtonBeforeTheMenuButtonsIsSteppedOver) {
    // The menu is taken off first so that the plain button gets index 0; setting it again puts the
    // menu buttons behind that one.
    toolBar_->SetMenu(nullptr);
    AdvToolBar::TAdvToolBarButton* const plain = AddButton();
    plain->SetCaption("&Print");
    toolBar_->SetMenu(menu_);
    ASSERT_EQ(toolBar_->IndexOfToolBarControl(plain), 0);
    std::vector<int> hot;
    RunMenuMode(
        [this] { Alt(); },
        {[&] { hot.push_back(HotIndex()); }, Press(VK_RIGHT), [&] { hot.push_back(HotIndex()); },
         Press(VK_LEFT), Press(VK_LEFT), [&] { hot.push_back(HotIndex()); }, Press(VK_ESCAPE)});
    // With the plain button at 0, File is 1, Edit 2, View 3 and Help 4. Alt starts at 1, Right
    // goes to 2, and two Lefts go to 1 and then past 0 round to 4.
    EXPECT_EQ(hot, (std::vector<int>{1, 2, 4}));
    // The letter's button opens, and keyboard menu mode goes on from it.
    WatchPopups();
    settlePopups_ = false;
    inPopup_.push_back([this](TMenuLoop&) { Key(VK_ESCAPE); });
    // The indices of the first run are dropped, so the vector holds just the highlight after the
    // letter's popup: Edit, at 2.
    hot.clear();
    RunMenuMode([this] { KeyMenu('e'); }, {[&] { hot.push_back(HotIndex()); }, Press(VK_ESCAPE)});
    EXPECT_EQ(opened_, std::vector<String>{"Copy"});
    EXPECT_EQ(hot, std::vector<int>{2});
    EXPECT_FALSE(leftRunning_);
}

TEST_F(ToolBarMenuKeys, APopupEntryThatUnmergesOrFreesTheToolBarEndsCleanly) {
    auto* const child = new TMainMenu(form_.get());
    auto* const childFile = new TMenuItem(child);
    childFile->SetCaption("&Document");
    childFile->SetGroupIndex(0);
    child->Items()->Add(childFile);
    auto* const close = new TMenuItem(child);
    close->SetCaption("Close");
    childFile->Add(close);
    // The handler removes the very menu whose popup entry is being run, so the toolbar has to
    // finish the click without relying on that button.
    close->OnClick = [this, child](TObject*) { toolBar_->UnmergeMenu(child); };
    toolBar_->MergeMenu(child);
    WatchPopups();
    inPopup_.push_back([this](TMenuLoop&) {
        Key(VK_RETURN);  // the first entry, selected on opening
        UiInput::ProcessEvents();
    });
    // The merged item's button is the last one. The caption check makes sure of it before the
    // popup is opened.
    TAdvCustomToolBarButton* const merged = Button(toolBar_->ToolBarControlCount() - 1);
    ASSERT_EQ(merged->Caption(), "&Document");
    // The pointer is not used after this call, because the unmerge takes the button's menu away
    // while the popup is being handled.
    merged->DoDropDown();
    UiInput::ProcessEvents();
    EXPECT_EQ(toolBar_->MergedMenu(), nullptr);
    // The sub-item returns to the child menu even though that menu has left the toolbar, and the
    // toolbar's own menu keeps its four items.
    EXPECT_EQ(childFile->Count(), 1);
    EXPECT_EQ(menu_->Items()->Count(), 4);

    AddItem(file_, "Quit")->OnClick = [this](TObject*) {
        // The pointer is cleared together with the delete, so the later null check also proves
        // that the handler ran.
        delete toolBar_;
        toolBar_ = nullptr;
    };
    inPopup_.push_back([this](TMenuLoop&) {
        Key(VK_UP);  // from the first entry round to the last
        Key(VK_RETURN);
        UiInput::ProcessEvents();
    });
    // Alt highlights File and Down opens it. No further step follows, since the toolbar is gone
    // once Quit has been chosen.
    RunMenuMode([this] { Alt(); }, {Press(VK_DOWN)});
    EXPECT_EQ(toolBar_, nullptr);
    // Open, Save and Quit are all back under File although the toolbar that borrowed them no
    // longer exists.
    EXPECT_EQ(file_->Count(), 3);
    EXPECT_FALSE(leftRunning_);
    // Keys reach the form's controls again.
    auto* const edit = New<TEdit>();
    edit->SetFocus();
    UiInput::TypeText(edit, "ok");
    EXPECT_EQ(edit->Text(), "ok");
}

TEST_F(ToolBarMenuKeys, AToolBarFreedWhileItsPopupOrItsModeRunsLetsGoOfEverything) {
    WatchPopups();
    // Here the toolbar is deleted from within the open popup itself, not by a menu entry. File
    // must get its items back and no menu window may stay open.
    inPopup_.push_back([this](TMenuLoop&) {
        delete toolBar_;
        toolBar_ = nullptr;
    });
    Button(0)->DoDropDown();
    UiInput::ProcessEvents();
    EXPECT_EQ(toolBar_, nullptr);
    EXPECT_EQ(file_->Count(), 2);
    EXPECT_TRUE(TMenuWindow::Open().empty());

    // The second half needs a toolbar of its own. It takes over the same menu, which outlived the
    // first one.
    toolBar_ = NewToolBar();
    toolBar_->SetBounds(0, 0, 400, 26);
    toolBar_->SetMenu(menu_);
    UiInput::ProcessEvents();
    RunMenuMode([this] { Alt(); }, {[this] {
                    delete toolBar_;
                    toolBar_ = nullptr;
                }});
    // A toolbar deleted in its menu mode must give up the mouse capture, and the typing below
    // shows that it no longer takes the keys either.
    EXPECT_EQ(MouseInput::CaptureControl(), nullptr);
    auto* const edit = New<TEdit>();
    edit->SetFocus();
    UiInput::TypeText(edit, "ok");
    EXPECT_EQ(edit->Text(), "ok");
}

TEST_F(ToolBarMenuKeys, TheToolBarWantsTheArrowsOnlyInItsMenuLoop) {
    EXPECT_EQ(toolBar_->Perform(WM_GETDLGCODE), 0);
    LRESULT inLoop = 0;
    RunMenuMode([this] { Alt(); },
                {[&] { inLoop = toolBar_->Perform(WM_GETDLGCODE); }, Press(VK_ESCAPE)});
    // A dialog code of 1 is DLGC_WANTARROWS. Outside the mode the answer is 0, so the arrow keys
    // are left to the form's own navigation.
    EXPECT_EQ(inLoop, 1);
}

}  // namespace
