#include "platform/ui/ServerFocusFollowUp.h"

#include "platform/ui/ServerFocus.h"
#include "platform/ui/Timer.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>
#include <utility>

namespace {

// Long enough for a window manager on a loaded desktop to have settled the focus; a follow-up
// while its own change is still on the way only repeats what it does.
constexpr std::uint32_t kFollowUpMilliseconds = 250;

class FocusFollowUp : public QObject {
public:
    FocusFollowUp(QWidget* Window, std::function<bool()> StillWanted)
        : QObject(Window),
          window_(Window),
          stillWanted_(std::move(StillWanted)),
          timer_(std::make_unique<TTimer>(nullptr)) {
        timer_->SetInterval(kFollowUpMilliseconds);
        timer_->OnTimer = [this](TObject*) { Check(); };
    }

private:
    void Check() {
        timer_->SetEnabled(false);
        if (window_->isVisible() && stillWanted_() &&
            !HasFocusOnTheServer(window_).value_or(true)) {
            switch (ActiveByTheWindowManager(window_).value_or(
                TActiveByTheWindowManager::AnotherProgram)) {
                case TActiveByTheWindowManager::TheWindow:
                    if (SetFocusOnTheServer(window_)) {
                        break;
                    }
                    [[fallthrough]];  // no server to set it on: asking is all there is
                case TActiveByTheWindowManager::NoneOrOurs:
                    window_->activateWindow();
                    break;
                case TActiveByTheWindowManager::AnotherProgram:
                    break;
            }
        }
        deleteLater();
    }

    QWidget* window_;  // the parent: the follow-up ends with it
    std::function<bool()> stillWanted_;
    std::unique_ptr<TTimer> timer_;
};

QPointer<FocusFollowUp>& PendingFollowUp() {
    static QPointer<FocusFollowUp> followUp;
    return followUp;
}

}  // namespace

void FollowUpTheActivationRequest(QWidget* Window, std::function<bool()> StillWanted) {
    delete PendingFollowUp().data();
    PendingFollowUp() = new FocusFollowUp(Window, std::move(StillWanted));  // owned by Window
}
