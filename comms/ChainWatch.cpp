/*
 * Keeps two timers per form, one for the page chain and one for the SD-card download. Both are
 * made on first use, even by a stop, and their ticks hold the form by reference, so they must not
 * outlive it.
 */
#include "comms/ChainWatch.h"

#include "comms/ChainRun.h"
#include "comms/LinkState.h"
#include "comms/SdLogDownload.h"

namespace {

TTimer& ChainWatch(TQV61umM& Form) {
    return LinkTimer(Link(Form).ChainWatch, kChainAnswerWaitMs,
                     [&Form] { StopPageChain(Form, kNoAnswerText); });
}

TTimer& DownloadWatch(TQV61umM& Form) {
    return LinkTimer(Link(Form).DownloadWatch, kChainAnswerWaitMs,
                     [&Form] { StopSdDownload(Form, kNoAnswerText); });
}

// Off and then on, so that a running count begins again from the full wait.
void Restart(TTimer& Watch) {
    Watch.SetEnabled(false);
    Watch.SetEnabled(true);
}

}  // namespace

void RestartChainWatch(TQV61umM& Form) {
    Restart(ChainWatch(Form));
}

void StopChainWatch(TQV61umM& Form) {
    ChainWatch(Form).SetEnabled(false);
}

void RestartDownloadWatch(TQV61umM& Form) {
    Restart(DownloadWatch(Form));
}

void StopDownloadWatch(TQV61umM& Form) {
    DownloadWatch(Form).SetEnabled(false);
}
