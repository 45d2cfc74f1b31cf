// The configuration a fresh controller holds: the tool's own defaults for the passwords, LCD
// screens, custom status messages, input texts and site name; every other byte zero.
#pragma once

#include "tools/sim/PageImage.h"

PageImage DefaultImage();
