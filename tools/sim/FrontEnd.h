// What the port's far side talks to: the controller on a cable, or a GSM modem in front of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Bytes received from the port, in order.
    virtual void Receive(std::string_view bytes) = 0;
    // The tick (platform clock) at which TimeReached must run next, if any.
    virtual std::optional<std::uint64_t> Deadline() const { return std::nullopt; }
    virtual void TimeReached(std::uint64_t tick) {}
};
