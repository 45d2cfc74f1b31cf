// Lets a control paint another control's windowless children into its own device context:
// several toolbar-family controls show their parent's graphic controls beneath themselves.
#pragma once

#include "platform/ui/WinControl.h"

namespace AdvToolBar {

class TWinCtrl : public TWinControl {
public:
    using TWinControl::TWinControl;

    // The windowless children from First on (nullptr: all) into DC.
    void PaintCtrls(HDC DC, TControl* First) { PaintControls(DC, First); }
};

}  // namespace AdvToolBar
