/*
 * Holds the simulated site and formats it as protocol text. NextStatusLine first moves inputs,
 * analogs, supplies and signal one random step and then prints them, whereas the clock and the
 * meters of closed inputs run on with the platform's time between requests. Step hands new inputs
 * to SetInputs, where openings and closings feed the hour meters and counters; writing inputs_
 * directly would lose those changes.
 */
#include "tools/sim/ControllerStatus.h"

#include "tools/sim/CivilTime.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kAnalogFullScale = 1023.0;

// The remainder also shortens a full year: 2024 becomes "24".
std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

// Milliseconds from `since` to `now`; none when a test's clock was installed in between and
// `now` reads earlier.
std::uint64_t Elapsed(std::uint64_t since, std::uint64_t now) {
    // Without the test, the unsigned difference would wrap to a huge on-time.
    return now > since ? now - since : 0;
}

std::string Field(const char* tag, const std::string& value) {
    return tag + value + ";";
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);  // "C" numeric locale: "." always
    return text;
}

}  // namespace

// The inputs start as 0x05, so inputs 1 and 3 are already closed; without a start tick their hour
// meters would count from tick 0.
ControllerStatus::ControllerStatus(std::uint64_t seed) : random_(seed) {
    for (double& analog : analogs_) {
        analog = random_.Between(100, 900);
    }
    const std::uint64_t now = GetTickCount();
    onSinceTick_.fill(now);
}

TDateTime ControllerStatus::DeviceTime() const {
    return Now() + clockOffset_;
}

void ControllerStatus::SetClock(TDateTime deviceTime) {
    // Only the distance to the platform clock is kept, so the device clock runs on from the moment
    // set.
    clockOffset_ = deviceTime - Now();
}

std::uint64_t ControllerStatus::HourMeterMs(int input) const {
    const bool on = inputs_ & (1u << input);
    // Adds the stretch still running to the stored total, so a closed input's meter grows without
    // waiting for it to open.
    return hourMeterMs_[input] + (on ? Elapsed(onSinceTick_[input], GetTickCount()) : 0);
}

// An opening adds the finished stretch to the meter; a closing counts and starts a new stretch. An
// unchanged input keeps its start tick. The old inputs_ must stay in place until the loop ends,
// because each comparison reads it.
void ControllerStatus::SetInputs(std::uint8_t inputs) {
    const std::uint64_t now = GetTickCount();
    for (int input = 0; input < kInputs; ++input) {
        const bool was = inputs_ & (1u << input);
        const bool is = inputs & (1u << input);
        if (was && !is) {
            hourMeterMs_[input] += Elapsed(onSinceTick_[input], now);
        }
        if (!was && is) {
            ++counters_[input];  // counters count closings
            onSinceTick_[input] = now;
        }
    }
    inputs_ = inputs;
}

// The order of the random draws is part of the result: adding, removing or moving one changes the
// later values for the same seed.
void ControllerStatus::Step() {
    std::uint8_t inputs = inputs_;
    for (int input = 0; input < kInputs; ++input) {
        if (random_.Below(8) == 0) {
            // Flips a copy, so that SetInputs can still compare old with new.
            inputs ^= std::uint8_t(1u << input);
        }
    }
    SetInputs(inputs);
    for (double& analog : analogs_) {
        // Moves in quarter units, at most 5 either way, and stays within 0 to full scale.
        analog = std::clamp(analog + random_.Between(-20, 20) / 4.0, 0.0, kAnalogFullScale);
    }
    charger_ = std::clamp(charger_ + random_.Between(-2, 2), 330, 420);
    battery_ = std::clamp(battery_ + random_.Between(-1, 1), 320, 390);
    signal_ = std::clamp(signal_ + random_.Between(-3, 3), 20, 99);
}

std::string ControllerStatus::NextStatusLine() {
    Step();
    const CivilTime time = ToCivil(DeviceTime());
    std::string line =
        Field("Quorvan-DT:", TwoDigits(time.day) + "/" + TwoDigits(time.month) + "/" +
                                 TwoDigits(time.year) + " " + TwoDigits(time.hour) + ":" +
                                 TwoDigits(time.minute) + ":" + TwoDigits(time.second));
    // The sense is inverted: "0" reports a card that is in.
    line += Field("SDC:", sdCardIn_ ? "0" : "1");
    line += Field("Mode:", "N");
    for (int channel = 1; channel <= kAnalogs; ++channel) {
        const std::string tag = "AN[" + std::to_string(channel) + "]:";
        line += Field(tag.c_str(), OneDecimal(analogs_[std::size_t(channel - 1)]));
    }
    line += Field("CHG:", std::to_string(charger_));
    line += Field("BAT:", std::to_string(battery_));
    line += Field("BATLOAD:", std::to_string(battery_ - 12));
    line += Field("HSM:", "1");
    line += Field("HSMCT:", "12:30");
    line += Field("HSMPCT:", "60");
    line += Field("Sig:", std::to_string(signal_));
    line += Field("MI:", "100");
    line += Field("Tamper:", "0");
    line += Field("Link:", "10");
    std::string inputs, outputs;
    for (int bit = 0; bit < kInputs; ++bit) {
        // A closed input shows its own number, an active output just "1": mask 0x05 reads
        // "1-3-----" for inputs and "1-1-----" for outputs.
        inputs.push_back(inputs_ & (1u << bit) ? char('1' + bit) : '-');
        outputs.push_back(outputs_ & (1u << bit) ? '1' : '-');
    }
    line += Field("In:", inputs);
    line += Field("OUT:", outputs);
    // The serial number is free text: last, so that a tag inside it cannot hide a real field
    // from a reader that takes the first occurrence of each tag.
    line += Field("Ver:", Version());
    line += Field("SN:", serialNumber_);
    return line;
}

std::string ControllerStatus::CountersText() const {
    std::string text;
    for (int input = 0; input < kInputs; ++input) {
        text += (input ? "," : "") + std::to_string(counters_[std::size_t(input)]);
    }
    return text;
}

std::string ControllerStatus::HourMetersText() const {
    std::string text;
    for (int input = 0; input < kInputs; ++input) {
        // Whole minutes only, rounded down: 5,430,000 ms is 90 minutes and prints as "1:30". The
        // hours are not padded.
        const std::uint64_t minutes = HourMeterMs(input) / 60000;
        text +=
            (input ? "," : "") + std::to_string(minutes / 60) + ":" + TwoDigits(int(minutes % 60));
    }
    return text;
}

void ControllerStatus::ResetCountersAndHourMeters() {
    counters_.fill(0);
    hourMeterMs_.fill(0);
    // Restarts the stretch of inputs that are closed now; otherwise their on-time from before the
    // reset would come back.
    onSinceTick_.fill(GetTickCount());
}
