// Writes the simulator's bytes to the master side of its pseudo-terminal. A hang-up is only
// requested here: the serving thread closes the descriptor itself, since it may be polling it.
#pragma once

#include "tools/sim/ByteSink.h"

#include <functional>

class PortSink final : public ByteSink {
public:
    PortSink(int fd, std::function<void()> requestHangUp)
        : fd_(fd), requestHangUp_(std::move(requestHangUp)) {}

    void Write(std::string_view bytes) override;
    void HangUp() override;
    bool HangUpRequested() const { return hangUpRequested_; }

private:
    int fd_;
    std::function<void()> requestHangUp_;
    bool hangUpRequested_ = false;
};
