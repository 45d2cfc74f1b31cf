#include "office/toolbar/ActivationWordWatch.h"

#include "platform/core/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ServerFocus.h"
#include "platform/ui/Timer.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>

namespace {

// How long a popup waits for the window system's late word on itself.
constexpr std::uint64_t kLateWordWaitMs = 500;

// Hears the window system activate a window (its Qt activation events).
class WindowActivationReports final : public QObject {
public:
    WindowActivationReports(QObject* Parent, std::function<void()> Reported)
        : QObject(Parent), reported_(std::move(Reported)) {}

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::WindowActivate) {
            reported_();
        }
        return false;
    }

private:
    std::function<void()> reported_;
};

}  // namespace

TActivationWordWatch::TActivationWordWatch(TCustomForm& Popup) : popup_(Popup) {}

TActivationWordWatch::~TActivationWordWatch() {
    QObject::disconnect(focusReports_);
    delete openerReports_;
}

void TActivationWordWatch::WindowMade() {
    QWidget* const window = popup_.Widget();
    QObject::disconnect(focusReports_);
    focusReports_ =
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, window,
                         [this, window](const QWindow* Window) {
                             if (Window != nullptr && Window == window->windowHandle()) {
                                 activatedBySystem_ = true;
                             }
                         });
}

void TActivationWordWatch::Shown() {
    activatedBySystem_ = false;
    openerReported_ = false;
    waitingSince_.reset();
    delete openerReports_;
    openerReports_ = new WindowActivationReports(
        popup_.Widget(), [this] { openerReported_ = openerReported_ || !activatedBySystem_; });
    for (TCustomForm* opener = popup_.OpenerForm(); opener != nullptr;
         opener = opener->OpenerForm()) {
        if (opener->HandleAllocated()) {
            opener->Widget()->installEventFilter(openerReports_);
        }
    }
}

void TActivationWordWatch::Heard(const TMessage& Message, TTimer& HideTimer,
                                 const TReactions& Reactions) {
    if (Message.Msg == WM_ACTIVATE) {
        waitingSince_.reset();
        if ((Message.WParam & 0xFFFF) != WA_INACTIVE) {
            HideTimer.SetEnabled(false);
            Reactions.activated();
        } else if (popup_.Visible() && Reactions.hidesOnDeactivation()) {
            HideTimer.SetEnabled(true);
        }
    } else if (Message.Msg == WM_ACTIVATEAPP) {
        // The program lost the activation to another: the popup goes, whichever of the
        // program's windows the window system last reported active.
        if (Message.WParam == 0 && popup_.Visible() && Reactions.hidesOnProgramLoss()) {
            HideTimer.SetEnabled(true);
        }
    }
}

bool TActivationWordWatch::TickHides(TTimer& HideTimer, const std::function<bool()>& HideAllowed) {
    const TCustomForm* const active = Screen->ActiveForm();
    if (!activatedBySystem_ && openerReported_ && active != nullptr && popup_.OpenedFrom(*active)) {
        // The window system's report of a window the popup was opened from came before its
        // word on the popup itself: the popup waits for that word, or for another window to
        // take over, but not for ever (the user may have clicked that window itself meanwhile).
        const std::uint64_t now = GetTickCount();
        if (!waitingSince_) {
            waitingSince_ = now;
        }
        if (now - *waitingSince_ < kLateWordWaitMs) {
            return false;
        }
    }
    waitingSince_.reset();
    if (!HideAllowed()) {
        return false;
    }
    // The window system can report a row of activations twice over: a deactivation while it
    // still has the popup active is one of its older reports catching up.
    if (HasFocusOnTheServer(popup_.Widget()).value_or(false)) {
        KeepActive(HideTimer);
        return false;
    }
    // A window manager whose focus follows the pointer leaves the focus on no window while the
    // pointer is on a window that takes none (a drop-down): no other program took the activation.
    // The program's activation watch follows the focus from there and reports the loss once the
    // user turns away, which hides the popup then.
    if (FocusPlaceOnTheServer() == TFocusPlace::NowhereUnderTheProgramsPointer) {
        KeepActive(HideTimer);
        return false;
    }
    return true;
}

void TActivationWordWatch::KeepActive(TTimer& HideTimer) {
    HideTimer.SetEnabled(false);
    popup_.WindowActivated();
}
