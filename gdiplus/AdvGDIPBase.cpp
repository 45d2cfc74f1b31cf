/*
 * Routes the wrappers' new and delete through GDI+'s own allocator, zero-filling each block and
 * throwing when none can be had.
 */
#include "gdiplus/AdvGDIPBase.h"

#include "platform/core/Exception.h"

#include <cstring>

void* TGdiplusBase::operator new(std::size_t size) {
    void* memory = GdipAlloc(size);
    if (memory == nullptr) {
        throw EOutOfMemory(QStringLiteral("Out of memory"));
    }
    std::memset(memory, 0, size);
    return memory;
}

void TGdiplusBase::operator delete(void* memory) noexcept {
    GdipFree(memory);
}
