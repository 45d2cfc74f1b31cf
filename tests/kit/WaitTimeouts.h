// Lets the comm layer's timed waits run out under the fake clock while the test's own thread
// is the one waiting (a direct write on a stalled line, say, made by a click): a thread of
// its own advances the clock to the deadline of each wait that blocks.
#pragma once

#include "platform/comm/Events.h"
#include "tests/kit/FakeClock.h"

#include <atomic>
#include <chrono>
#include <thread>

class WaitTimeouts {
public:
    explicit WaitTimeouts(FakeClock& Clock)
        : advancer_([this, &Clock](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  const auto deadline = comm::EarliestFakeWaitDeadline();
                  if (deadline && *deadline > Clock.TickCount()) {
                      Clock.Advance(*deadline - Clock.TickCount());
                      ++expired_;
                  }
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    WaitTimeouts(const WaitTimeouts&) = delete;
    WaitTimeouts& operator=(const WaitTimeouts&) = delete;

    // How many waits the clock has been advanced for.
    int Expired() const { return expired_; }

private:
    std::atomic<int> expired_{0};
    std::jthread advancer_;
};
