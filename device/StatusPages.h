// The layouts of the system page (passwords, the 24 LCD lines, the high-speed counter, the SIM
// PIN and the country code) and of the three status pages (the custom status messages' titles
// and contents, and the texts reporting the inputs' states).
#pragma once

#include "device/PageLayout.h"

// The items of every LCD line list.
inline constexpr int kLcdItemCount = 47;

PageLayout SystemLayout(int Unused);
// Page 1 to 3.
PageLayout StatusLayout(int Page);
