// The hexadecimal routine of the receive paths and the file loader.
#pragma once

#include "platform/core/String.h"

#include <cstdint>

inline const String kNoHexNumber = QStringLiteral("No Hex-Number");

// The value of a text of hexadecimal digits of either case (ASCII letters only), in 32-bit
// arithmetic; "" gives 0. Raises EConvertError "No Hex-Number" on any other character.
std::int32_t HexStrToInt(const String& Text);
