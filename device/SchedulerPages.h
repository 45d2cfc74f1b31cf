// The scheduler pages: pages 1 to 3 hold eight programs each (date, weekdays and enable, time,
// command); page 4 the SD-card logger, the scheduled messages' recipients, the hour-meter
// service limits and the modem start-up switch. A program page's encoder first resets the
// malformed program fields of its page in the window.
#pragma once

#include "device/ConfigPage.h"
#include "device/PageLayout.h"

class TQV61umM;

// Page 1 to 3: programs 8 × (Page − 1) + 1 to 8 × Page.
PageLayout ProgramsLayout(int Page);
PageLayout SchedulerSettingsLayout(int Unused);

// Resets, program by program, a date not of 6 characters to "777777", a time not of 4 to
// "0800" and a command not of 2 to "AN"; then encodes the page.
ConfigPage EncodeProgramsPage(TQV61umM& Form, int Page);
