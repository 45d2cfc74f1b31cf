// The two popup menus that fill a field with a fixed value: the scheduler command picker
// (CommandList) writes its item's two-letter code into the command field it was opened on, and
// the SD presets (SDIntervalPopup) set the log interval to their number of seconds.
#pragma once

#include "platform/core/String.h"

#include <array>

class TQV61umM;

namespace handlers {

struct IntervalPreset {
    const char* item;  // the menu item; its handler is the name followed by "Click"
    int seconds;
};

// Whichever of the log interval and the pretrigger time the menu was opened on, the preset
// goes to SDLogInterval.
inline constexpr std::array kIntervalPresets{
    IntervalPreset{"N1Minute1", 60},    IntervalPreset{"N5Minutes1", 300},
    IntervalPreset{"N10Minutes1", 600}, IntervalPreset{"N20Minutes1", 900},
    IntervalPreset{"N301", 1800},       IntervalPreset{"N1Hour1", 3600},
    IntervalPreset{"N2Hours1", 7200},   IntervalPreset{"N6Hours1", 21600},
    IntervalPreset{"N12Hours1", 43200},
};

// The code a command item writes: the first two characters of its caption ("Sh - SMS
// Hourmeters 5-8" writes "Sh").
String CommandCode(const char* caption);

// Writes Code into the command field CommandList was opened on (CommandProg01 to
// CommandProg24, compared exactly); opened on anything else, or on nothing, it changes nothing.
void ChooseCommand(TQV61umM& form, const String& code);

// Sets SDLogInterval to Seconds (the numeric field's own rules: an equal value changes nothing).
void ChooseInterval(TQV61umM& form, int seconds);

}  // namespace handlers
