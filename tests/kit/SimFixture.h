// A test fixture that runs the controller simulator in-process on a pseudo-terminal and hands
// the test the other side: the port path (for code that opens a port itself) and raw reads and
// writes on the fixture's own descriptor.
#pragma once

#include "tests/kit/SimWire.h"
#include "tools/sim/Simulator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

class SimFixture : public ::testing::Test {
protected:
    // Stops the simulator's thread before the derived fixture's members (a fake clock, say)
    // go away under it.
    void TearDown() override { simulator_.reset(); }

    // Starts the simulator with `image` (the default configuration when omitted).
    void StartSimulator(const SimulatorSettings& settings = {},
                        std::optional<PageImage> image = std::nullopt);

    Simulator& Sim() { return *simulator_; }
    // The device path of the port the tool under test would open.
    const std::string& PortPath() const { return simulator_->SlavePath(); }
    int PortFd() const { return simulator_->SlaveFd(); }

    // Writes raw bytes to the simulator.
    void Send(std::string_view bytes);
    // Sends a direct command with its password field and CR LF.
    void SendCommand(std::string_view command);
    // Waits until the simulator has handled every byte sent so far.
    void Settle();

    // The next bytes up to and including `ending`; nullopt after the time limit.
    std::optional<std::string> ReadUntil(std::string_view ending,
                                         std::chrono::milliseconds wait = simwire::kDefaultWait);
    // The next line from the controller, CR LF included.
    std::optional<std::string> ReadLine(std::chrono::milliseconds wait = simwire::kDefaultWait) {
        return ReadUntil("\r\n", wait);
    }
    // The next modem result (CR LF + text + CR LF) as its text.
    std::optional<std::string> ReadResult(std::chrono::milliseconds wait = simwire::kDefaultWait);
    std::optional<std::string> ReadCount(std::size_t count,
                                         std::chrono::milliseconds wait = simwire::kDefaultWait);

private:
    std::unique_ptr<Simulator> simulator_;
    std::uint64_t bytesSent_ = 0;
    std::string pending_;
};
