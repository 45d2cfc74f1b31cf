// A shown form for the smooth controls: the instrument tests' form with GDI+ started.
#pragma once

#include "tests/instruments/InstrumentForm.h"
#include "tests/kit/GdiplusSession.h"

class SmoothForm : public InstrumentForm {
protected:
    GdiplusSession gdiplus_;
};
