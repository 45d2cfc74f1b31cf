// The main form's page buttons, logs and status panel, with their design settings, added to
// the form's frame until the form builds its own (the serial components, timers, port and
// transfer buttons and the progress bar are the form's); their events bound to the handlers
// the given registration functions provide. One stand-in: the status bar's panel 1 is a label
// named "StatusBar". The data-call page's number and command fields and modem buttons are added
// only where the form has none (stand-ins: push buttons for its smooth buttons).
#pragma once

#include "app/HandlerTable.h"

#include <vector>

class TQV61umM;

// Adds the components under the form's loading protocol, binds their events, then runs the
// form's OnCreate again, as the full form runs it once its components exist.
void AddCommsControls(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations);
