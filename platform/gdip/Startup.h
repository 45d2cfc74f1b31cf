// Starting and stopping the library, and its allocator. Every other flat function answers
// GdiplusNotInitialized before the first start-up and after the last shut-down.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <cstddef>
#include <cstdint>

using ULONG_PTR = std::uintptr_t;
using DebugEventProc = void (*)(int level, char* message);
using NotificationHookProc = Status (*)(ULONG_PTR* token);
using NotificationUnhookProc = void (*)(ULONG_PTR token);

struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    DebugEventProc DebugEventCallback = nullptr;
    bool SuppressBackgroundThread = false;
    bool SuppressExternalCodecs = false;
};

struct GdiplusStartupOutput {
    NotificationHookProc NotificationHook = nullptr;
    NotificationUnhookProc NotificationUnhook = nullptr;
};

// Start-ups nest: the library runs until every token has been shut down.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);
bool GdiplusStarted();

// Usable whether or not the library has started.
void* GdipAlloc(std::size_t size);
void GdipFree(void* pointer);

// While it lives, GdipAlloc answers null (for tests of the callers' out-of-memory path).
class ScopedGdipAllocFailure {
public:
    ScopedGdipAllocFailure();
    ~ScopedGdipAllocFailure();
    ScopedGdipAllocFailure(const ScopedGdipAllocFailure&) = delete;
    ScopedGdipAllocFailure& operator=(const ScopedGdipAllocFailure&) = delete;
};
