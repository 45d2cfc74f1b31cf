/*
 * Keeps recent decodes in a mutex-guarded list ordered by last use: Find moves a hit to the front,
 * and Keep adds there and drops entries from the back.
 */
#include "platform/gdip/RecentDecodes.h"

#include <algorithm>

std::optional<DecodedImage> RecentDecodes::Find(const QByteArray& bytes) {
    const std::lock_guard lock(mutex_);
    const auto hit = std::find_if(entries_.begin(), entries_.end(),
                                  [&bytes](const Entry& e) { return e.bytes == bytes; });
    if (hit == entries_.end()) {
        return std::nullopt;
    }
    std::rotate(entries_.begin(), hit, std::next(hit));
    return entries_.front().decoded;
}

void RecentDecodes::Keep(const QByteArray& bytes, const DecodedImage& decoded) {
    const qsizetype size = decoded.pixels.sizeInBytes();
    if (size > kLargestKept) {
        return;
    }
    const std::lock_guard lock(mutex_);
    entries_.push_front(Entry{bytes, decoded});
    pixelBytes_ += size;
    // The new entry takes at most a quarter of the budget, so older ones go first and it stays.
    while (entries_.size() > kMaxEntries || pixelBytes_ > kPixelBudget) {
        pixelBytes_ -= entries_.back().decoded.pixels.sizeInBytes();
        entries_.pop_back();
    }
}

RecentDecodes& SharedRecentDecodes() {
    static RecentDecodes decodes;
    return decodes;
}
