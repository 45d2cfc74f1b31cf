// Finds the escape sequence "+++" in a data call: a second of silence (the guard time), three
// "+", then the guard time of silence again. The "+" are held back while they may be the
// escape; any other byte in time releases them to the controller as data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class EscapeDetector {
public:
    explicit EscapeDetector(std::uint64_t guardMs) : guardMs_(guardMs) {}

    // The call connected at `now`; the line counts as silent from then on.
    void Start(std::uint64_t now);
    // One received byte at `now`; returns the bytes to pass on as data (none while held).
    std::string Feed(char byte, std::uint64_t now);
    // When the escape completes unless another byte comes first.
    std::optional<std::uint64_t> Deadline() const;
    // True (once) when the escape has completed by `now`.
    bool Completed(std::uint64_t now);

private:
    std::uint64_t guardMs_;
    std::uint64_t lastByteTick_ = 0;
    int pluses_ = 0;
};
