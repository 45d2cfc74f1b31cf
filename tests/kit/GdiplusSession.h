// Starts GDI+ for the lifetime of a test (or fixture) that draws with it.
#pragma once

#include "platform/gdip/Startup.h"

class GdiplusSession {
public:
    GdiplusSession() {
        const GdiplusStartupInput input;
        GdiplusStartup(&token_, &input, nullptr);
    }
    ~GdiplusSession() { GdiplusShutdown(token_); }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

private:
    ULONG_PTR token_ = 0;
};
