// The layouts of the two power pages: the mains and battery messages (page 1), and the power
// events' modes, options, delays and recipients, the battery fault level and who may change
// the monitor mode (page 2).
#pragma once

#include "device/PageLayout.h"

// Page 1 or 2.
PageLayout PowerLayout(int Page);
