// The pager's second level: the sub-pager of each top page and its sub-pages in tab order.
// Power_Tab holds its controls directly and has no sub-pager.
#pragma once

#include "platform/graphics/Colors.h"

#include <array>
#include <span>

namespace pages {

struct SubPageRow {
    const char* name;
    const char* caption;
    bool tabHidden;  // the page exists but shows no tab
};

struct SubPagerRow {
    const char* topPage;
    const char* name;
    std::span<const SubPageRow> pages;
};

// The captions keep the window's own spelling ("An  2", "Sheduler ").
inline constexpr SubPageRow kInputPages[] = {
    {"Input1_Tab", "Input 1", false},     {"Input2_Tab", "Input 2", false},
    {"Input3_Tab", "Input 3", false},     {"Input4_Tab", "Input 4", false},
    {"Input5_Tab", "Input 5", false},     {"Input6_Tab", "Input 6", false},
    {"Input7_Tab", "Input 7", false},     {"Input8_Tab", "Input 8", false},
    {"Photo2_Inputs_Tab", "Photo", true},
};

inline constexpr SubPageRow kAnalogPages[] = {
    {"AN1_Tab", "An 1", false},           {"AN2_Tab", "An  2", false},
    {"AN3_Tab", "An 3", false},           {"AN4_Tab", "An  4", false},
    {"AN5_Tab", "An 5", false},           {"AN6_Tab", "An 6", false},
    {"AN7_Tab", "An 7", false},           {"AN8_Tab", "An 8", false},
    {"AdvSmoothTabPage3", "An9", false},  {"AdvSmoothTabPage4", "An10", false},
    {"Photo_Analogs_Tab", "Help", false},
};

inline constexpr SubPageRow kOutputPages[] = {
    {"Out1_Tab", "Out 1", false},  {"Out2_Tab", "Out 2", false},
    {"Out3_Tab", "Out 3", false},  {"Out4_Tab", "Out 4", false},
    {"Out5_Tab", "Out 5", false},  {"Out6_Tab", "Out 6", false},
    {"Out7_Tab", "Out 7", false},  {"Out8_Tab", "Out 8", false},
    {"Photo1_Tab", "Photo", true}, {"OutputProgramming", "Output SMS Programming", false},
};

inline constexpr SubPageRow kAdditionalPages[] = {
    {"Sheduler_Tab", "Sheduler ", false},      {"SDCardLogger_Tab", "SD Card Logger", false},
    {"MonitorMode_Tab", "MonitorMode", false}, {"LCD_Display_Tab", "LCD Display", false},
    {"Status_Tab", "Custom Status", false},    {"HighSpeedCounterTab", "Hybrid/HSC", false},
    {"DialOut_Tab", "Dial Out", false},
};

inline constexpr SubPageRow kSystemPages[] = {
    {"SystemsParameters_Tab", "System Parameters and Datacall Connection", false},
    {"SetupLCD_Tab", "Setup LCD", true},
    {"ConfigStatusInfotoAdd_Tab", "Config Status Info to Add", true},
    {"ConfigStatusMessage_Tab", "Config Status Message", true},
    {"GPRSSetup_Tab", "GPRS Setup", false},
    {"AdvSmoothTabPage2", "Ethernet Addon", false},
};

inline constexpr SubPageRow kTestingPages[] = {
    {"Test_Page_Tab", "Test Page", false},
    {"ModemCommunications_Tab", "Modem Communications", true},
};

inline constexpr std::array kSubPagers{
    SubPagerRow{"DigitalInputs_Tab", "Inputs_Tab", kInputPages},
    SubPagerRow{"Analog_Inputs_Tab", "AdvSmoothTabPager7", kAnalogPages},
    SubPagerRow{"DigitalOutputs_Tab", "AdvSmoothTabPager3", kOutputPages},
    SubPagerRow{"AditionalFunc_Tab", "AdditionalFunctions", kAdditionalPages},
    SubPagerRow{"SystemSetup_Tab", "AdvSmoothTabPager5", kSystemPages},
    SubPagerRow{"Testing_Tab", "AdvSmoothTabPager6", kTestingPages},
};

// The sub-pagers' settings and the sub-pages' looks.
struct SubPagerLook {
    int startMargin;
    int tabHeight;
    int tabSpacing;
    int pageMargin;
    int pageWidth;
    int pageHeight;
    TColor fill;   // vertical from this to white, the mirror part back
    int rounding;  // at the bottom corners
    TColor tab;
    TColor tabChosen;  // selected or pressed
};

inline constexpr SubPagerLook kSubPagerLook{10, 30,        2,       5, 642, 591, RGB(153, 204, 255),
                                            30, clSkyBlue, clYellow};

// Analog input pages whose showing recomputes the shown values, as the analog top page does.
inline constexpr const char* kAnalogShowHandler = "Analog1MultiplierValueChanged";

}  // namespace pages
