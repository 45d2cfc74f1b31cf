// While a modal window is up and the program has the focus, the program's other windows take no
// focus from the window manager and skip its pager. Qt hands the focus that a blocked window gets
// straight back to the modal window; a window manager whose Alt+Tab goes first to the window the
// user had before the dialog (icewm and metacity go to the form the dialog blocks, xfwm4 too unless
// the form skips the pager) then never leaves the program. So marked, the blocked windows are
// passed over by Alt+Tab and get no focus from a click, and the modal window keeps the
// activation, as on the platform, where the windows a modal window blocks are disabled; Qt, which
// would focus a clicked window itself, does not see those clicks (TBlockedWindowClicks). A click
// on a blocked window brings the modal window to the front with the activation, as the platform
// does: a window manager may raise the clicked window though it takes no focus. A blocked window
// shown again is marked again (a form's show tells the window manager it takes the focus), and
// while the program hides the modal window the blocked windows are as they were, open to clicks.
// While another program has the focus they take it again, so that a switcher that lists only
// windows that take the focus (metacity lists the dialog as skipping its taskbar) has a window of
// the program to come back to; the focus it gives one goes on to the modal window.
// KWin minimises only windows that take the focus, and itself hands the activation of a blocked
// window on to the modal window: under KWin the blocked windows keep WM_TAKE_FOCUS, by which KWin
// asks the program for the focus (Qt gives it to the modal window), so the user can minimise them,
// and skip KWin's own switcher, which lists any window that takes the focus. A window manager that
// names neither that state nor the pager's (awesome) keeps a window out of its Alt+Tab only by its
// taking no focus, and brings a minimised window back from its task list only where it takes
// the focus: there a blocked window takes it by WM_TAKE_FOCUS while it is minimised.
// They take the focus again before the modal window hides (Release), and once it has hidden the
// window the user had before it gets the activation back, as the platform gives it back to a
// modal window's owner: a window manager would pick by its own history, which can name another
// program the user visited while the dialog was up.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class ProgramFocusWatch;
class ShowWatch;
class TBlockedWindowClicks;

class TModalFocusScope {
public:
    // Modal: the window that keeps the focus, and the windows that belong to it.
    explicit TModalFocusScope(QWidget* Modal);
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
        // It skipped the pager before: it keeps doing so.
        bool skippedPager;
        // Shown again, not yet on the screen.
        bool shownAgain = false;
    };
    // Whether the blocked windows take the focus: while the program has it and the modal window
    // is shown, they do not.
    void FollowTheFocus();
    void LetBlockedTakeFocus(bool Take);
    static void Mark(const Blocked& Window, bool TakeFocus);
    // A press on a top-level window: brings the modal window forward when it is a blocked one;
    // whether the press is kept from Qt.
    bool Pressed(const QWidget* Window) const;

    QWidget* modal_;
    QPointer<QWidget> activeBefore_;
    bool modalWasActive_ = false;
    std::vector<Blocked> blocked_;
    bool blockedTakeFocus_ = true;
    std::unique_ptr<ProgramFocusWatch> focusWatch_;
    std::unique_ptr<ShowWatch> showWatch_;
    std::unique_ptr<TBlockedWindowClicks> clicks_;
};
