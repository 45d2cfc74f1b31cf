// Writes the simulator's bytes to the master side of its pseudo-terminal without ever waiting:
// what the line cannot take at once is queued, and the serving thread sends it when the line
// has room, outside its lock, so that a reader who went away holds up neither the simulator
// nor its stopping. A hang-up is only requested here: the serving thread closes the
// descriptor itself, once the bytes queued before it have gone out.
#pragma once

#include "tools/sim/ByteSink.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

class PortSink final : public ByteSink {
public:
    using Time = std::chrono::steady_clock::time_point;

    // `wake` tells the serving thread that the sink needs it: bytes wait, or a hang-up.
    PortSink(int fd, std::function<void()> wake) : fd_(fd), wake_(std::move(wake)) {}

    void Write(std::string_view bytes) override;
    void Pause() override;
    void HangUp() override;
    bool HangUpRequested() const { return hangUpRequested_; }

    // Sends queued bytes as far as the line takes them now. Once the line has taken nothing
    // for a while (its reader stopped reading) the queued bytes are dropped.
    void Flush(Time now);
    bool Drained() const { return pieces_.empty(); }
    // Whether the serving thread is to wait for room on the line.
    bool WantsRoom() const { return !pieces_.empty() && !pausedUntil_; }
    // When Flush has work that no room on the line brings: a pause ends, or the line is given up.
    std::optional<Time> NextTime() const;

private:
    struct Piece {
        std::string bytes;
        bool pauseAfter = false;
    };

    void Drop();

    int fd_;
    std::function<void()> wake_;
    std::deque<Piece> pieces_;
    std::size_t sentOfFront_ = 0;
    std::optional<Time> pausedUntil_;
    Time lastProgress_{};
    bool hangUpRequested_ = false;
};
