#include "gdiplus/AdvGDIPStartup.h"

TGdiplusStartup::TGdiplusStartup() {
    input_.GdiplusVersion = 1;
    input_.DebugEventCallback = nullptr;
    input_.SuppressBackgroundThread = true;
    input_.SuppressExternalCodecs = false;
    // As GDI+ itself would: when it cannot start, every later call reports a failure status.
    GdiplusStartup(&token_, &input_, &output_);
}

TGdiplusStartup::~TGdiplusStartup() {
    GdiplusShutdown(token_);
}
