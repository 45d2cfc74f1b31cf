// The port's input queue: a fixed-capacity FIFO of received bytes (the driver's buffer of
// SetupComm's input size).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace comm {

class ByteQueue {
public:
    explicit ByteQueue(std::size_t capacity) : data_(std::max<std::size_t>(capacity, 1)) {}

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return data_.size(); }
    std::size_t Room() const { return data_.size() - size_; }

    // Appends as many of the bytes as fit; returns how many.
    std::size_t Push(const char* bytes, std::size_t count) {
        const std::size_t taken = std::min(count, Room());
        for (std::size_t i = 0; i < taken; ++i) {
            data_[(head_ + size_ + i) % data_.size()] = bytes[i];
        }
        size_ += taken;
        return taken;
    }
    // Moves up to `count` bytes from the front into `out`; returns how many.
    std::size_t Pop(char* out, std::size_t count) {
        const std::size_t taken = std::min(count, size_);
        for (std::size_t i = 0; i < taken; ++i) {
            out[i] = data_[(head_ + i) % data_.size()];
        }
        head_ = (head_ + taken) % data_.size();
        size_ -= taken;
        return taken;
    }
    void Clear() { head_ = size_ = 0; }
    // A new capacity keeps the oldest bytes that fit.
    void Resize(std::size_t capacity) {
        std::vector<char> kept(std::min(size_, std::max<std::size_t>(capacity, 1)));
        Pop(kept.data(), kept.size());
        data_.assign(std::max<std::size_t>(capacity, 1), 0);
        head_ = size_ = 0;
        Push(kept.data(), kept.size());
    }

private:
    std::vector<char> data_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace comm
