// A drop-down menu runs its own message loop inside the button's mouse press; what runs there
// (a timer, a chosen item's click) may free the toolbar with the button, and the press must
// end without touching either.
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Timer.h"
#include "tests/kit/FakeClock.h"
#include "tests/office/toolbar/ToolBarButtonTestKit.h"

#include <gtest/gtest.h>

namespace {

using ButtonMenuDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

class ToolBarButtonDropDown : public ToolBarButtonForm {
protected:
    void SetUp() override {
        ToolBarButtonForm::SetUp();
        UiInput::ShowForm(form_.get());
    }
    AdvToolBar::TAdvToolBarButton* AddDropDownButton(TAdvPopupMenu* Menu) {
        AdvToolBar::TAdvToolBarButton* const button = AddButton();
        button->SetDropDownButton(true);
        button->SetDropDownSplit(false);
        button->SetDropDownMenu(Menu);
        return button;
    }
    // The release goes to the form: the button may be gone by then.
    void PressAndRelease(AdvToolBar::TAdvToolBarButton* Button) {
        const TPoint at = form_->ScreenToClient(Button->ClientToScreen(TPoint(5, 5)));
        UiInput::MousePress(Button, mbLeft, 5, 5);
        UiInput::MouseRelease(form_.get(), mbLeft, at.X, at.Y);
        UiInput::ProcessEvents();
    }
};

TEST_F(ToolBarButtonDropDown, TimerFreeingTheToolBarWhileTheMenuIsOpen) {
    FakeClock clock;
    auto* const menu = new TRecordingDropDownMenu(form_.get());
    AdvToolBar::TAdvToolBarButton* const button = AddDropDownButton(menu);
    auto* const timer = new TTimer(form_.get());
    timer->SetInterval(50);
    timer->OnTimer = [this, timer](TObject*) {
        timer->SetEnabled(false);
        delete toolBar_;
        toolBar_ = nullptr;
    };
    menu->whileOpen = [&clock] { clock.Advance(100); };
    PressAndRelease(button);
    EXPECT_EQ(toolBar_, nullptr);
    EXPECT_EQ(menu->popups, 1);
}

TEST_F(ToolBarButtonDropDown, ChosenItemFreeingTheToolBar) {
    auto* const menu = new TAdvPopupMenu(form_.get());
    auto* const item = new TMenuItem(menu);
    item->SetCaption(QStringLiteral("Close toolbar"));
    item->OnClick = [this](TObject*) {
        delete toolBar_;
        toolBar_ = nullptr;
    };
    menu->Items()->Add(item);
    AdvToolBar::TAdvToolBarButton* const button = AddDropDownButton(menu);
    bool opened = false;
    const ButtonMenuDriverScope driver([&opened](TMenuLoop& Loop) {
        opened = true;
        const TRect first = Loop.Window(0)->ItemRect(0);
        UiInput::Click(Loop.Window(0), first.Left + 20, first.Top + 5);
    });
    PressAndRelease(button);
    EXPECT_TRUE(opened);
    EXPECT_EQ(toolBar_, nullptr);
}

}  // namespace
