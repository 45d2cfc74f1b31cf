// The far end of a serial line for tests: a pseudo-terminal pair whose slave path is the
// "device" a port opens, while the test talks through the master side. Reads wait with a
// real-time limit so that a fault ends the test instead of hanging it.
#pragma once

#include "tests/kit/TestLimits.h"
#include "tools/sim/PseudoTerminal.h"

#include <termios.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

class PtyPeer {
public:
    PtyPeer() = default;
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    // The path a port opens (/dev/pts/N).
    const std::string& DevicePath() const { return pty_.SlavePath(); }

    // Sends every byte to the port.
    void Send(std::string_view bytes);
    // Collects up to `count` bytes sent by the port, waiting at most `wait` in all.
    std::string Receive(std::size_t count, std::chrono::milliseconds wait = ConditionLimit());
    // Whatever the port has sent so far, without waiting.
    std::string ReceivePending();

    // The line settings as the device keeps them, read through a descriptor of the test's own.
    termios DeviceSettings() const;
    // Speed of the device's settings in bits per second (also for rates outside the
    // termios constants).
    unsigned DeviceSpeed() const;

    // Sends back every byte the port sends, on a thread of its own, until StopEcho.
    void StartEcho();
    void StopEcho();
    // Sends a repeating line of text without pause, on a thread of its own, until StopFlood;
    // while no one reads the device the writer waits for room.
    void StartFlood();
    void StopFlood();

    // Closes the test's side: the port sees a hang-up.
    void HangUp();

private:
    // Runs `step` on the worker thread until it answers false or the worker is stopped.
    void RunWorker(std::function<bool()> step);
    void StopWorker();

    PseudoTerminal pty_;
    std::atomic<bool> working_{false};
    std::thread worker_;
    int floodFlags_ = 0;
};
