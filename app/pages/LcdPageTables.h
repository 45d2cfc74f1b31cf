// The LCD display page: four screens of six lines, each line a drop-down list of what the
// controller's display shows there (the selected entry's index is the setting), and each
// screen's two "Link" switches, which take no part in the configuration.
#pragma once

#include "platform/graphics/Geometry.h"

namespace pages {

inline constexpr int kLcdScreens = 4;
inline constexpr int kLcdLinesPerScreen = 6;

// Every line offers these entries, in this order.
inline constexpr const char* kLcdEntries[] = {
    "1-Inputs I:12345678;",
    "2-Outputs O:12345678;",
    "3-Charger and Battery",
    "4-Monitor Mode",
    "5-Signal",
    "6-Date/Time",
    "7-Analog 1",
    "8-Analog 2",
    "9-Analog 3",
    "10-Analog 4",
    "11-Analog 5",
    "12-Analog 6",
    "13-Analog 7",
    "14-Analog 8",
    "15-Hourmeter 1",
    "16-Hourmeter 2",
    "17-Hourmeter 3",
    "18-Hourmeter 4",
    "19-Hourmeter 5",
    "20-Hourmeter 6",
    "21-Hourmeter 7",
    "22-Hourmeter 8",
    "23-Counter 1",
    "24-Counter 2",
    "25-Counter 3",
    "26-Counter 4",
    "27-Counter 5",
    "28-Counter 6",
    "29-Counter 7",
    "30-Counter 8",
    "31-USB Status",
    "32-SD Card Status",
    "33-Logger Status",
    "34-Modem Status",
    "35-GPRS Status",
    "36-Tower",
    "37-Mode Inputs",
    "38-Tamper Input",
    "39-SiteName",
    "40-Serial Number",
    "41-Version",
    "42-Model Number",
    "43-Name 15",
    "44-Name 16",
    "45-Analog 9",
    "46-Analog 10",
    "47-IMEI",
};

// Line l of screen s starts on entry kLcdFirstEntries[s - 1] + l - 1.
inline constexpr int kLcdFirstEntries[kLcdScreens] = {0, 6, 30, 36};

inline constexpr const char* kLcdListPattern = "LCDScreen%1_L%2";
inline constexpr const char* kLcdScreenCaption = "LCD Screen %1";
inline constexpr const char* kLcdLineCaption = "LCD Line %1";
inline constexpr const char* kLcdHint = "SMS System Config and High Speed Counter Page1";
inline constexpr const char* kLcdLinkCaptions[] = {"Link 1", "Link 2"};

// Screens two by two; inside a screen one line a row, then the switches.
inline constexpr int kLcdScreenWidth = 310;
inline constexpr int kLcdScreenHeight = 226;
inline constexpr int kLcdScreenGap = 8;
inline constexpr int kLcdFirstLineTop = 32;
inline constexpr int kLcdLinePitch = 26;
inline constexpr int kLcdLabelWidth = 70;
inline constexpr int kLcdListLeft = 82;
inline constexpr int kLcdListWidth = 200;
inline constexpr int kLcdLinkWidth = 40;
inline constexpr int kLcdLinkHeight = 18;
inline constexpr int kLcdLinkPitch = 110;

}  // namespace pages
