// The Monitor Mode and Dial Out pages: their own settings, and the events whose settings live on
// the input, analog and power pages and which these two pages show again (mirror lamps sharing
// the setting's group number). Patterns hold "%1" for the channel.
#pragma once

#include "app/pages/AnalogPageTables.h"
#include "app/pages/InputPageTables.h"
#include "app/pages/PageParts.h"

namespace pages {

// --- Monitor Mode page ---

inline constexpr int kModeSelectionGroup = 1009;
inline constexpr std::int32_t kModeSelectionDefault = 1;
inline constexpr const char* kModeSelectionHint = "SMS Outputs 1-8 Config Page2";

// The SMS words of the three modes, beside their short labels.
struct ModeWord {
    const char* name;
    const char* label;
    const char* text;
};
inline constexpr ModeWord kModeWords[] = {
    {"MonitorModeNText", "ModeNText", "MonOn"},
    {"MonitorModeAText", "ModeAText", "MonOff"},
    {"MonitorModeBText", "ModeBText", "MonSleep"},
};
inline constexpr int kModeWordLength = 10;

inline constexpr int kMonitorSecurityGroup = 1215;
inline constexpr int kMonitorMatrixGroup = 1216;  // and 1217
inline constexpr std::int32_t kMonitorSecurityDefault = 1;
inline constexpr const char* kMonitorSecurityHint = "SMS Power Config Page2";
inline constexpr LampRow kMonitorSecurityLamps[] = {
    {0, "Allow selected numbers to Monitor Mode Changes"},
    {1, "SMS containing Control Password allowed to control Monitor Mode"}};

inline constexpr const char* kModeGridCaption = "Enable / Disable Mode Options";
inline constexpr const char* kModeColumns[] = {"Mode N (On)", "Mode A (Off)", "Mode B (Sleep)"};

// --- Mirrored events ---

inline constexpr int kVoiceCallBit = 6;  // "Trigger Voice Call" of the event options

// Where input n's groups start (the analog inputs' are the analog pages').
inline constexpr int InputGroupBase(int n) {
    return kInputGroupBase * n;
}

// The hints: the caption of the button that sends the mirrored setting's page. Analog input 9's
// buttons carry a blank before the number.
inline constexpr const char* InputOnPageHint(int) {
    return kOnPageHint;
}
inline constexpr const char* AnalogFirstPageHint(int n) {
    return n == 9 ? "SMS Analog 9 Page1 Config" : "SMS Analog%1 Page1 Config";
}
inline constexpr const char* AnalogSecondPageHint(int n) {
    return n == 9 ? "SMS Analog 9 Page2 Config" : "SMS Analog%1 Page2 Config";
}

// A family of events with channels: its rows, where its groups lie and the hints of the pages
// that send its mode-enable and event-option groups.
struct MirrorFamily {
    int count;
    const char* monitorRow;  // the Monitor Mode row of channel "%1"
    int enableGroup;         // offsets from the channel's group base
    int optionGroup;
    int (*groupBase)(int n);
    const char* (*enableHint)(int n);
    const char* (*optionHint)(int n);
};

inline constexpr MirrorFamily kInputOnEvents{
    8, "Input%1 On (Contact Closed)", 0, 3, InputGroupBase, InputOnPageHint, InputOnPageHint};
inline constexpr MirrorFamily kInputOffEvents{8,
                                              "Input%1 Off (Contact Open)",
                                              kInputOffGroups,
                                              kInputOffGroups + 3,
                                              InputGroupBase,
                                              InputOffPageHint,
                                              InputOffPageHint};
inline constexpr MirrorFamily kAnalogEvents{
    10, "Analog Input %1", 50, 64, AnalogGroupBase, AnalogFirstPageHint, AnalogSecondPageHint};

// The power events, each its own groups.
struct PowerMirror {
    const char* caption;
    int enableGroup;
    int optionGroup;
};
inline constexpr PowerMirror kPowerMirrors[] = {
    {"Mains Power On", 1200, 1203},
    {"Mains Power Off", 1201, 1204},
    {"Battery Low", 1202, 1205},
};
inline constexpr const char* kPowerMirrorsHint = "SMS Power Config Page2";

// --- Dial Out page ---

inline constexpr const char* kDialPageHint = "SMS Shedular Config Page5";

// A dial spin edit, held between its limits.
struct DialSpin {
    const char* name;
    const char* label;
    int value;
    int min;
    int max;
};
inline constexpr DialSpin kDialSpins[] = {
    {"DialSeconds", "Dial Time [Seconds]", 20, 10, 60},
    {"DialRetries", "Call Retries if not accepted", 3, 1, 10},
};

inline constexpr int kStopDialingGroup = 40100;
inline constexpr int kDialAlgorithmGroup = 40101;
inline constexpr int kDialNumbersGroup = 40102;  // and 40103
inline constexpr LampRow kStopDialingLamps[] = {{0, "Stop Dialing when Accepted"}};
inline constexpr LampRow kDialAlgorithmLamps[] = {{0, "Dial selected numbers"},
                                                  {1, "Dial numbers based in alarm trigger"}};
inline constexpr std::int32_t kDialAlgorithmDefault = 1;
// The panel is wide enough for the number rows' heading beside them.
inline constexpr int kDialSendToHeadingWidth = 64;

// The rows of the voice-call mirrors, one per family with channels.
inline constexpr const char* kVoiceCallCaption = "Trigger Voice Call";
inline constexpr const char* kInputOnVoiceRow = "Inputs On (Contact Closed):";
inline constexpr const char* kInputOffVoiceRow = "Inputs Off (Contact Open):";
inline constexpr const char* kAnalogVoiceRow = "Analog Inputs:";
inline constexpr const char* kPowerVoiceRow = "Power:";

// The two buttons of the scheduler's fifth page, sharing that page's handlers.
inline constexpr int kDialSendButton = 125;
inline constexpr int kDialGetButton = 124;
inline constexpr int kSchedulerSendButton = 90;
inline constexpr int kSchedulerGetButton = 91;
inline constexpr const char* kDialSendCaption = "SMS Shedular Config Page5";
inline constexpr const char* kDialGetCaption = "Get Shedular Config Page5";

}  // namespace pages
