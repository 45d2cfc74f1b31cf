/*
 * Keeps the queued bytes packed at the front of a fixed block: writes append behind them and
 * removal shifts the rest down, so the oldest byte stays at DataPtr.
 */
#include "serial/VaCommBuffer.h"

#include <algorithm>
#include <cstring>

TVaCommBuffer::TVaCommBuffer(int Capacity) : data_(std::size_t(std::max(Capacity, 0))) {}

int TVaCommBuffer::Write(const void* Buf, int Count) {
    // With capacity 10 and 8 bytes queued, a Count of 5 takes 2; a negative Count takes 0.
    const int taken = std::clamp(Count, 0, Capacity() - size_);
    if (taken > 0) {
        std::memcpy(data_.data() + size_, Buf, std::size_t(taken));
        size_ += taken;
    }
    return taken;
}

int TVaCommBuffer::Peek(void* Buf, int Count) const {
    const int copied = std::clamp(Count, 0, size_);
    if (copied > 0) {
        std::memcpy(Buf, data_.data(), std::size_t(copied));
    }
    return copied;
}

int TVaCommBuffer::Read(void* Buf, int Count) {
    const int copied = Peek(Buf, Count);
    Remove(copied);
    return copied;
}

void TVaCommBuffer::Remove(int Count) {
    const int removed = std::clamp(Count, 0, size_);
    // The two ranges can overlap, which memcpy does not allow.
    std::memmove(data_.data(), data_.data() + removed, std::size_t(size_ - removed));
    size_ -= removed;
}
