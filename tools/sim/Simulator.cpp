#include "tools/sim/Simulator.h"

#include "tools/sim/CableFrontEnd.h"
#include "tools/sim/Controller.h"
#include "tools/sim/FaultyWriter.h"
#include "tools/sim/ModemFrontEnd.h"
#include "tools/sim/PortSink.h"
#include "tools/sim/TrafficLog.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>

namespace {

// While an escape is pending, the serving thread looks at the clock this often.
constexpr std::chrono::milliseconds kDeadlinePoll(20);
// Closing the master discards what the other side has not read yet, so a hang-up waits (up to
// a limit) until the lines sent before it have been read, as a modem drops the carrier only
// after its last bytes went out. Written bytes reach the slave's queue a moment after the
// write, so the queue must stay empty for a while before it counts as read.
constexpr auto kHangUpDrainLimit = std::chrono::seconds(2);
constexpr auto kHangUpQuietTime = std::chrono::milliseconds(50);
constexpr auto kHangUpDrainStep = std::chrono::milliseconds(2);

void Wake(int eventFd) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(eventFd, &one, sizeof one);
}

// Gives up at once when the simulator is to stop.
void WaitUntilRead(int slaveFd, const std::atomic<bool>& stopping) {
    using SteadyClock = std::chrono::steady_clock;
    const auto limit = SteadyClock::now() + kHangUpDrainLimit;
    auto emptySince = SteadyClock::now();
    for (auto now = emptySince; now < limit && !stopping; now = SteadyClock::now()) {
        int unread = 0;
        if (::ioctl(slaveFd, FIONREAD, &unread) != 0) {
            return;
        }
        if (unread > 0) {
            emptySince = now;
        } else if (now - emptySince >= kHangUpQuietTime) {
            return;
        }
        std::this_thread::sleep_for(kHangUpDrainStep);
    }
}

// poll() with a time-out finer than milliseconds (none: no limit).
int PollFor(pollfd* entries, nfds_t count, std::optional<std::chrono::nanoseconds> timeout) {
    if (!timeout) {
        return ::ppoll(entries, count, nullptr, nullptr);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*timeout);
    const timespec wait{seconds.count(), long((*timeout - seconds).count())};
    return ::ppoll(entries, count, &wait, nullptr);
}

}  // namespace

struct Simulator::Parts {
    Parts(PageImage image, const SimulatorSettings& settings, int masterFd,
          std::function<void()> wakeServer)
        : log(settings.log),
          controller(std::move(image),
                     ControllerSettings{settings.seed, settings.faults.sdDayEndsFree}),
          sink(masterFd, std::move(wakeServer)),
          writer(sink, settings.faults, settings.seed, log) {
        if (settings.mode == SimMode::Modem) {
            frontEnd = std::make_unique<ModemFrontEnd>(controller, writer, log,
                                                       ModemSettings{settings.guardMs});
        } else {
            frontEnd = std::make_unique<CableFrontEnd>(controller, writer, log);
        }
    }

    TrafficLog log;
    Controller controller;
    PortSink sink;
    FaultyWriter writer;
    std::unique_ptr<FrontEnd> frontEnd;
};

Simulator::Simulator(PageImage image, const SimulatorSettings& settings) {
    wake_.Reset(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake_.Valid()) {
        throw EPseudoTerminalError(QStringLiteral("Cannot create the simulator's wake-up event"));
    }
    ::fcntl(pty_.MasterFd(), F_SETFL, ::fcntl(pty_.MasterFd(), F_GETFL) | O_NONBLOCK);
    parts_ = std::make_unique<Parts>(std::move(image), settings, pty_.MasterFd(),
                                     [wakeFd = wake_.Get()] { Wake(wakeFd); });
    AddClockObserver(this);
    thread_ = std::thread([this] { Serve(); });
}

Simulator::~Simulator() {
    RemoveClockObserver(this);
    // Without the lock: the serving thread never waits while it holds it, but stopping must
    // not depend on that.
    stopping_ = true;
    Wake(wake_.Get());
    thread_.join();
}

const std::string& Simulator::SlavePath() const {
    return pty_.SlavePath();
}

int Simulator::SlaveFd() const {
    return pty_.SlaveFd();
}

std::uint64_t Simulator::WritesMade() const {
    const std::lock_guard lock(mutex_);
    return parts_->writer.WritesMade();
}

bool Simulator::HungUp() const {
    const std::lock_guard lock(mutex_);
    return parts_->writer.HungUp();
}

PageImage Simulator::Image() const {
    const std::lock_guard lock(mutex_);
    return parts_->controller.Image();
}

std::optional<std::uint64_t> Simulator::NextDeadline() const {
    const std::lock_guard lock(mutex_);
    return parts_->frontEnd->Deadline();
}

void Simulator::TimeReached(std::uint64_t tick) {
    const std::lock_guard lock(mutex_);
    parts_->frontEnd->TimeReached(tick);
}

Simulator::NextWait Simulator::SendAndPlan(bool reading) {
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    PortSink& sink = parts_->sink;
    sink.Flush(now);
    NextWait plan;
    plan.hangUpNow = reading && sink.HangUpRequested() && sink.Drained();
    plan.lineEvents = short((reading ? POLLIN : 0) | (sink.WantsRoom() ? POLLOUT : 0));
    if (parts_->frontEnd->Deadline()) {
        plan.timeout = kDeadlinePoll;
    }
    if (const auto next = sink.NextTime()) {
        const auto untilNext = std::max<std::chrono::nanoseconds>(*next - now, {});
        plan.timeout = plan.timeout ? std::min(*plan.timeout, untilNext) : untilNext;
    }
    return plan;
}

void Simulator::Serve() {
    bool reading = true;
    for (;;) {
        const NextWait plan = SendAndPlan(reading);
        if (plan.hangUpNow) {
            // The lines sent before the hang-up go first, as a modem drops the carrier only
            // after its last bytes went out.
            reading = false;
            WaitUntilRead(pty_.SlaveFd(), stopping_);
            const std::lock_guard lock(mutex_);
            pty_.CloseMaster();
            continue;
        }
        pollfd entries[2] = {{wake_.Get(), POLLIN, 0}, {pty_.MasterFd(), plan.lineEvents, 0}};
        const int ready = PollFor(entries, plan.lineEvents ? 2 : 1, plan.timeout);
        if (stopping_ || (ready < 0 && errno != EINTR)) {
            return;
        }
        if (entries[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t ignored = ::read(wake_.Get(), &count, sizeof count);
        }
        if (reading && (entries[1].revents & POLLIN)) {
            char buffer[4096];
            const ssize_t got = ::read(pty_.MasterFd(), buffer, sizeof buffer);
            if (got > 0) {
                const std::lock_guard lock(mutex_);
                parts_->frontEnd->Receive(std::string_view(buffer, std::size_t(got)));
                bytesHandled_ += std::uint64_t(got);
            }
        }
        const std::lock_guard lock(mutex_);
        if (const auto deadline = parts_->frontEnd->Deadline();
            deadline && GetTickCount() >= *deadline) {
            parts_->frontEnd->TimeReached(GetTickCount());
        }
    }
}
