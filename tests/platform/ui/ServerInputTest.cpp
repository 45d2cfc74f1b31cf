// What the X server's own order of events does to forms and controls, with no window manager
// to help: a popup that hides gives the keyboard focus back to the form it was opened from, and
// a control left by the pointer hears of it with the cursor position where the pointer went.
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MouseInput.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/XServerInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class TOpenedPopup : public TCustomForm {
public:
    explicit TOpenedPopup(TComponent* AOwner) : TCustomForm(AOwner, 0) { SetBorderStyle(bsNone); }
    bool HidesWithOpener() const override { return true; }
};

TEST(ServerInputTest, AHiddenPopupGivesTheFocusBackToItsForm) {
    const XServerInput server;
    QV_REQUIRE_X_SERVER(server);
    const auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(100, 100, 320, 200);
    auto* const popup = new TOpenedPopup(form.get());
    popup->SetBounds(150, 150, 100, 60);
    // The windows ask for the focus themselves, as they do in the program.
    UiInput::ShowForm(form.get());
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return XServerInput::HasFocus(form->Widget()); }));
    popup->Show();
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return XServerInput::HasFocus(popup->Widget()); }));
    popup->Hide();
    // Both together: a window manager's own focus fallback for the unmapped popup may pass the
    // focus through a window of its own on the way back to the form.
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        return XServerInput::HasFocus(form->Widget()) && form->Active();
    })) << "the keyboard focus went nowhere, or the form did not hear it came back";
}

// Notes where the cursor is, as its leave handler sees it.
class TLeaveRecorder : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::optional<TPoint> cursorAtLeave;

protected:
    void WndProc(TMessage& Message) override {
        if (Message.Msg == CM_MOUSELEAVE) {
            cursorAtLeave = MouseInput::CursorPos();
        }
        TCustomControl::WndProc(Message);
    }
};

TEST(ServerInputTest, ALeaveHandlerSeesTheCursorWhereThePointerWent) {
    const XServerInput server;
    QV_REQUIRE_X_SERVER(server);
    const auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsNone);
    form->SetBounds(100, 100, 300, 200);
    auto* const control = new TLeaveRecorder(form.get());
    control->SetParent(form.get());
    control->SetBounds(0, 0, 300, 200);
    UiInput::ShowForm(form.get());
    ASSERT_TRUE(server.Focus(form->Widget()));
    const TPoint inside = control->ClientToScreen(TPoint(150, 100));
    ASSERT_TRUE(server.MovePointer(QPoint(inside.X, inside.Y),
                                   [] { return MouseInput::MouseControl() != nullptr; }));
    ASSERT_EQ(MouseInput::MouseControl(), control);
    const QPoint away(700, 600);
    ASSERT_TRUE(server.MovePointer(away, [control] { return control->cursorAtLeave.has_value(); }));
    EXPECT_EQ(*control->cursorAtLeave, TPoint(away.x(), away.y()));
}

}  // namespace
