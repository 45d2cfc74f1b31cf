#include "comms/ChainWatch.h"

#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"

namespace {

TTimer& WatchTimer(TQV61umM& Form) {
    std::unique_ptr<TTimer>& timer = Link(Form).ChainWatch;
    if (!timer) {
        timer = std::make_unique<TTimer>(nullptr);
        timer->SetEnabled(false);
        timer->SetInterval(kChainAnswerWaitMs);
        timer->OnTimer = [&Form](TObject*) {
            StopChainWatch(Form);
            SetChainProgressVisible(Form, false);
            ShowLinkStatus(Form, kNoAnswerText);
        };
    }
    return *timer;
}

}  // namespace

void RestartChainWatch(TQV61umM& Form) {
    TTimer& timer = WatchTimer(Form);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
}

void StopChainWatch(TQV61umM& Form) {
    WatchTimer(Form).SetEnabled(false);
}
