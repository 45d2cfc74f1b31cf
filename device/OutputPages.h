// The layouts of the output pages: the four output-pair pages (pulse time and the three SMS
// command texts of two outputs each), the function page (how and by whom each output is
// controlled) and the follow and mode page (how outputs follow the inputs in each operating
// mode, the monitor-mode texts and the selected mode).
#pragma once

#include "device/PageLayout.h"

// Pair 1 to 4: outputs 2 × Pair − 1 and 2 × Pair.
PageLayout OutputPairLayout(int Pair);
// The channel of these single pages is unused.
PageLayout OutputFunctionLayout(int Unused);
PageLayout OutputModeLayout(int Unused);
