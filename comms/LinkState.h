// The protocol state of the device link, kept in the main form's attachment so that it lives
// as long as the form and no longer: the variables the reply-line dispatcher and the protocols
// share, the tick of the last write to the port, and the chain's no-answer timer.
#pragma once

#include "comms/SdLogFile.h"
#include "platform/core/Clock.h"
#include "platform/core/String.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>

class TQV61umM;

struct LinkState {
    bool SMSBodyFollows = false;
    String SMSSenderNumber;
    std::int32_t PollMissCount = 0;
    TDateTime SDLogDate = 0;
    TDateTime SDLogEndDate = 0;
    std::int32_t SDLogLineCount = 0;
    SdLogFile SDLogFile;
    int PendingSMSCode = 0;

    // GetTickCount of the last write to the port; 0 before the first.
    std::uint64_t LastWriteTick = 0;

    // Ends a chain that gets no answer (ChainWatch); made on first use.
    std::unique_ptr<TTimer> ChainWatch;
    // Waits for the port's quiet before the modem's escape (ModemCommands); made on first use.
    std::unique_ptr<TTimer> EscapeWait;
};

LinkState& Link(TQV61umM& Form);

// The link's own timer in Slot (no component of the form), made stopped on first use with
// Interval and Tick.
TTimer& LinkTimer(std::unique_ptr<TTimer>& Slot, std::uint32_t Interval,
                  const std::function<void()>& Tick);
