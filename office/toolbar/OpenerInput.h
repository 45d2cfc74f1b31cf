// The input a drop-down gets while the window system keeps the focus on the form it was opened
// from: the drop-down is the program's active form, but the keys arrive at the form's window.
// They go on to the drop-down's focused control; a press on the form gives the form the
// activation back, as the window system would if it had moved the focus; the window system
// moving its focus to the form (a late word on the form as it was shown, a drop-down opened from
// this one gone) leaves the drop-down active.
#pragma once

#include <QtCore/QObject>

class QWidget;
class TCustomForm;

class TOpenerInput final : public QObject {
public:
    // Hears the whole application's input until it is freed.
    explicit TOpenerInput(TCustomForm& DropDown);

    // The drop-down was activated again by the program: when the window system's focus is left
    // in a window that went (a drop-down opened from this one), it goes back to the form's
    // window, FormWindow, where the keys come through.
    void AskFocusBack(QWidget* FormWindow);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The form the drop-down was opened from (or one further out) whose window is Window.
    TCustomForm* OpenerWithWindow(const QWidget* Window) const;

    TCustomForm& dropDown_;
    // The window system has just moved its focus to the form while the drop-down is active.
    bool focusArrived_ = false;
};
