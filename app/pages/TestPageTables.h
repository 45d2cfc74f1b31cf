// The test page: what the controller's status answers fill (input, mode and tamper lamps,
// output switches, analog and supply indicators, signal bar, text displays, link switches), the
// direct commands, the serial-number controls shown only for service, and the received lines.
#pragma once

#include "app/QV61umM.h"
#include "app/pages/SystemPageTables.h"

namespace pages {

// An indicator lamp with its caption, and the form's member where a handler names it.
struct IndicatorLamp {
    const char* name;
    const char* caption;
    TAbLED* TQV61umM::*member = nullptr;
};

inline constexpr int kTestInputs = 8;  // I{n}_LED captioned "I{n}"
inline constexpr IndicatorLamp kModeLampRows[] = {
    {"ModeNLed", "MN", &TQV61umM::ModeNLed},
    {"ModeALed", "MA", &TQV61umM::ModeALed},
    {"ModeBLed", "MB", &TQV61umM::ModeBLed},
    {"TamperLED", "T", &TQV61umM::TamperLED},
};

// Out{k}Switch, k = 1 to 8: bit k - 1 of one group; a click switches the output.
inline constexpr int kTestOutputs = 8;
inline constexpr int kOutputSwitchGroup = 2099;

// The value indicators: range 0 to 1023.
struct ValueIndicator {
    const char* name;
    const char* caption;
    const char* unit;
    TAbValueInd* TQV61umM::*member = nullptr;
};
inline constexpr int kTestAnalogs = 10;  // Analog{n}Ind captioned "AN{n}"
inline constexpr ValueIndicator kSupplyIndicators[] = {
    {"BattInd", "Battery", "Volt", &TQV61umM::BattInd},
    {"ChargerInd", "Charger", "Volt", &TQV61umM::ChargerInd},
    {"BatLoadInd", "Battery Load", "Volt", &TQV61umM::BatLoadInd},
};
inline constexpr int kIndicatorRangeTo = 1023;

inline constexpr const char* kSignalLabel = "Signal Strength";
inline constexpr int kSignalRangeTo = 100;
inline constexpr const char* kSignalUnit = "%";

// The text displays: colour bit buttons that only show. Two to a row, but the serial number's
// own row: the controller sends up to 32 characters of it.
struct TextDisplay {
    const char* name;
    TAbColBitBtn* TQV61umM::*member;
    bool wholeRow = false;
};
inline constexpr TextDisplay kTextDisplays[] = {
    {"RTC_Display", &TQV61umM::RTC_Display},       {"SDCardDisplay", &TQV61umM::SDCardDisplay},
    {"VersionDisplay", &TQV61umM::VersionDisplay}, {"SerialDisplay", &TQV61umM::SerialDisplay},
    {"SNDisplay", &TQV61umM::SNDisplay, true},
};

// The link states: Link{k} beside its label.
inline constexpr const char* kLinkLabels[] = {"Link 1", "Link 2"};

// The direct commands: usable only while the port is open.
inline constexpr const char* kStatusRequestText = "Status Request";
inline constexpr SmoothButtonEntry kDirectCommandButtons[] = {
    {"SetDateTimeButton", "Set Date/Time", &TQV61umM::SetDateTimeButton},
    {"GetCountersButton", "Get Counters", &TQV61umM::GetCountersButton},
    {"GetHourmetersButton", "Get Hour Meters", &TQV61umM::GetHourmetersButton},
};

// Shown only once the service password is given (a double click on the signal bar).
inline constexpr SmoothButtonEntry kSetSerialButton{"SetSerialButton", "Set Serial Number",
                                                    &TQV61umM::SetSerialButton};
inline constexpr const char* kResetCountsCaption = "Reset HM & Cnt";
inline constexpr const char* kSerialNumberLabel = "Serial Number:";
inline constexpr int kSerialNumberLength = 32;
inline constexpr const char* kSerialNumberPlaceholder = "000000000000";

inline constexpr const char* kClearMemoCaption = "Clear Memo";

// Panel places on the page (642 x 591).
inline constexpr PanelBox kTestInputsPanel{"Digital Inputs", 8, 8, 310, 112};
inline constexpr PanelBox kTestOutputsPanel{"Digital Outputs", 326, 8, 308, 112};
inline constexpr PanelBox kTestAnalogPanel{"Analog Inputs and Supply", 8, 128, 626, 146};
inline constexpr PanelBox kTestStatusPanel{"Controller Status and Commands", 8, 282, 310, 301};
inline constexpr PanelBox kTestMemoPanel{"Received Messages", 326, 282, 308, 301};

}  // namespace pages
