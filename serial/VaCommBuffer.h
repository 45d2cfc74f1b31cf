// The write queue of the write thread: a block of fixed capacity with the queued bytes at
// its front.
#pragma once

#include "platform/core/Classes.h"

#include <vector>

class TVaCommBuffer : public TObject {
public:
    explicit TVaCommBuffer(int Capacity);

    const char* DataPtr() const { return data_.data(); }
    int Size() const { return size_; }
    int Capacity() const { return int(data_.size()); }
    void Clear() { size_ = 0; }
    // Appends behind the queued bytes; what does not fit is not taken. Returns the count taken.
    int Write(const void* Buf, int Count);
    // Copies up to Count bytes from the front; returns the count copied.
    int Peek(void* Buf, int Count) const;
    int Read(void* Buf, int Count);
    // Drops up to Count bytes from the front (never more than are queued).
    void Remove(int Count);

private:
    std::vector<char> data_;
    int size_ = 0;
};
