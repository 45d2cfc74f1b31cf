#include "platform/ui/ApplicationActivation.h"

#include "platform/ui/ServerFocus.h"
#include "platform/ui/Timer.h"

#include <QtGui/QGuiApplication>

#include <memory>
#include <utility>
#include <vector>

namespace {

// How often a held loss asks where the window system's focus went from no window; the program
// hears nothing of the focus until it comes back to one of its windows.
constexpr int kFocusFollowMs = 100;

class ProgramActivation {
public:
    explicit ProgramActivation(QGuiApplication& Application)
        : reported_(Application.applicationState() == Qt::ApplicationActive),
          follower_(std::make_unique<TTimer>(nullptr)) {
        follower_->SetEnabled(false);
        follower_->SetInterval(kFocusFollowMs);
        follower_->OnTimer = [this](TObject*) { FollowTick(); };
        QObject::connect(
            &Application, &QGuiApplication::applicationStateChanged, &Application,
            [this](Qt::ApplicationState State) { StateChanged(State == Qt::ApplicationActive); });
    }

    void Add(std::function<void(bool Active)> Handler) { handlers_.push_back(std::move(Handler)); }

private:
    void StateChanged(bool Active) {
        follower_->SetEnabled(false);
        if (!Active && reported_ &&
            FocusPlaceOnTheServer() == TFocusPlace::NowhereUnderTheProgramsPointer) {
            follower_->SetEnabled(true);
            return;
        }
        Report(Active);
    }

    void FollowTick() {
        // Back in the program, the window system reports the activation itself.
        if (FocusPlaceOnTheServer().value_or(TFocusPlace::Elsewhere) == TFocusPlace::Elsewhere) {
            follower_->SetEnabled(false);
            Report(false);
        }
    }

    void Report(bool Active) {
        if (Active == reported_) {
            return;
        }
        reported_ = Active;
        // A copy: a handler may add another.
        const std::vector<std::function<void(bool)>> handlers = handlers_;
        for (const auto& handler : handlers) {
            handler(Active);
        }
    }

    bool reported_;
    std::vector<std::function<void(bool)>> handlers_;
    std::unique_ptr<TTimer> follower_;
};

}  // namespace

bool WatchApplicationActivation(std::function<void(bool Active)> Handler) {
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return false;
    }
    // Lives as long as the process: the application's reports can come until the very end.
    static ProgramActivation* const activation = new ProgramActivation(*application);
    activation->Add(std::move(Handler));
    return true;
}
