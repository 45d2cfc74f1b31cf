// The main window of the configuration tool, built in code under the loading protocol: its
// components owned by the form and created in a fixed order while it loads, then its events
// bound from the handler table, then Loaded in creation order and FormCreate. The pages and
// the frame's controls join as their control libraries arrive.
#pragma once

#include "app/BuiltForm.h"

class TQV61umM : public TBuiltForm {
public:
    // Builds the form with the handlers of the current build context (FormBuildScope).
    explicit TQV61umM(TComponent* AOwner);
};
