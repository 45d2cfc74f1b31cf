// The start-up units of the component libraries, run by the program's entry after GDI+
// start-up and before the main form is built: OLE for the main thread, the theme-library
// loader, then the registration of the hint message. Ended at exit in the reverse order.
#pragma once

#include "platform/ui/Messages.h"

// Runs the three in order. When one fails (a theme library lacking an entry point raises
// EAssertionFailed), what already ran is ended again and the exception goes on: it ends the
// program's start.
void StartComponentUnits();
// Frees the theme library, then ends OLE. Does nothing for what was not started.
void EndComponentUnits();

// The number of the registered "ClearHintControl" message; 0 until registered.
std::uint16_t ClearHintControlMessage();
