/*
 * Judges each byte by its arrival time. Ask Completed before feeding a later byte, since Feed
 * releases held "+" even past the deadline.
 */
#include "tools/sim/EscapeDetector.h"

namespace {
constexpr int kEscapeLength = 3;
}

void EscapeDetector::Start(std::uint64_t now) {
    lastByteTick_ = now;
    pluses_ = 0;
}

std::string EscapeDetector::Feed(char byte, std::uint64_t now) {
    const bool silentBefore = now - lastByteTick_ >= guardMs_;
    lastByteTick_ = now;
    // Only the first "+" needs silence before it. A fourth fails the length test, so all four come
    // out as data.
    if (byte == '+' && pluses_ < kEscapeLength && (pluses_ > 0 || silentBefore)) {
        ++pluses_;
        return {};
    }
    std::string data(std::size_t(pluses_), '+');
    data.push_back(byte);
    pluses_ = 0;
    return data;
}

std::optional<std::uint64_t> EscapeDetector::Deadline() const {
    if (pluses_ != kEscapeLength) {
        return std::nullopt;
    }
    return lastByteTick_ + guardMs_;
}

bool EscapeDetector::Completed(std::uint64_t now) {
    const auto deadline = Deadline();
    if (!deadline || now < *deadline) {
        return false;
    }
    pluses_ = 0;
    return true;
}
