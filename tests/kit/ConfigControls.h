// The named settings controls of the digital-input, analog-input, output, power, GPRS, system
// and dial pages, with the window's defaults, added to the main form's frame until the form
// builds its own pages (it builds the scheduler, SD-card logger, custom-status and LCD pages). Each
// lamp group has its bits' lamps (the head named, the others unnamed but for the analog output
// rows) and, for the mode-enable groups, mirror lamps on the monitor-mode tab. Pages the form
// already builds (the top pages) are used as they stand, and controls it builds (the digital-input
// pages) are not added again.
#pragma once

#include "platform/core/String.h"

#include <vector>

class TQV61umM;
class TAbLED;

// Adds the controls under the form's loading protocol (no events while they are set up).
void AddConfigControls(TQV61umM& Form);

// The lamps of the group whose head is named Head, in creation order.
std::vector<TAbLED*> GroupLamps(TQV61umM& Form, const String& Head);
