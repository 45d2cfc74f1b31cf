// The status line: the controller's answer to the status request, applied field by field to
// the Test page's displays in a fixed order. The analog fields come first; once they are done
// the poll's miss count is reset. A number field that does not read (also an absent one) ends
// the line there, as the dispatcher ends any failing action; the fields of single characters
// never read past their value, so a short one leaves the controls beyond it as they were.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

// The factor that turns the charger, battery and load readings into volts.
inline constexpr double kSupplyVoltsPerCount = 0.0360459433040078;

// The rlStatus action.
void StatusLineAnswer(TQV61umM& Form, const AnsiString& Line);
