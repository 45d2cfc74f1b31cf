/*
 * Builds the escaped text first, then writes it as one flushed line; without a stream it does
 * nothing.
 */
#include "tools/sim/TrafficLog.h"

#include <cstdio>

void TrafficLog::Write(const char* direction, std::string_view bytes) const {
    if (!out_) {
        return;
    }
    std::string visible;
    for (const char byte : bytes) {
        // A plain char may be negative from 0x80 up, which would spoil both the range test and the
        // two hex digits.
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '\r') {
            visible += "\\r";
        } else if (byte == '\n') {
            visible += "\\n";
        } else if (value < 0x20 || value >= 0x7F || byte == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
            visible += escaped;
        } else {
            visible.push_back(byte);
        }
    }
    *out_ << direction << visible << '\n' << std::flush;
}
