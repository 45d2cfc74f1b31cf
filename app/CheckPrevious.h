// The single-instance check of the program: one running copy per executable path and user.
// A second start asks the first to restore and raise its window, then ends.
#pragma once

#include "platform/core/String.h"

// True when this start must end now (`Limit` instances of this executable already run; the
// last admitted one was asked to raise its window). False when this start is admitted: it
// then answers the raise requests of later starts on the GUI thread until released. Raises
// EOSError when the check cannot be made.
bool ActivatePreviousInstance(int Limit);
// Same, for the executable at `exePath`.
bool ActivatePreviousInstance(const String& exePath, int Limit);

// Ends this start's admission (the unit's finalisation); the next start is a first start.
void ReleasePreviousInstance();
