// The SD-card logger page: the logger's settings (sent with the scheduler's fourth page) and the
// log download with its dates, button, progress label and the memo the downloaded lines go to.
#pragma once

#include "platform/graphics/Geometry.h"

#include <cstdint>

namespace pages {

// The Part's own spelling, unlike the button's.
inline constexpr const char* kSdLoggerHint = "SMS Schedular Config Page4";

// One-lamp groups: name, group, caption, start word, place in the settings panel.
struct SdSwitchRow {
    const char* name;
    int group;
    const char* caption;
    std::int32_t word;
    TRect bounds;
};

inline constexpr SdSwitchRow kSdSwitches[] = {
    {"SDEnable", 2000, "Enable SD Card Logging", 1, {8, 32, 208, 52}},
    {"StartupModemEnabled", 2004, "Modem Enabled on Startup", 1, {216, 32, 416, 52}},
    {"SDOutput8Trigger", 2003, "Activate Pulse Command on Output 8", 0, {8, 58, 268, 78}},
};

// Whole-number fields with their labels; both open the SD-interval presets.
struct SdFieldRow {
    const char* name;
    const char* label;
    double value;
    double max;
    int maxLength;  // digits typed; 0: no limit
    int top;
};

inline constexpr SdFieldRow kSdFields[] = {
    {"SDLogInterval", "SD Card Log Interval [Seconds]:", 600, 60000, 5, 86},
    {"SDPretriggerTime", "Seconds before Log", 10, 60, 0, 114},
};
inline constexpr int kSdLabelLeft = 8;
inline constexpr int kSdFieldLeft = 196;
inline constexpr int kSdFieldWidth = 80;

inline constexpr const char* kSdSettingsCaption = "SD Card Logger";
inline constexpr TRect kSdSettingsBounds{8, 8, 634, 150};

// The download panel.
inline constexpr const char* kSdDownloadCaption = "Download SD Card Log";
inline constexpr TRect kSdDownloadBounds{8, 158, 634, 546};

struct SdDateRow {
    const char* label;
    int left;
};

inline constexpr SdDateRow kSdDates[] = {{"From Date:", 8}, {"To Date:", 216}};
inline constexpr int kSdDateTop = 32;
inline constexpr int kSdDateLabelWidth = 64;
inline constexpr int kSdDateWidth = 120;

inline constexpr const char* kSdDownloadCaptionText = "Download SD Card Log File (Select Dates)";
inline constexpr TRect kSdDownloadButton{8, 62, 388, 102};
inline constexpr const char* kSdBusyText = "Busy Downloading Log - 0";
// A row of its own across the panel: the count grows to ten digits in its 20-point caption.
inline constexpr TRect kSdBusyLabel{8, 106, 618, 146};
inline constexpr TRect kSdMemo{8, 150, 618, 380};

}  // namespace pages
