// One configuration page of the controller (64 bytes) and its two text forms: the page hex
// text (128 upper-case hexadecimal digits, high digit first) that every transport and the
// configuration file carry, and the page string (one character per byte, code = byte value).
#pragma once

#include "platform/core/String.h"

#include <array>
#include <cstdint>

inline constexpr int kPageSize = 64;
inline constexpr int kPageCount = 68;
inline constexpr int kPageHexLength = 2 * kPageSize;

using ConfigPage = std::array<std::uint8_t, kPageSize>;

// The 128 upper-case digits of the page.
String PageHexText(const ConfigPage& Page);
// The upper-case digits of Count bytes, two a byte, high digit first.
String BytesHexText(const std::uint8_t* Bytes, int Count);
// The page the first 128 characters of Hex give, digits of either case. Raises EConvertError
// "No Hex-Number" on a character that is not a hexadecimal digit and on a text shorter than
// 128 characters; nothing past the text is read.
ConfigPage PageFromHexText(const String& Hex);

// The 64 characters whose codes are the bytes.
String PageString(const ConfigPage& Page);
