// The version of a component as its Version property shows it: the four bytes of the packed
// number, high to low, as "major.minor.release.build".
#pragma once

#include "platform/core/String.h"

#include <cstdint>

String PackedVersionText(std::uint32_t Packed);
