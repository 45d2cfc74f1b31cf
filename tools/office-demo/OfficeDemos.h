// The Office family's demo forms, by the name the demo window lists them under.
#pragma once

#include "platform/core/String.h"

#include <vector>

class TComponent;
class TForm;

struct TOfficeDemo {
    String name;
    // Builds the form, owned by Owner.
    TForm* (*create)(TComponent* Owner);
};

const std::vector<TOfficeDemo>& OfficeDemos();

// A new demo form owned by Owner: the caption, its place and size, the button-face colour.
TForm* NewDemoForm(TComponent* Owner, const String& Caption, int Left, int Top, int Width,
                   int Height);
// Gives a demo form of a class of its own the same: the caption, place, size and colour.
TForm* SetUpDemoForm(TForm* Form, const String& Caption, int Left, int Top, int Width, int Height);
