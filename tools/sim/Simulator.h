// The controller simulator at work: a pseudo-terminal whose slave side is the port the tool
// opens, and a thread that answers on the master side as the controller on a cable or as a GSM
// modem in front of it, through the fault switches. Timing rules (the escape guard time) follow
// the platform clock, so a test's fake clock drives them.
#pragma once

#include "platform/core/Clock.h"
#include "tools/sim/FaultPlan.h"
#include "tools/sim/PageImage.h"
#include "tools/sim/PseudoTerminal.h"
#include "tools/sim/UniqueFd.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

enum class SimMode { Cable, Modem };

struct SimulatorSettings {
    SimMode mode = SimMode::Cable;
    FaultPlan faults;
    std::uint64_t seed = 1;
    std::ostream* log = nullptr;  // every line in and out, when set
    std::uint64_t guardMs = 1000;
};

class Simulator final : private ClockObserver {
public:
    // Opens the pseudo-terminal and starts serving; raises EPseudoTerminalError when the
    // pseudo-terminal cannot be had.
    Simulator(PageImage image, const SimulatorSettings& settings);
    ~Simulator() override;
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    const std::string& SlavePath() const;
    int SlaveFd() const;

    // Bytes received from the port and handled so far.
    std::uint64_t BytesHandled() const { return bytesHandled_.load(); }
    // Writes made to the port so far (a split line takes several).
    std::uint64_t WritesMade() const;
    bool HungUp() const;
    // A copy of the controller's configuration as it is now.
    PageImage Image() const;

private:
    struct Parts;

    std::optional<std::uint64_t> NextDeadline() const override;
    void TimeReached(std::uint64_t tick) override;
    // What the serving thread waits for next: the line's readiness, a time, or neither
    // because the line is to be hung up now.
    struct NextWait {
        short lineEvents = 0;
        std::optional<std::chrono::nanoseconds> timeout;
        bool hangUpNow = false;
    };

    // Under the lock, without waiting: sends what the line takes now and plans the wait.
    NextWait SendAndPlan(bool reading);
    void Serve();

    PseudoTerminal pty_;
    std::unique_ptr<Parts> parts_;
    mutable std::mutex mutex_;
    std::atomic<std::uint64_t> bytesHandled_{0};
    std::atomic<bool> stopping_{false};
    UniqueFd wake_;  // wakes the serving thread: stop, hang-up, bytes waiting for the line
    std::thread thread_;
};
