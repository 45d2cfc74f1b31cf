// The main window of the configuration tool. Its pages are added as the device and
// communication functions arrive; for now it is the empty frame with the program's caption.
#pragma once

#include "platform/ui/Forms.h"

class TQV61umM : public TForm {
public:
    explicit TQV61umM(TComponent* AOwner);
};
