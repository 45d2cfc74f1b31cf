// The lamps of one lamp group on the built form, wherever they stand (its own page and the
// pages that mirror it).
#pragma once

#include "platform/core/String.h"

#include <vector>

class TQV61umM;
class TAbLED;

// The lamps of the group whose head is named Head, in creation order.
std::vector<TAbLED*> GroupLamps(TQV61umM& Form, const String& Head);
