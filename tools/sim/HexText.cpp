/*
 * Converts between bytes or numbers and hexadecimal text; both readers go through DigitValue and
 * give nullopt at the first character that is no digit.
 */
#include "tools/sim/HexText.h"

namespace hextext {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

std::optional<std::uint8_t> DigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return std::uint8_t(digit - '0');
    }
    if (digit >= 'A' && digit <= 'F') {
        return std::uint8_t(digit - 'A' + 10);
    }
    if (digit >= 'a' && digit <= 'f') {
        return std::uint8_t(digit - 'a' + 10);
    }
    return std::nullopt;
}

}  // namespace

std::string FromBytes(std::span<const std::uint8_t> bytes) {
    std::string digits;
    digits.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High nibble first: 0xB7 gives 'B', then '7'.
        digits.push_back(kDigits[byte >> 4]);
        digits.push_back(kDigits[byte & 0x0F]);
    }
    return digits;
}

std::optional<std::vector<std::uint8_t>> ToBytes(std::string_view digits) {
    // An odd length would leave the last digit without a partner. Empty text passes and gives an
    // empty vector, unlike in ToNumber.
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        const auto high = DigitValue(digits[at]);
        const auto low = DigitValue(digits[at + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        bytes.push_back(std::uint8_t(*high << 4 | *low));
    }
    return bytes;
}

std::optional<std::uint32_t> ToNumber(std::string_view digits) {
    // Eight digits fill the 32 bits exactly, so the shift below never pushes a digit out.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char digit : digits) {
        const auto nibble = DigitValue(digit);
        if (!nibble) {
            return std::nullopt;
        }
        value = value << 4 | *nibble;
    }
    return value;
}

// Fills from the right, taking the lowest nibble each time: 0x1234 gives "234" at width 3 and
// "001234" at width 6. `width` must not be negative, as it becomes the string's size.
std::string FromNumber(std::uint32_t value, int width) {
    std::string digits(std::size_t(width), '0');
    for (int at = width - 1; at >= 0; --at, value >>= 4) {
        digits[std::size_t(at)] = kDigits[value & 0x0F];
    }
    return digits;
}

}  // namespace hextext
