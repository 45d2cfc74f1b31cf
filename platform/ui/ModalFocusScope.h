// While a modal window is up, the program's other windows take no focus from the window manager.
// Qt hands the focus that a blocked window gets straight back to the modal window; a window
// manager whose Alt+Tab goes first to the window the user had before the dialog (icewm goes to
// the form the dialog blocks) then never leaves the program. Marked as taking no input, the
// blocked windows are passed over by Alt+Tab and get no focus from a click, and the modal window
// keeps the activation, as on the platform, where the windows a modal window blocks are
// disabled. They take the focus again before the modal window hides (Release), and once it has
// hidden the window the user had before it gets the activation back, as the platform gives it
// back to a modal window's owner: a window manager would pick by its own history, which can name
// another program the user visited while the dialog was up.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <vector>

class TModalFocusScope {
public:
    // Modal: the window that keeps the focus, and the windows that belong to it.
    explicit TModalFocusScope(const QWidget* Modal);
    // Before the modal window hides: the blocked windows take the focus again.
    void Release();
    // Once it has hidden: the window active before it gets the activation back if the modal
    // window had it.
    ~TModalFocusScope();
    TModalFocusScope(const TModalFocusScope&) = delete;
    TModalFocusScope& operator=(const TModalFocusScope&) = delete;

private:
    struct Blocked {
        QPointer<QWidget> window;
        // Its address, to forget it once freed.
        const QWidget* address;
    };
    const QWidget* modal_;
    QPointer<QWidget> activeBefore_;
    bool modalWasActive_ = false;
    std::vector<Blocked> blocked_;
};
