// The custom-status page: the four status messages' names, which items each contains (20 lamp
// groups, five bytes of the four messages A to D), the texts that report the inputs, the note on
// the length of an SMS and the page buttons.
#pragma once

#include "platform/graphics/Geometry.h"

#include <cstdint>

namespace pages {

inline constexpr const char* kStatusPage1Hint = "SMS Status Config Page1";
inline constexpr const char* kStatusPage2Hint = "SMS Status Config Page2";
inline constexpr const char* kStatusPage3Hint = "SMS Status Config Page3";

// The messages' names, with their attached labels.
struct StatusNameRow {
    const char* label;
    const char* text;
};

inline constexpr StatusNameRow kStatusNames[] = {
    {"A - Custom Status 1", "status"},
    {"B - Custom Status 2", "s2"},
    {"C - Custom Status 3", "s3"},
    {"D - Custom Status 4", "s4"},
};
inline constexpr int kStatusNameLength = 10;

// The contents: byte b (1-5) of message L (A-D) is group 5000 + 4 (b - 1) + L's index, its
// head named "StatusAddConfigEnable{L}{b}"; one row per bit, one column per message.
inline constexpr int kStatusMessages = 4;
inline constexpr int kStatusBytes = 5;
inline constexpr int kStatusGroupBase = 5000;
inline constexpr const char* kStatusColumns[kStatusMessages] = {"A", "B", "C", "D"};

// The row captions of each byte; a null caption is a bit without a shown lamp.
inline constexpr const char* kStatusRows[kStatusBytes][8] = {
    {"I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8"},
    {"Analog 1 - A1:25.5 DegC", "Analog 2 - A2:25.5 DegC", "Analog 3 - A3:25.5 DegC",
     "Analog 4 - A4:25.5 DegC", "Analog 5 - A5:25.5 DegC", "Analog 6 - A6:25.5 DegC",
     "Analog 7 - A7:25.5 DegC", "Analog 8 - A8:25.5 DegC"},
    {"Mode Status - M:Slaap", "Inputs - I:12345678", "Outputs - Out:12345678",
     "Charger Voltage - ChgV:14.1V", "Battery Voltage - BatV:13.4V", "Charger Status - Ch:On/Off",
     "Battery Status - Bat:OK/Faulty", "Signal Strenght - CelS:100%"},
    {"Logger / SD Status", "GPRS Status", "IMEI Number", "Serial Number", "Version", "Tower",
     "DT:DDMMYY HHMMSS [17]", "Sitename [20]"},
    {"Airtime", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Start words, [byte - 1][message].
inline constexpr std::int32_t kStatusWords[kStatusBytes][kStatusMessages] = {
    {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 159, 224}, {192, 192, 227, 255}, {0, 0, 1, 0},
};

// The contents grid: column A's lamps carry the row captions left of their lamp.
inline constexpr const char* kStatusGridCaption = "Status Message Contents";
inline constexpr TRect kStatusGridBounds{8, 8, 300, 566};
inline constexpr int kStatusGridHeadTop = 30;
inline constexpr int kStatusGridTop = 46;
inline constexpr int kStatusRowPitch = 15;
inline constexpr int kStatusRowHeight = 14;
inline constexpr int kStatusByteGap = 4;
inline constexpr int kStatusGridLeft = 8;
inline constexpr int kStatusCaptionedWidth = 200;  // column A, caption and lamp
inline constexpr int kStatusGridLampWidth = 16;
inline constexpr int kStatusLedSize = 13;      // the lamp's own square
inline constexpr int kStatusColumnPitch = 20;  // from lamp to lamp

inline constexpr const char* kStatusNamesCaption = "Custom Status Messages";
inline constexpr TRect kStatusNamesBounds{316, 8, 634, 142};
inline constexpr int kStatusNameLeft = 130;
inline constexpr int kStatusNameWidth = 100;

// The inputs' texts: "On Text" and "Off Text" of input n, one row per input.
struct InputTextColumn {
    const char* heading;
    const char* pattern;  // "%1": the input
    const char* text;
    const char* hint;
    int left;
};

inline constexpr InputTextColumn kInputTextColumns[] = {
    {"On Text", "I%1OnText", "In%1 On", kStatusPage2Hint, 100},
    {"Off Text", "I%1OffText", "In%1 Off", kStatusPage3Hint, 200},
};
inline constexpr int kInputTextLength = 8;
inline constexpr int kInputTextWidth = 90;
inline constexpr const char* kInputTextRow = "Input %1";
inline constexpr const char* kInputTextsCaption = "Input Status Texts";
inline constexpr TRect kInputTextsBounds{316, 150, 634, 392};

inline constexpr const char* kStatusNote =
    "Remember: SMS can only contain 160 Characters . Setup status to have less tha 160 "
    "characters.";
inline constexpr TRect kStatusNoteBounds{316, 400, 634, 430};

// The page buttons, one row per SMS page: send, then get.
inline constexpr int kStatusSendButtons[] = {96, 97, 98};
inline constexpr int kStatusGetButtons[] = {101, 100, 99};
inline constexpr const char* kStatusSendCaption = "SMS Status Config Page%1";
inline constexpr const char* kStatusGetCaption = "Get Status Config Page%1";
inline constexpr int kStatusButtonTop = 440;
inline constexpr int kStatusButtonWidth = 155;

}  // namespace pages
