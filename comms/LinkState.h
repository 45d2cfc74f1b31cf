// The protocol state of the device link, kept in the main form's attachment so that it lives
// as long as the form and no longer: the variables the reply-line dispatcher and the protocols
// share, the cable chain that runs, the tick of the last write to the port, and the no-answer
// timers of the chain and the SD-card download.
#pragma once

#include "comms/SdLogFile.h"
#include "device/ConfigPage.h"
#include "platform/core/Clock.h"
#include "platform/core/String.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

class TQV61umM;

enum class PageChainKind { None, Read, Write };

// The cable chain that runs, and the pages it has moved so far.
struct PageChainRun {
    PageChainKind kind = PageChainKind::None;
    // A read's pages by address, kept aside until the last one has come.
    std::map<int, ConfigPage> received;
    // The pages of a write that the controller has acknowledged.
    std::set<int> acknowledged;

    int PagesMoved() const {
        return int(kind == PageChainKind::Read ? received.size() : acknowledged.size());
    }
};

struct LinkState {
    bool SMSBodyFollows = false;
    String SMSSenderNumber;
    std::int32_t PollMissCount = 0;
    TDateTime SDLogDate = 0;
    TDateTime SDLogEndDate = 0;
    std::int32_t SDLogLineCount = 0;
    SdLogFile SDLogFile;
    int PendingSMSCode = 0;
    PageChainRun Chain;

    // GetTickCount of the last write to the port; 0 before the first.
    std::uint64_t LastWriteTick = 0;

    // End a chain and an SD-card download that get no answer (ChainWatch); made on first use.
    std::unique_ptr<TTimer> ChainWatch;
    std::unique_ptr<TTimer> DownloadWatch;
    // Waits for the port's quiet before the modem's escape (ModemCommands); made on first use.
    std::unique_ptr<TTimer> EscapeWait;
};

LinkState& Link(TQV61umM& Form);

// Whether a cable chain, a file load or a configuration SMS may start: not while a chain runs,
// whose answers would mix with theirs in the window or on the controller.
bool ChainMayStart(const LinkState& State);

// The link's own timer in Slot (no component of the form), made stopped on first use with
// Interval and Tick.
TTimer& LinkTimer(std::unique_ptr<TTimer>& Slot, std::uint32_t Interval,
                  const std::function<void()>& Tick);
