// The labels that show raw device values in engineering units, and the 4-20 mA calculator of
// the analog Help page. Each recompute ignores which field changed and rewrites everything it
// owns; fields and labels of a page the form does not have are left out.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

namespace handlers {

inline constexpr int kAnalogInputs = 10;

// The labels' number form: fixed, 8 significant digits, 2 decimals, the locale's separator;
// more than 8 integer digits give the general (scientific) form.
String NumberDisplay(double value);

// The analog pages: which output-control lamps show (outputs whose function is control by the
// analog inputs), each input's trigger, reset and change labels, and the two hybrid labels.
void ShowAnalogValues(TQV61umM& form);
// Input 1's hour-meter service limit in its unit.
void ShowServiceLimit(TQV61umM& form);
// The battery fault level in volts.
void ShowBatteryFaultLevel(TQV61umM& form);
// All three, as the form runs them once it is created, so no design caption contradicts the
// values beside it.
void ShowComputedValues(TQV61umM& form);

// Multiplier and offset from the two calibration points. A zero raw span raises the platform's
// floating-point error before either result changes.
void CalculateScale(TQV61umM& form);

}  // namespace handlers
