// The first test of every flat function: the library runs and no handle is null.
#pragma once

#include "platform/gdip/Startup.h"

template <typename... Handles>
Status CheckCall(const Handles*... handles) {
    if (!GdiplusStarted()) {
        return GdiplusNotInitialized;
    }
    return ((handles != nullptr) && ...) ? Ok : InvalidParameter;
}

// Returns the status from the calling function unless it is Ok.
#define GDIP_CHECK(...)                                         \
    do {                                                        \
        if (const Status s_ = CheckCall(__VA_ARGS__); s_ != Ok) \
            return s_;                                          \
    } while (false)
