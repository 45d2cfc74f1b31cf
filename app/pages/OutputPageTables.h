// The digital-output pages: four function panels per output, each headed by its "Enable" lamp, the
// SMS control words, the follow grid, and the page buttons. Patterns hold "%1" for the output;
// groups count from 1000 + 10 (n - 1), the follow grid's from 1100 + 10 (n - 1).
#pragma once

#include "app/pages/PageParts.h"

namespace pages {

inline constexpr int kOutputCount = 8;
inline constexpr int kOutputGroupBase = 1000;
inline constexpr int kOutputFollowGroupBase = 1100;
inline constexpr int kOutputGroupStride = 10;

inline constexpr int OutputGroup(int n, int offset) {
    return kOutputGroupBase + kOutputGroupStride * (n - 1) + offset;
}
inline constexpr int OutputFollowGroup(int n, int mode) {
    return kOutputFollowGroupBase + kOutputGroupStride * (n - 1) + mode;
}

// Offsets of the groups from the output's base.
enum OutputGroupOffset {
    kFunctionGroup = 0,
    kControlGroup = 1,
    kCallTypeGroup = 2,
    kCallFunctionGroup = 3,
    kSecurityGroup = 4,
    kControlNumbersGroup = 5,  // and 6
    kStatusControlGroup = 7,
    kFollowTypeGroup = 8,
};

// The function group: one "Enable" lamp heading each panel, its bit the panel's function.
struct FunctionRow {
    const char* caption;
    const char* enableName;  // empty: unnamed
};
inline constexpr FunctionRow kFunctionPanels[] = {
    {"SMS / Missed Call / Scheduler Control Output %1", "SelectFunction_O%1"},
    {"Status Control Output %1", ""},
    {"Output %1 Follow selected inputs status", ""},
    {"Output%1 controlled by Analogs - See Analog Setup", "Out%1EnableBit"},
};
inline constexpr const char* kEnableCaption = "Enable";

inline constexpr LampRow kControlLamps[] = {
    {0, "Enable SMS Text Control"},     {1, "Enable Missed call"},    {2, "Enable Scheduler"},
    {5, "Reply with Status SMS", true}, {6, "Reply with Status SMS"}, {7, "Answer Call"},
};

// Only the voice lamp is shown, under its column; the lamps carry no caption.
inline constexpr LampRow kCallTypeLamps[] = {{0, ""}, {1, "", true}, {2, "", true}};
inline constexpr const char* kCallTypeColumn = "Voice";

inline constexpr LampRow kCallFunctionLamps[] = {{0, "Pulse Output %1 on missed call"},
                                                 {1, "Toggle Output %1 on missed call"}};

inline constexpr LampRow kSecurityLamps[] = {
    {0, "Allow selected numbers to control Output %1"},
    {1, "SMS containing Control Password allowed to control Output %1"}};

inline constexpr LampRow kStatusControlLamps[] = {
    {0, "On when Mode N (On) selected"},
    {1, "On when Mode A (Off) selected"},
    {2, "On when Mode B (Sleep) selected"},
    {3, "Display Charger Status"},
    {4, "Display Battery Status"},
    {5, "Display Signal Status"},
    {6, "Hybrid Remote Start"},
};

inline constexpr LampRow kFollowTypeLamps[] = {
    {0, "Pulse O%1 when any of the selected inputs close for the input delay time"},
    {1, "Pulse O%1 when any of the selected inputs open for the input delay time"},
    {2, "Pulse O%1 when any of the selected inputs close"},
    {3, "Pulse O%1 when any of the selected inputs open"},
    {4, "Switch O%1 On when any of the selected inputs are close"},
    {5, "Switch O%1 On when any of the selected inputs are open"},
};

// The follow grid: a row per input (bit = input - 1), a column per mode, each column its group.
inline constexpr int kFollowInputs = 8;
struct FollowColumn {
    const char* caption;
    const char* head;
};
inline constexpr FollowColumn kFollowColumns[] = {
    {"Mode N", "ModeNIOFollow_O%1"},
    {"Mode A", "ModeAIOFollow_O%1"},
    {"Mode B", "ModeBIOFollow_O%1"},
};
inline constexpr const char* kFollowRowCaption = "Input %1";

// Lamps of output 2 that bear a role name of their own (they behave as the other outputs').
struct ExtraLampName {
    int output;
    int group;
    int bit;
    const char* name;
};
inline constexpr ExtraLampName kExtraLampNames[] = {
    {2, OutputGroup(2, kControlGroup), 1, "RingingInSetup"},
    {2, OutputGroup(2, kFollowTypeGroup), 2, "Use_Input_Delay"},
    {2, OutputFollowGroup(2, 0), 2, "I3NO1Led"},
    {2, OutputFollowGroup(2, 0), 3, "I4NO1Led"},
    {2, OutputFollowGroup(2, 0), 4, "I5NO1Led"},
    {2, OutputFollowGroup(2, 0), 5, "I6NO1Led"},
    {2, OutputFollowGroup(2, 0), 6, "I7NO1Led"},
    {2, OutputFollowGroup(2, 0), 7, "I8NO1Led"},
};

// The SMS control words, at most 9 characters of a 10-byte field.
struct CommandText {
    const char* label;
    const char* name;
    const char* text;
};
inline constexpr CommandText kCommandTexts[] = {
    {"On", "OnMessage_O%1", "Out%1On"},
    {"Off", "OffMessage_O%1", "Out%1Off"},
    {"Pulse", "PulseMessage_O%1", "Out%1Pulse"},
};
inline constexpr int kCommandLength = 9;

inline constexpr const char* kPulseLabel = "Output %1 Pulse time [1/2Seconds]";
inline constexpr double kPulseMax = 60000;
inline constexpr double PulseDefault(int n) {
    return n == 8 ? 40 : 1;
}

// Start words.
inline constexpr std::int32_t kFunctionDefault = 1;
inline constexpr std::int32_t kControlDefault = 5;
inline constexpr std::int32_t kOutputRadioDefault = 1;  // call type, security and the radios
inline constexpr std::int32_t kControlNumbersDefault = 255;
inline constexpr std::int32_t kFollowDefault = 0;

// Hints: the button that sends the control's page. The pulse time and words travel with the
// pair page, the function settings with page 1 of all outputs, the follow settings with page 2.
inline constexpr const char* kPairSendCaption = "SMS Out%1 and %2 Config";
inline constexpr const char* kPairGetCaption = "Get Out%1 and %2 Config";
inline constexpr const char* kFunctionPageHint = "SMS Outputs 1-8 Config Page1";
inline constexpr const char* kFollowPageHint = "SMS Outputs 1-8 Config Page2";

// Button{k} of each output's page (send, get) and the button whose handler it runs: the second
// page of a pair runs the first page's handlers.
struct OutputButtons {
    int send;
    int get;
    int sendHandler;
    int getHandler;
};
inline constexpr OutputButtons kOutputButtons[kOutputCount] = {
    {67, 66, 0, 0}, {68, 69, 67, 66}, {70, 71, 0, 0}, {77, 76, 70, 71},
    {72, 73, 0, 0}, {79, 78, 72, 73}, {74, 75, 0, 0}, {80, 81, 74, 75},
};

// The page "Output SMS Programming": the function and follow pages of all outputs.
inline constexpr FixedButton kProgrammingButtons[] = {
    {127, "SMS Outputs 1-8 Config Page1"},
    {126, "SMS Outputs 1-8 Config Page2"},
    {129, "Get Outputs 1-8 Config Page1"},
    {128, "Get Outputs 1-8 Config Page2"},
};

// Places on the page (642 x 591): the SMS panel top left, the status and analog panels top right,
// the follow panel across, the buttons under it on the right.
inline constexpr TRect kSmsPanelPlace{8, 8, 368, 328};
inline constexpr TRect kStatusPanelPlace{376, 8, 634, 250};
inline constexpr TRect kAnalogControlPanelPlace{376, 258, 634, 340};
inline constexpr TRect kFollowPanelPlace{8, 348, 634, 560};
inline constexpr TRect kOutputButtonsPlace{334, 566, 634, 588};
inline constexpr TRect kProgrammingButtonsPlace{16, 16, 236, 152};

// The analog panel's caption takes two lines on its narrow panel.
inline constexpr int kAnalogCaptionRows = 2;

// Cell widths inside the panels (the SMS panel's rows are 344 wide, the right column's 242, the
// follow panel's 610, its grid standing right of the follow types).
inline constexpr int kEnableWidth = 140;
inline constexpr int kPulseLabelWidth = 180;
inline constexpr int kPulseFieldWidth = 90;
inline constexpr int kCommandLabelWidth = 28;
inline constexpr int kCommandFieldWidth = 78;
inline constexpr int kHalfLampWidth = 170;
inline constexpr int kWholeLampWidth = 344;
inline constexpr int kVoiceLabelWidth = 40;
inline constexpr int kSmallLampWidth = 20;
inline constexpr int kStatusLampWidth = 242;
inline constexpr int kFollowLampWidth = 396;
inline constexpr int kGridLeft = 412;
inline constexpr int kGridTop = 26;
inline constexpr int kGridRow = 20;
inline constexpr int kGridCell = 16;
inline constexpr int kGridLabelWidth = 46;
inline constexpr int kGridColumnWidth = 48;
inline constexpr int kOutputButtonWidth = 148;
inline constexpr int kLabelDrop = 5;  // a label beside a field stands level with its text
inline constexpr int kProgrammingButtonWidth = 220;

}  // namespace pages
