#include "comms/ChainWatch.h"

#include "comms/ChainRun.h"
#include "comms/LinkState.h"

namespace {

TTimer& WatchTimer(TQV61umM& Form) {
    return LinkTimer(Link(Form).ChainWatch, kChainAnswerWaitMs,
                     [&Form] { StopPageChain(Form, kNoAnswerText); });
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
