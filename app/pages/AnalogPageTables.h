// The analog-input pages: one panel per input with its scaling, its level table (one row per
// level: state text, limit, trigger and reset values in units, trigger time, output control), its
// options and recipients; and the Help page's 4-20 mA calculator. Patterns hold "%1" for the
// input; groups count from the input's base.
#pragma once

#include "app/QV61umM.h"
#include "app/pages/PageParts.h"

#include <array>

namespace pages {

inline constexpr int kAnalogCount = 10;

// Groups of input n start at 100 n; input 10's at 10000, past the outputs' and the power page's.
inline constexpr int AnalogGroupBase(int n) {
    return n == 10 ? 10000 : 100 * n;
}

// The page of input n: AN1_Tab to AN8_Tab, then the two pages added later.
inline constexpr const char* AnalogPageName(int n) {
    return n == 9 ? "AdvSmoothTabPage3" : n == 10 ? "AdvSmoothTabPage4" : "AN%1_Tab";
}

// Group offsets from the input's base.
inline constexpr int kAnalogEnableGroup = 50;
inline constexpr int kOutputTypeGroup = 57;
inline constexpr int kAlarmSendToGroup = 58;
inline constexpr int kNormalSendToGroup = 60;
inline constexpr int kWarningSendToGroup = 62;
inline constexpr int kMessageOptionsGroup = 64;
inline constexpr int kLoggingGroup = 65;

inline constexpr LampRow kAnalogModeLamps[] = {
    {0, "Enable Mode N (On)"}, {1, "Enable Mode A (Off)"}, {2, "Enable Mode B (Sleep)"}};
inline constexpr LampRow kOutputTypeLamps[] = {{0, "Switch Outputs On trigger"},
                                               {1, "Switch Outputs AfterTrigger Time"}};
inline constexpr LampRow kLoggingLamps[] = {{0, "Log on Status Change"}, {1, "Log Value Change"}};
inline constexpr LampRow kMessageOptionLamps[] = {{0, "Add Message Status Info", true},
                                                  {1, "Add Site Name"},
                                                  {4, "Add Analog Value"},
                                                  {6, "Trigger Voice Call"}};

// The limits of a level row, by the input's range (high alarm, high warning, low warning, low
// alarm); input 10 takes input 9's, as the configuration page gives them.
enum class LimitIndex { None = -1, HighAlarm, HighWarning, LowWarning, LowAlarm };
inline constexpr std::array<double, 4> AnalogLimitDefaults(int n) {
    if (n == 1 || n >= 9) {
        return {884, 786, 491, 296};
    }
    if (n <= 4) {
        return {480, 448, 150, 100};
    }
    return {480, 448, 16, -32};
}
// Characters typed into a limit: room for a minus sign on the inputs whose low limits go below 0.
inline constexpr int AnalogLimitTyped(int n) {
    return n >= 5 && n <= 8 ? 6 : 5;
}
inline constexpr double kAnalogLimitMin = -30000;  // signed raw counts
inline constexpr double kAnalogRawMax = 30000;

// Inputs 1-4 read a 4-20 mA loop (884 counts are 18 mA), 5-8 a temperature; 9 and 10 are scaled as
// 5-8 but named in mA.
inline constexpr double AnalogMultiplierDefault(int n) {
    return n <= 4 ? 0.0203649 : 0.0625;
}
inline constexpr const char* AnalogUnitDefault(int n) {
    return n >= 5 && n <= 8 ? "DegC" : "mA";
}
inline constexpr int kAnalogUnitLength = 4;  // the configuration page's width
inline constexpr int kAnalogDescriptionLength = 25;
inline constexpr int kStateTextLength = 10;
inline constexpr double kHysteresisDefault = 16;
inline constexpr double kChangeDefault = 16;

// One level of the table. A level without a limit (normal) has no trigger or reset value.
struct AnalogLevelRow {
    const char* state;  // the "Analog State" column
    const char* text;
    const char* textDefault;
    LimitIndex limitIndex;
    const char* limit;
    const char* trigger;  // labels showing the limit's trigger and reset values in units, which
                          // the form computes once every field exists
    const char* reset;
    const char* timer;
    double timerDefault;
    const char* outputs;  // the head of eight lamps named head, head_2 ... head_8
    int outputGroup;
};

inline constexpr AnalogLevelRow kAnalogLevels[] = {
    {"High Alarm", "A%1HLText", "High Alarm", LimitIndex::HighAlarm, "A%1HALimit", "A%1HATrig",
     "A%1HAReset", "A%1HATimer", 10, "A%1HAOutputs", 51},
    {"High Warning", "A%1HWText", "High Warn", LimitIndex::HighWarning, "A%1HWLimit", "A%1HWTrig",
     "A%1HWReset", "A%1HWTimer", 5, "A%1HWOutputs", 52},
    {"Normal", "A%1NOMText", "Normal", LimitIndex::None, nullptr, nullptr, nullptr,
     "A%1NormalTimer", 1, "A%1NormalOutputs", 53},
    {"Low Warning", "A%1LWText", "Low Warn", LimitIndex::LowWarning, "A%1LWLimit", "A%1LWTrig",
     "A%1LWReset", "A%1LWTimer", 5, "A%1LWOutputs", 54},
    {"Low Alarm", "A%1LAText", "Low Alarm", LimitIndex::LowAlarm, "A%1LALimit", "A%1LATrig",
     "A%1LAReset", "A%1LATimer", 10, "A%1LAOutputs", 56},
};
inline constexpr int kOutputLamps = 8;

// The level table's columns, left to right, and their widths.
inline constexpr const char* kLevelHeadings[] = {
    "Analog State", "State Text:",    "Alarm Limit:",   "Trigger Value:",
    "Reset value:", "Trig Time [S]:", "Output Control:"};
inline constexpr int kStateWidth = 74;
inline constexpr int kStateTextWidth = 74;
inline constexpr int kLimitWidth = 62;
inline constexpr int kShownWidth = 74;
inline constexpr int kTimerWidth = 66;
inline constexpr int kOutputsWidth = 112;  // eight small lamps under their numbers
inline constexpr int kLevelWidths[] = {kStateWidth, kStateTextWidth, kLimitWidth,  kShownWidth,
                                       kShownWidth, kTimerWidth,     kOutputsWidth};
static_assert(std::size(kLevelHeadings) == std::size(kLevelWidths));
inline constexpr const char* kOutputNumbers = " 1   2   3  4   5   6   7  8 ";

// The rows of labelled fields above the table.
inline constexpr int kDescriptionLabelWidth = 112;
inline constexpr int kDescriptionWidth = 160;
inline constexpr int kUnitLabelWidth = 28;
inline constexpr int kUnitWidth = 50;
inline constexpr int kScaleLabelWidth = 54;
inline constexpr int kScaleWidth = 100;
inline constexpr int kHysteresisLabelWidth = 58;
inline constexpr const char* kChangeLabel = "Value Change:";

// Below the table: the change value and the recipients on the left, the options on the right.
inline constexpr int kSendToHeadingWidth = 96;
inline constexpr int kOptionsLeft = 384;
inline constexpr int kOptionLampWidth = 200;

// The page's one panel.
inline constexpr TRect kAnalogPanelPlace{4, 4, 638, 587};

// Hints and buttons: page 1 carries the scaling, limits, times, unit, logging and description;
// page 2 the state texts, recipients, output control and message options.
struct AnalogButtons {
    int sendPage1;
    int sendPage2;
    int getPage1;
    int getPage2;
};
inline constexpr AnalogButtons kAnalogButtons[kAnalogCount] = {
    {34, 35, 36, 37},     {41, 40, 39, 38},     {65, 64, 63, 62}, {61, 60, 59, 58},
    {57, 56, 55, 54},     {53, 52, 51, 50},     {49, 48, 47, 46}, {45, 44, 43, 42},
    {116, 117, 118, 119}, {120, 121, 122, 123},
};

// The button captions; input 9's carry blanks the others do not.
struct AnalogCaptions {
    const char* sendPage1;
    const char* sendPage2;
    const char* getPage1;
    const char* getPage2;
};
inline constexpr AnalogCaptions kAnalogCaptions{
    "SMS Analog%1 Page1 Config", "SMS Analog%1 Page2 Config", "Get Analog%1 Page1 via SMS",
    "Get Analog%1 Page2 via SMS"};
inline constexpr AnalogCaptions kAnalog9Captions{
    "SMS Analog %1 Page1 Config", "SMS Analog %1 Page2 Config", "Get Analog %1 Page 1 via SMS",
    "Get Analog %1 Page 2 via SMS"};
inline constexpr const AnalogCaptions& AnalogButtonCaptions(int n) {
    return n == 9 ? kAnalog9Captions : kAnalogCaptions;
}

inline constexpr std::int32_t kAnalogSendToDefault = 255;
inline constexpr std::int32_t kOutputTypeDefault = 1;  // switch outputs after the trigger time

// The handler that recomputes the shown values and the output lamps, run by every field it reads.
inline constexpr const char* kAnalogValueHandler = "Analog1MultiplierValueChanged";

// The Help page: the 4-20 mA calculator. Every field is a scale field; each change recomputes the
// analog pages' shown values, as the analog fields do.
inline constexpr const char* kHelpPage = "Photo_Analogs_Tab";
inline constexpr const char* kHelpCaption = "4-20 mA Calculator";
inline constexpr const char* kHelpTexts[] = {
    "Calculate the multiplier and offset for Analog Inputs 1-4 ",
    "ADC value can be obtained by using a multiplier of 1.0 and and offset of 0.0"};

struct CalculatorField {
    const char* name;
    TAbNumSpin* TQV61umM::*member;
    const char* label;
    double value;
};
inline constexpr CalculatorField kCalculatorInputs[] = {
    {"Raw4ma", &TQV61umM::Raw4ma, "ADC value @ 4mA", 196.416},
    {"Raw20mA", &TQV61umM::Raw20mA, "ADC value @ 20mA", 982.08},
    {"Signal4mA", &TQV61umM::Signal4mA, "Sensor value @ 4mA", 4},
    {"Signal20mA", &TQV61umM::Signal20mA, "Sensor value @ 20mA", 20},
};
inline constexpr CalculatorField kCalculatorResults[] = {
    {"CalcMult", &TQV61umM::CalcMult, "Calculated Multiplier:", 0.0203649},
    {"CalcOffset", &TQV61umM::CalcOffset, "Calculated Offset:", 0},
};
inline constexpr const char* kCalculateButton = "AdvSmoothButton11";
inline constexpr const char* kCalculateCaption = "Calculate";
inline constexpr TRect kHelpPanelPlace{4, 4, 638, 300};
inline constexpr int kCalculatorLabelWidth = 130;
inline constexpr int kCalculatorFieldWidth = 110;
inline constexpr int kCalculateWidth = 140;
inline constexpr int kCalculateRows = 2;

}  // namespace pages
