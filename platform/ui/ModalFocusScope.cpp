#include "platform/ui/ModalFocusScope.h"

#include "platform/ui/BlockedWindowClicks.h"
#include "platform/ui/ServerFocus.h"
#include "platform/ui/XTopLevelProperties.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>

// Calls Changed whenever the keyboard focus on the X server enters or leaves one of the program's
// windows. Qt reports a loss of the focus only once no window of the program took it within a
// while; the switcher of a window manager reads the windows' hints at once.
class ProgramFocusWatch final : public QAbstractNativeEventFilter {
public:
    explicit ProgramFocusWatch(std::function<void()> Changed) : changed_(std::move(Changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ProgramFocusWatch(const ProgramFocusWatch&) = delete;
    ProgramFocusWatch& operator=(const ProgramFocusWatch&) = delete;
    // The base class takes the filter off the application.
    ~ProgramFocusWatch() override = default;

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override {
        if (EventType != "xcb_generic_event_t") {
            return false;
        }
        constexpr std::uint8_t kSentByAClient = 0x80;
        const auto type =
            static_cast<xcb_generic_event_t*>(Message)->response_type & ~kSentByAClient;
        if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
            changed_();
        }
        return false;
    }

private:
    std::function<void()> changed_;
};

// Calls Changed with the window when one of the widgets it watches is shown, hidden, minimised
// or brought back, or one of the native windows is exposed.
class ShowWatch final : public QObject {
public:
    explicit ShowWatch(std::function<void(const QObject*, QEvent::Type)> Changed)
        : changed_(std::move(Changed)) {}

    void Watch(QObject* Window) { Window->installEventFilter(this); }

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type type = Event->type();
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Expose ||
            type == QEvent::WindowStateChange) {
            changed_(Watched, type);
        }
        return false;
    }

private:
    std::function<void(const QObject*, QEvent::Type)> changed_;
};

namespace {

// The windows some scope blocks: a modal window opened from another one leaves the windows the
// first one blocks to it.
std::set<const QWidget*>& BlockedWindows() {
    static std::set<const QWidget*> windows;
    return windows;
}

bool BelongsTo(const QWidget* Window, const QWidget* Modal) {
    for (const QWidget* at = Window; at != nullptr; at = at->parentWidget()) {
        if (at == Modal) {
            return true;
        }
    }
    return false;
}

// A window the window manager may focus now: shown, and neither a hint nor a menu nor a window
// that never takes the focus.
bool TakesFocus(const QWidget* Window) {
    const Qt::WindowType type = Window->windowType();
    return Window->isVisible() && Window->internalWinId() != 0 && type != Qt::ToolTip &&
           type != Qt::Popup && !Window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

}  // namespace

TModalFocusScope::TModalFocusScope(QWidget* Modal)
    : modal_(Modal), activeBefore_(QApplication::activeWindow()) {
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        if (TakesFocus(window) && !BelongsTo(window, Modal) &&
            BlockedWindows().insert(window).second) {
            blocked_.push_back({window, window, SkipsPager(window)});
        }
    }
    if (blocked_.empty()) {
        return;
    }
    FollowTheFocus();
    focusWatch_ = std::make_unique<ProgramFocusWatch>([this] { FollowTheFocus(); });
    showWatch_ = std::make_unique<ShowWatch>([this](const QObject* Window, QEvent::Type Change) {
        if (Window == modal_) {
            FollowTheFocus();
            return;
        }
        for (Blocked& blocked : blocked_) {
            if (blocked.window == nullptr) {
                continue;
            }
            const QWindow* const handle = blocked.window->windowHandle();
            if (Change == QEvent::WindowStateChange && blocked.address == Window) {
                // Minimised or back: see Mark.
                Mark(blocked, blockedTakeFocus_);
            } else if (Change == QEvent::Show && blocked.address == Window) {
                // A form's show has just told the window manager that it takes the focus.
                Mark(blocked, blockedTakeFocus_);
                blocked.shownAgain = true;
            } else if (Change == QEvent::Expose && handle == Window && blocked.shownAgain &&
                       handle->isExposed()) {
                // Mapped again: a window manager that still withdrew the window as the show
                // wrote its state dropped the state with the window.
                blocked.shownAgain = false;
                Mark(blocked, blockedTakeFocus_);
            }
        }
    });
    showWatch_->Watch(modal_);
    for (const Blocked& blocked : blocked_) {
        showWatch_->Watch(blocked.window);
        showWatch_->Watch(blocked.window->windowHandle());
    }
    clicks_ = std::make_unique<TBlockedWindowClicks>(
        [this](const QWidget* Window) { return Pressed(Window); });
}

void TModalFocusScope::FollowTheFocus() {
    // Without a window system to ask, the program is taken to have the focus it shows the modal
    // window with.
    LetBlockedTakeFocus(!modal_->isVisible() || !ProgramHasFocusOnTheServer().value_or(true));
}

void TModalFocusScope::LetBlockedTakeFocus(bool Take) {
    if (Take == blockedTakeFocus_) {
        return;
    }
    blockedTakeFocus_ = Take;
    for (const Blocked& blocked : blocked_) {
        Mark(blocked, Take);
    }
}

void TModalFocusScope::Mark(const Blocked& Window, bool TakeFocus) {
    if (Window.window == nullptr) {
        return;
    }
    // A window manager with a switcher state of its own (KWin) minimises only windows that take
    // the focus: there a blocked window keeps WM_TAKE_FOCUS, by which the window manager asks the
    // program for the focus rather than setting it, and Qt answers with the modal window; the
    // switcher state keeps it out of Alt+Tab.
    const bool switcherState =
        WindowManagerSupports(Window.window, "_KDE_NET_WM_STATE_SKIP_SWITCHER");
    // A window manager that names no state to keep a window out of Alt+Tab, neither that one nor
    // the pager's (awesome), can be told so only by the window taking no focus; it too brings a
    // minimised window back from its task list only where it takes the focus, and its Alt+Tab
    // goes among the windows on the screen. There a minimised blocked window takes it by
    // WM_TAKE_FOCUS alone, answered with the modal window as above.
    const bool restoredThroughTheFocus =
        !switcherState && Window.window->isMinimized() &&
        !WindowManagerSupports(Window.window, "_NET_WM_STATE_SKIP_PAGER");
    WriteAcceptsInput(Window.window, TakeFocus);
    WriteTakesFocus(Window.window, TakeFocus || switcherState || restoredThroughTheFocus);
    if (Window.skippedPager) {
        return;
    }
    if (switcherState) {
        WriteSkipPagerAndSwitcher(Window.window, !TakeFocus);
    } else {
        WriteSkipPager(Window.window, !TakeFocus);
    }
}

bool TModalFocusScope::Pressed(const QWidget* Window) const {
    const bool blocked =
        modal_->isVisible() && std::any_of(blocked_.begin(), blocked_.end(),
                                           [&](const Blocked& b) { return b.window == Window; });
    if (!blocked) {
        return false;
    }
    // The modal window in front: one opened from this one, which blocks it in turn, when there is.
    const QWidget* const inFront = QApplication::activeModalWidget();
    BringForwardForTheUser(inFront != nullptr ? inFront : modal_);
    return !blockedTakeFocus_;
}

void TModalFocusScope::Release() {
    focusWatch_.reset();
    showWatch_.reset();
    clicks_.reset();
    // The server's word too: the report of the focus the user just gave the modal window may
    // still be on its way.
    modalWasActive_ = modalWasActive_ || QApplication::activeWindow() == modal_ ||
                      HasFocusOnTheServer(modal_).value_or(false);
    LetBlockedTakeFocus(true);
    for (const Blocked& blocked : blocked_) {
        BlockedWindows().erase(blocked.address);
    }
    blocked_.clear();
}

TModalFocusScope::~TModalFocusScope() {
    Release();
    // The user's close gives the activation back: a window manager may have given it to
    // another program as the modal window hid.
    if (modalWasActive_ && activeBefore_ != nullptr && activeBefore_ != modal_ &&
        activeBefore_->isVisible()) {
        AskActivationForTheUser(activeBefore_);
    }
}
