// The Hybrid/HSC page: the high-speed counter (sent with the system page), the hybrid-savings
// rules (sent with the scheduler's fifth page) and the controller's hybrid status.
#pragma once

#include "app/pages/PageParts.h"

namespace pages {

// --- High-speed counter ---

inline constexpr const char* kCounterPanelCaption = "High Speed Counter";
inline constexpr const char* kHybridSystemPageHint =
    "SMS System Config LCD and High Speed Counter Page1";
inline constexpr int kHighSpeedCounterGroup = 3000;
inline constexpr LampRow kHighSpeedCounterLamps[] = {
    {0, "Replace Digital Input Counter 8 with High Speed Counter"}};

// The cut-off frequency: the only field of these pages whose limits are enforced.
inline constexpr const char* kCutOffName = "CuttFrequency";
inline constexpr const char* kCutOffLabel = "Stop counting from frequency below";
inline constexpr const char* kCutOffUnit = "Hz";
inline constexpr double kCutOffDefault = 40;
inline constexpr double kCutOffMax = 120;
inline constexpr int kCutOffDigits = 3;

// --- Hybrid savings ---

inline constexpr const char* kHybridPanelCaption = "Hybrid Savings";
inline constexpr const char* kHybridRulesHint = "SMS Shedular Config Page5";
inline constexpr const char* kHybridSwitchName = "EnableHybridFunctionality";  // in no group
inline constexpr const char* kHybridSwitchCaption = "Enable Hybrid Functionality";
inline constexpr double kHybridFieldMax = 30000;  // stored, not enforced

// One rule: its sentence on a row of its own, then the first field, a text (named where a
// handler writes it), an optional second text, the second field and the unit.
struct HybridRule {
    const char* sentence;
    const char* firstField;
    double firstValue;
    bool shownInUnits;  // the first field's changes recompute the shown value
    const char* textName;
    const char* text;
    const char* secondText;
    const char* secondField;
    double secondValue;
    const char* unit;
};
inline constexpr HybridRule kHybridRules[] = {
    {"Hybrid Savings Mode Change to OFF when 48V Batteries < ", "HybridVoltageLimit", 480, true,
     "BatVoltText", "44.0 Volts for", "", "HybridVoltageTimeLimit", 10, "Seconds"},
    {"Hybrid Savings Mode change to On when Battery charge current <  ", "HybridCurrentLimit", 480,
     true, "BatCurrentText", "20.4 Ampere for ", "", "HybridCurrentTimeLimit", 10, "Seconds"},
    {"Hybrid Savings Mode Change to On when Battery charge Time >", "HybridChargeTimeLimit", 1440,
     false, "", "Minutes is exceeded", "and the Minimum Charge time of", "HybridChargeTimeMin", 60,
     "Minutes"},
};
inline constexpr const char* kUnitsHandler = "Analog1MultiplierValueChanged";

// --- Hybrid status, written by the controller's status answers ---

inline constexpr const char* kStatusPanelCaption = "Current Hybrid Status:";

// The savings mode: a radio group whose lamps are all named.
inline constexpr const char* kSavingsNames[] = {"HSM_Radio", "AbLED786", "AbLED791"};
inline constexpr int kSavingsGroup = 99999;
inline constexpr LampRow kSavingsLamps[] = {
    {0, "Hybrid Savings On"}, {1, "Hybrid Savings Off"}, {2, "Hybrid Savings Bypass"}};
inline constexpr std::int32_t kSavingsDefault = 1;
inline constexpr const char* kSavingsHint = "SMS Outputs 1-8 Config Page1";

struct StatusLamp {
    const char* name;
    const char* caption;
};
inline constexpr StatusLamp kStatusLamps[] = {{"BatVoltLed", "Mains Status (I1)"},
                                              {"GenRunLed", "Generator Status (I2)"}};

struct HybridIndicator {
    const char* name;
    const char* caption;
    const char* unit;
};
inline constexpr HybridIndicator kValueIndicators[] = {{"HybridBatVolt", "Battery Voltage", "V"},
                                                       {"HybridBatCurrent", "Current", "A"}};
inline constexpr float kHybridIndicatorRangeTo = 1023;

struct HybridTextDisplay {
    const char* name;
    const char* label;
};
inline constexpr HybridTextDisplay kChargingDisplays[] = {
    {"ChargingTime", "Charging Time:"}, {"Prev_ChargingTime", "Charging Time Previous Cycle:"}};

// Hidden buttons that send the serial-number command.
struct HiddenButton {
    const char* name;
    const char* caption;
};
inline constexpr HiddenButton kSavingsButtons[] = {
    {"AdvSmoothButton13", "Change Hybrid Saving On"},
    {"AdvSmoothButton14", "Change Hybrid Saving Off"}};
inline constexpr const char* kSavingsButtonHandler = "SetSerialButtonClick";

}  // namespace pages
