// GDI+ for the life of the program: started before the main form is created and shut down
// after every form is gone.
#pragma once

#include "platform/gdip/Startup.h"

class TGdiplusStartup {
public:
    TGdiplusStartup();
    ~TGdiplusStartup();
    TGdiplusStartup(const TGdiplusStartup&) = delete;
    TGdiplusStartup& operator=(const TGdiplusStartup&) = delete;

private:
    GdiplusStartupInput input_;
    GdiplusStartupOutput output_;
    ULONG_PTR token_ = 0;
};
