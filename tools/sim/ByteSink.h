// Where the simulator's bytes go: the pseudo-terminal in use.
#pragma once

#include <string_view>

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // One write of `bytes` to the line; it never waits for the reader.
    virtual void Write(std::string_view bytes) = 0;
    // A short real pause on the line before the next bytes, so that the reader sees them as a
    // separate arrival.
    virtual void Pause() = 0;
    // Drops the line, so the other side sees a hang-up; later writes go nowhere.
    virtual void HangUp() = 0;
};
