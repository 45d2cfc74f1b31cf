// Points the per-user configuration folder, and with it the registry stand-in, at an empty
// temporary folder for the object's life.
#pragma once

#include "tests/kit/ScopedConfigHome.h"

using TemporaryRegistry = ScopedConfigHome;
