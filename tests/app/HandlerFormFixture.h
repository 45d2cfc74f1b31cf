// The main form, shown, with its own handlers registered, for the tests of those handlers;
// Reveal brings a control's page into view so that it can take input.
#pragma once

#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"

class TControl;
class TWinControl;

class HandlerFormFixture : public MainFormFixture {
protected:
    TQV61umM& BuildWithHandlers();

public:
    // Shows the page that holds Control (each page through its pager).
    static void Reveal(TControl* control);
    // Reveals Control and clicks its middle.
    static void ClickOn(TControl* control, TMouseButton button = mbLeft);
    // Reveals Field, gives it the focus and types Text.
    static void TypeInto(TWinControl* field, const String& text);
};
