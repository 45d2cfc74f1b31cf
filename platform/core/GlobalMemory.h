// Global memory blocks: the one stand-in for the platform's movable memory that pictures,
// COM streams and drag and drop hand between parts of the program. A test can make the
// allocations fail.
#pragma once

#include <cstddef>

using HGLOBAL = void*;

constexpr unsigned GMEM_FIXED = 0x0000, GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040,
                   GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A block of `bytes` bytes (zero-filled whatever the flags); nullptr when it cannot be had.
HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes);
// Resizes a block, keeping its bytes; nullptr (and the block unchanged) on failure.
HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, unsigned flags);
// The block's bytes until the matching unlock; nullptr for a dead handle.
void* GlobalLock(HGLOBAL block);
// False once the lock count is back at zero (as the platform answers), or for a dead handle.
bool GlobalUnlock(HGLOBAL block);
// 0 for a dead handle.
std::size_t GlobalSize(HGLOBAL block);
// nullptr on success; the handle itself when it was not a live block.
HGLOBAL GlobalFree(HGLOBAL block);

// While it lives, allocations fail: all of them, or those after the first `succeeding`.
class ScopedGlobalAllocFailure {
public:
    explicit ScopedGlobalAllocFailure(int succeeding = 0);
    ~ScopedGlobalAllocFailure();
    ScopedGlobalAllocFailure(const ScopedGlobalAllocFailure&) = delete;
    ScopedGlobalAllocFailure& operator=(const ScopedGlobalAllocFailure&) = delete;
};
