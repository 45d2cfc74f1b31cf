#include "platform/ui/ModalFocusScope.h"

#include "platform/ui/ServerFocus.h"
#include "platform/ui/XTopLevelProperties.h"

#include <QtWidgets/QApplication>

#include <set>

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

void LetTakeFocus(const QWidget* Window, bool Take) {
    WriteAcceptsInput(Window, Take);
    WriteTakesFocus(Window, Take);
}

}  // namespace

TModalFocusScope::TModalFocusScope(const QWidget* Modal)
    : modal_(Modal), activeBefore_(QApplication::activeWindow()) {
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        if (TakesFocus(window) && !BelongsTo(window, Modal) &&
            BlockedWindows().insert(window).second) {
            LetTakeFocus(window, false);
            blocked_.push_back({window, window});
        }
    }
}

void TModalFocusScope::Release() {
    // The server's word too: the report of the focus the user just gave the modal window may
    // still be on its way.
    modalWasActive_ = modalWasActive_ || QApplication::activeWindow() == modal_ ||
                      HasFocusOnTheServer(modal_).value_or(false);
    for (const Blocked& blocked : blocked_) {
        BlockedWindows().erase(blocked.address);
        if (blocked.window != nullptr) {
            LetTakeFocus(blocked.window, true);
        }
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
