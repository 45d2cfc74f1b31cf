// The power page: the mains-on, mains-off and battery events, each with its SMS text, delay or
// level, modes, recipients and options, in groups 1200 to 1211.
#pragma once

#include "app/pages/InputPageTables.h"

namespace pages {

inline constexpr int kPowerModeGroup = 1200;    // + event
inline constexpr int kPowerOptionGroup = 1203;  // + event
inline constexpr int kPowerSendToGroup = 1206;  // + 2 event, two groups each

// As an input's event options, but the battery has no delayed-alarm lamp.
inline constexpr LampRow kBatteryOptionLamps[] = {
    {0, "Add Message Status Info", true},
    {1, "Add Site Name"},
    {2, "Log change to On Event"},
    {3, "Log Alarm On Event (Delay)", true},
    {6, "Trigger Voice Call"},
    {7, "GPRS Only"},
};

// One event's panel. Its text travels with page 1 of the power settings, the mains texts; the
// rest with page 2.
struct PowerEvent {
    const char* panelCaption;
    const char* event;  // fills the option captions
    const char* textName;
    const char* textLabel;
    const char* text;
    const char* textHint;
    const char* delayName;  // empty: the battery, which has its level instead
    const char* modes;
    const char* options;
    std::span<const LampRow> optionLamps;
    std::int32_t optionsDefault;
    const char* sendTo1;
    const char* sendTo2;
    TRect place;
};

inline constexpr const char* kPowerPage1Hint = "SMS Power Config Page1";
inline constexpr const char* kPowerPage2Hint = "SMS Power Config Page2";

// The page (662 x 637): the mains events side by side, the battery below, the buttons beside it.
inline constexpr PowerEvent kPowerEvents[] = {
    {"Mains Power On", "On", "ACOnMessage", "SMS text to send on trigger or Power On Trigger:",
     "Mains Power On", kPowerPage1Hint, "AC_On_Timer", "Enable_AC_ON", "AC_On_Config",
     kEventOptionLamps, 16, "AC_On_SMS_Matrix_1", "AC_On_SMS_Matrix_2", TRect(8, 8, 328, 328)},
    {"Mains Power Off", "Off", "ACOffMessage", "SMS text to send on trigger or Power Off Trigger:",
     "Mains Power Off", kPowerPage1Hint, "AC_Off_Timer", "Enable_AC_Off", "AC_Off_Config",
     kEventOptionLamps, 0, "AC_Off_SMS_Matrix_1", "AC_Off_SMS_Matrix_2", TRect(334, 8, 654, 328)},
    {"Battery Status", "On", "BatteryFaultyMessage",
     "SMS text to send on trigger or Battery Low Trigger:", "Battery Low/Faulty", kPowerPage2Hint,
     "", "Enable_Battery_Faulty", "BattFaultConfig", kBatteryOptionLamps, 16,
     "BattFaulty_SMS_Matrix_1", "BattFaulty_SMS_Matrix_2", TRect(8, 336, 328, 630)},
};

inline constexpr int kPowerTextLength = 32;  // the page's field width
// The options' first column holds the longest caption, "Log Alarm Off Event (Delay)".
inline constexpr int kPowerOptionColumns[] = {160, 140};
inline constexpr std::int32_t kPowerModesDefault = 7;
inline constexpr double kPowerDelayDefault = 1;
inline constexpr int kPowerDelayLabelWidth = 176;
inline constexpr int kPowerDelayFieldWidth = 110;

// The battery fault level in the controller's units, shown in volts beside it.
inline constexpr const char* kFaultLevelName = "BattFaultLevel";
inline constexpr const char* kFaultLevelLabel = "Fault Level:";
inline constexpr double kFaultLevelDefault = 278;
inline constexpr double kFaultLevelMax = 30000;
inline constexpr const char* kFaultVoltsName = "VoltageLabel";
inline constexpr const char* kFaultVoltsText = "10.00 V";

inline constexpr FixedButton kPowerButtons[] = {
    {85, "SMS Power Config Page1"},
    {84, "SMS Power Config Page2"},
    {82, "Get Power Page1"},
    {83, "Get Power Page2"},
};
inline constexpr TRect kPowerButtonsPlace{334, 336, 654, 400};
inline constexpr int kPowerButtonWidth = 158;
inline constexpr int kPowerButtonRow = 30;

}  // namespace pages
