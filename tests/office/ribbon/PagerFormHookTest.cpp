// The ribbon's watch on its form: wheel turns over the ribbon, the form's moves, sizes and
// presses ending the key tips, and a form that keeps working whenever its ribbons go.
#include "office/ribbon/RibbonChildNotify.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Button.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowProcedures.h"
#include "tests/office/ribbon/PagerKeysFixture.h"
#include "tests/office/ribbon/RibbonDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A link of the form's procedure chain that records the messages reaching it.
std::vector<UINT>& FormHookLog() {
    static std::vector<UINT> log;
    return log;
}
LONG_PTR formHookLogPrevious = 0;

LRESULT FormHookLogProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    FormHookLog().push_back(Msg);
    return CallWindowProc(reinterpret_cast<WNDPROC>(formHookLogPrevious), Window, Msg, WParam,
                          LParam);
}

// The log sits below the ribbon's watch: it sees what the form itself gets.
class PagerFormHook : public PagerKeysFixture {
protected:
    void BeforeRibbon() override { StartLogging(); }
    void TearDown() override {
        StopLogging();
        PagerKeysFixture::TearDown();
    }
    void StartLogging() {
        FormHookLog().clear();
        formHookLogPrevious = SetWindowLongPtr(form_->Handle(), GWLP_WNDPROC,
                                               reinterpret_cast<LONG_PTR>(&FormHookLogProc));
    }
    void StopLogging() {
        if (formHookLogPrevious != 0) {
            SetWindowLongPtr(form_->Handle(), GWLP_WNDPROC, formHookLogPrevious);
            formHookLogPrevious = 0;
        }
    }
    int LoggedWheels() const { return int(std::ranges::count(FormHookLog(), CM_MOUSEWHEEL)); }
    // A notch over the form at (X, Y) in its client coordinates.
    void Wheel(int X, int Y, int Delta) { UiInput::MouseWheel(form_.get(), X, Y, Delta); }
};

TEST_F(PagerFormHook, AWheelTurnOverTheExpandedRibbonSwitchesTabs) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int y;
        int delta;
        int start;  // the active page's index before and after the turn
        int expected;
        bool formSeesIt;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"away from the user", none, 60, 120, 1, 0, false},
        {"towards the user", none, 60, -120, 1, 2, false},
        {"over a disabled tab", [this] { insert->SetTabEnabled(false); }, 60, -120, 0, 2, false},
        {"over a hidden tab", [this] { insert->SetTabVisible(false); }, 60, 120, 2, 0, false},
        {"no wrap", none, 60, -120, 2, 2, false},
        {"outside the ribbon", none, 350, -120, 1, 1, true},
        {"the focus inside the ribbon", [this] { table->SetFocus(); }, 60, -120, 1, 1, true},
        {"the ribbon focused", [this] { pager->SetFocus(); }, 60, -120, 1, 2, false},
        {"the ribbon focused, told to leave it",
         [this] {
             pager->SetNonActiveMouseWheelOnFocus(true);
             pager->SetFocus();
         },
         60, -120, 1, 1, true},
    };
    // An edit takes wheel turns itself: a button holds the focus.
    auto* const button = new TButton(form_.get());
    button->SetParent(form_.get());
    button->SetBounds(200, 300, 80, 24);
    for (const Case& c : cases) {
        insert->SetTabEnabled(true);
        insert->SetTabVisible(true);
        pager->SetNonActiveMouseWheelOnFocus(false);
        pager->SetActivePageIndex(c.start);
        button->SetFocus();
        c.prepare();
        FormHookLog().clear();
        Wheel(300, c.y, c.delta);
        EXPECT_EQ(pager->ActivePageIndex(), c.expected) << c.name;
        EXPECT_EQ(LoggedWheels() > 0, c.formSeesIt) << c.name;
    }
}

TEST_F(PagerFormHook, TheFormsMovesSizesAndPressesEndTheKeyTipsAtEveryLevel) {
    auto* const appButton = new RibbonDoubles::ZAreRavirUduvev(form_.get());
    appButton->SetParent(pager);
    TRect moving(0, 0, 800, 400);
    struct Case {
        const char* name;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"WM_SIZE", [this] { form_->SetBounds(0, 0, 780, 400); }},
        {"a press", [this] { form_->Perform(WM_LBUTTONDOWN, 0, MakeMousePos(700, 350)); }},
        {"a move", [&] { form_->Perform(WM_MOVING, 0, LPARAM(&moving)); }},
        {"SC_MINIMIZE", [this] { form_->Perform(WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
    };
    for (const Case& c : cases) {
        pager->SetActivePage(insert);
        pager->ShowTabShortCutHints();
        insert->ShowToolBarShortCutHints();
        appButton->received.clear();
        c.send();
        UiInput::ProcessEvents();
        EXPECT_FALSE(insert->ToolBarShortCutShowing()) << c.name;
        EXPECT_FALSE(pager->TabShortCutHintShowing()) << c.name;
        const RibbonDoubles::TReceived all{QStringLiteral("TBShowShortCutHint"), 0, 0};
        EXPECT_NE(std::ranges::find(appButton->received, all), appButton->received.end()) << c.name;
    }
}

TEST_F(PagerFormHook, ListeningChildrenHearTheFormMoveAndSize) {
    auto* const child = new RibbonDoubles::TRecordingRibbonChild(form_.get());
    child->SetParent(pager);
    form_->SetBounds(5, 0, 800, 400);
    EXPECT_EQ(child->calls, std::vector<String>{QStringLiteral("ParentFormChanged")})
        << "a move: WM_WINDOWPOSCHANGING";
    child->calls.clear();
    form_->SetBounds(5, 0, 790, 400);
    EXPECT_EQ(child->calls, std::vector<String>(2, QStringLiteral("ParentFormChanged")))
        << "a size: WM_WINDOWPOSCHANGING and WM_SIZE";
}

TEST_F(PagerFormHook, TheFormKeepsWorkingWheneverItsRibbonsGo) {
    const auto formStillWorks = [this](const char* Name) {
        FormHookLog().clear();
        form_->SetBounds(0, 0, 790, 400);
        form_->SetBounds(0, 0, 800, 400);
        Wheel(300, 60, -120);
        EXPECT_FALSE(FormHookLog().empty()) << Name;
    };
    // Freed before its window was made.
    auto* const unshown = new AdvToolBar::TAdvToolBarPager(form_.get());
    unshown->SetParent(form_.get());
    unshown->Update();
    EXPECT_TRUE(unshown->Subclassed());
    delete unshown;
    formStillWorks("freed before its window was made");

    // Freed after its window was made.
    ASSERT_TRUE(pager->HandleAllocated());
    delete pager;
    pager = nullptr;
    formStillWorks("freed after its window was made");

    // Freed while a second ribbon on the form watches it and added its own link after.
    AdvToolBar::TAdvToolBarPager* const first = NewPager();
    AdvToolBar::TAdvToolBarPager* const second = NewPager();
    second->SetAutoMDIButtons(true);
    NewPage(second, QStringLiteral("One"));
    NewPage(second, QStringLiteral("Two"));
    second->SetActivePageIndex(0);
    second->SetFocus();  // the edit would take the wheel turn itself
    delete first;
    formStillWorks("the first of two freed");
    EXPECT_EQ(second->ActivePageIndex(), 1) << "the second still turns its tabs";
    delete second;
    formStillWorks("the second freed too");
}

}  // namespace
