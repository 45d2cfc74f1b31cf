// Waits for another process's hold that ran out lately, each remembered for the length of its
// bound, so that one action of the program that meets a held file again and again (a form that
// reads it key by key, a save that writes it value by value) waits for it once: a wait on the
// same thing meanwhile gives up at once, after one look.
#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <map>
#include <mutex>

template <typename Key>
class RanOutWaits {
public:
    explicit RanOutWaits(std::uint32_t BoundMs) : boundMs_(BoundMs) {}

    // Whether a wait for What ran out less than the bound ago.
    bool Lately(const Key& What) {
        const std::lock_guard lock(mutex_);
        const std::uint64_t now = CurrentClock().TickCount();
        std::erase_if(ranOut_, [&](const auto& entry) { return now - entry.second >= boundMs_; });
        return ranOut_.contains(What);
    }
    void Remember(const Key& What) {
        const std::lock_guard lock(mutex_);
        ranOut_[What] = CurrentClock().TickCount();
    }

private:
    const std::uint32_t boundMs_;
    std::mutex mutex_;
    std::map<Key, std::uint64_t> ranOut_;
};
