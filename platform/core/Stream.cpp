/*
 * Builds size, all-or-nothing transfers and copying on the virtual Read, Write and Seek of a
 * stream. Size moves the position to the end and back, so it needs a stream that can seek.
 */
#include "platform/core/Stream.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <vector>

std::int64_t TStream::Size() {
    const std::int64_t position = Seek(0, soCurrent);
    const std::int64_t size = Seek(0, soEnd);
    Seek(position, soBeginning);
    return size;
}

void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
    if (Count != 0 && Read(Buffer, Count) != Count) {
        throw EReadError("Stream read error");
    }
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
    if (Count != 0 && Write(Buffer, Count) != Count) {
        throw EWriteError("Stream write error");
    }
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
    constexpr std::int64_t kChunk = 64 * 1024;
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    // The buffer never exceeds one chunk: 150000 bytes go as 65536, 65536 and 18928. If a chunk
    // raises, the earlier ones are already written.
    std::vector<char> buffer(std::size_t(std::min(Count, kChunk)));
    for (std::int64_t left = Count; left > 0;) {
        const std::int64_t n = std::min(left, kChunk);
        Source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return Count;
}
