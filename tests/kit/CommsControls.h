// The link's components the form does not build yet, with their design settings, added to the
// form's frame (the serial components, timers, port and transfer buttons, progress bar, status
// bar, the system and test pages are the form's): the hybrid page's status displays and the
// SD-card logger tab's download controls. Each is added only where the form has none, so the
// kit stays right while those pages join the form. One stand-in: the download's smooth label is
// a plain label.
#pragma once

#include "app/HandlerTable.h"

#include <vector>

class TQV61umM;

// Adds the components under the form's loading protocol, binds their events, then runs the
// form's OnCreate again, as the full form runs it once its components exist.
void AddCommsControls(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations);
