// The dial page (0x10C0): the airtime request (recipients, USSD code, prefix and end character
// of its answer), the dial-out settings and the hybrid-power thresholds. Its encoder first
// resets malformed airtime texts in the window.
#pragma once

#include "device/ConfigPage.h"
#include "device/PageLayout.h"

class TQV61umM;

PageLayout DialLayout(int Unused);

// Resets an AirtimeUSSD of 30 or more characters to "*101#", an AirtimePrefix of 10 or more to
// "R" and an AirtimeEndChar of 2 or more to ";"; then encodes the page.
ConfigPage EncodeDialPage(TQV61umM& Form, int Unused);
