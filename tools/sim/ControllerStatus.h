// The controller's live values: inputs, analog readings, supply voltages, outputs, counters,
// hour meters, clock, serial number, version and SD card. Each status request moves the
// simulated site on by one step, reproducibly from the seed.
#pragma once

#include "platform/core/Clock.h"
#include "tools/sim/SeededRandom.h"

#include <array>
#include <cstdint>
#include <string>

class ControllerStatus {
public:
    static constexpr int kInputs = 8;
    static constexpr int kAnalogs = 10;
    static constexpr std::size_t kMaxSerialLength = 32;

    explicit ControllerStatus(std::uint64_t seed);

    // Moves the site on one step and returns the status line (without line end).
    std::string NextStatusLine();

    // The controller's clock: the platform clock plus the offset set by SetClock.
    TDateTime DeviceTime() const;
    void SetClock(TDateTime deviceTime);

    std::uint8_t Outputs() const { return outputs_; }
    void SetOutputs(std::uint8_t mask) { outputs_ = mask; }

    // Counter values and hour meters (hours:minutes), comma-separated, inputs 1 to 8.
    std::string CountersText() const;
    std::string HourMetersText() const;
    void ResetCountersAndHourMeters();

    const std::string& SerialNumber() const { return serialNumber_; }
    void SetSerialNumber(std::string serialNumber) { serialNumber_ = std::move(serialNumber); }
    static const char* Version() { return "4.1"; }

    bool SdCardIn() const { return sdCardIn_; }

private:
    void Step();
    void SetInputs(std::uint8_t inputs);
    std::uint64_t HourMeterMs(int input) const;

    SeededRandom random_;
    TDateTime clockOffset_ = 0;
    std::uint8_t inputs_ = 0x05;
    std::uint8_t outputs_ = 0;
    std::array<double, kAnalogs> analogs_{};
    int charger_ = 380;
    int battery_ = 352;
    int signal_ = 75;
    std::array<std::uint32_t, kInputs> counters_{};
    std::array<std::uint64_t, kInputs> hourMeterMs_{};
    std::array<std::uint64_t, kInputs> onSinceTick_{};
    std::string serialNumber_ = "QV61-000001";
    bool sdCardIn_ = true;
};
