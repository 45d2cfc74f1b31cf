// The digital-input pages: four panels per input, their controls and defaults. Patterns hold
// "%1" for the input and "%2" for the event ("On" or "Off"); groups count from 100 n.
#pragma once

#include "app/pages/PageParts.h"

namespace pages {

inline constexpr int kInputCount = 8;
inline constexpr int kInputGroupBase = 100;  // groups of input n start at 100 n
inline constexpr int kInputOffGroups = 10;   // the Off event's groups follow the On event's

inline constexpr LampRow kModeLamps[] = {
    {0, "Enable Mode N (On)"}, {1, "Enable Mode A (Off)"}, {2, "Enable Mode B (Sleep)"}};

inline constexpr LampRow kEventOptionLamps[] = {
    {0, "Add Message Status Info", true}, {1, "Add Site Name"},      {2, "Log change to %2 Event"},
    {3, "Log Alarm %2 Event (Delay)"},    {6, "Trigger Voice Call"}, {7, "GPRS Only"},
};

// The first column holds the longest caption, "Log Alarm Off Event (Delay)".
inline constexpr int kEventOptionColumns[] = {155, 137};
// The hour meter's two captions side by side.
inline constexpr int kHourMeterColumns[] = {148, 144};

inline constexpr LampRow kCounterOptionLamps[] = {
    {0, "Enable Input %1 Counter"}, {1, "SMS every", true}, {2, "Log every", true}};

inline constexpr LampRow kCounterTypeLamps[] = {{0, "Count on Close"},
                                                {1, "Count on Delayed Close"}};

inline constexpr LampRow kHourMeterLamps[] = {
    {0, "Enable Input %1 Hour Meter "}, {1, "Enable Service SMS HM%1"}, {2, "Log every", true}};

// One event panel ("On" or "Off").
struct InputEventRow {
    const char* event;
    const char* panelCaption;
    const char* textLabel;
    int groupOffset;
    std::int32_t optionsDefault;
};

inline constexpr InputEventRow kInputEvents[] = {
    {"On", "Input %1 On - (Contact Closed)",
     "SMS text to send on trigger or Counter/Hour Meter Prefix:", 0, 16},
    {"Off", "Input %1 Off - (Contact Open)",
     "SMS text to send on trigger or Counter/Hour Meter Suffix", kInputOffGroups, 0},
};

inline constexpr int kSmsTextLength = 40;
inline constexpr int kUnitLength = 6;  // the page's field width, on every input
inline constexpr int kDelayMax = 60000;

// The On event's mode default: 7 on inputs 1 and 5, as every Off event; all bits on the others.
inline constexpr std::int32_t InputOnModesDefault(int n) {
    return n == 1 || n == 5 ? 7 : 255;
}
inline constexpr std::int32_t kInputOffModesDefault = 7;
inline constexpr std::int32_t kSendToDefault = 255;
inline constexpr std::int32_t kCounterTypeDefault = 1;

// The hints: the caption of the button that sends the control's page. Input 1's Off button has
// two blanks.
inline constexpr const char* kOnPageHint = "SMS Input%1 On Config";
inline constexpr const char* InputOffPageHint(int n) {
    return n == 1 ? "SMS  Input%1 Off Config" : "SMS Input%1 Off Config";
}

// The buttons of an input's page: send and get, per event.
struct InputButtons {
    int sendOn;
    int sendOff;
    int getOn;
    int getOff;
};

// Button{k} of inputs 1 to 8, as the transfer handlers know them.
inline constexpr InputButtons kInputButtons[kInputCount] = {
    {2, 3, 16, 17},   {5, 4, 18, 19},   {7, 6, 20, 21},   {9, 8, 22, 23},
    {11, 10, 24, 25}, {13, 12, 26, 27}, {15, 14, 28, 29}, {31, 32, 30, 33},
};

inline constexpr const char* kGetPageCaption = "Get Input%1 %2 Config via SMS";

// The hour meter's service limit: sent with the scheduler's fourth page, whose button names it.
inline constexpr double kServiceLimitDefault = 1000;
inline constexpr double kServiceLimitMax = 1000000;
inline constexpr int kServiceLimitTyped = 5;
inline constexpr const char* kServiceLimitHint = "SMS  Shedular Config Page4";
inline constexpr const char* kServiceLimitShownName = "HM1LimitLabel";  // input 1 only
inline constexpr const char* kServiceLimitShownText = "1000 Hours";

// Panel places on the page (642 x 591): the two events above, counter and hour meter below.
inline constexpr int kInputPanelWidth = 312;
inline constexpr int kInputEventHeight = 386;
inline constexpr int kInputLowerHeight = 189;
inline constexpr int kInputPanelGap = 6;

}  // namespace pages
