// The main form with its own handlers registered, for the tests of those handlers. Fields of
// pages the form does not build yet come from the test kit's stand-ins, bound as the form
// binds its own; Reveal brings a control's page into view so that it can take input.
#pragma once

#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"

class TControl;
class TWinControl;

class HandlerFormFixture : public MainFormFixture {
protected:
    // Built shown, with the stand-ins added and bound.
    TQV61umM& BuildWithHandlers();

public:

    // Shows the page that holds Control (a sub-page through its pager, a stand-in page by
    // showing it) and puts Control on top of its siblings.
    static void Reveal(TControl* control);
    // Reveals Control and clicks its middle.
    static void ClickOn(TControl* control, TMouseButton button = mbLeft);
    // Reveals Field, gives it the focus and types Text.
    static void TypeInto(TWinControl* field, const String& text);
};
