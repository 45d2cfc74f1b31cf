// Hexadecimal text as the controller writes and reads it: two digits per byte, high digit
// first, upper case when written, either case when read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hextext {

std::string FromBytes(std::span<const std::uint8_t> bytes);
// The bytes of an even-length run of hexadecimal digits; nullopt for any other text.
std::optional<std::vector<std::uint8_t>> ToBytes(std::string_view digits);
// The value of 1 to 8 hexadecimal digits; nullopt for any other text.
std::optional<std::uint32_t> ToNumber(std::string_view digits);
// `value` as exactly `width` upper-case digits (higher digits are dropped).
std::string FromNumber(std::uint32_t value, int width);

}  // namespace hextext
