// Tests of the environment the toolbar unit's painters ask: the look in force, the common
// controls' version, the task bar, and whether a control is shown or holds the focus.
#pragma once

#include "platform/ui/StyleServices.h"

class TControl;
class TWinControl;

namespace AdvToolBar {

// The style services in force, and whether they paint the controls.
inline TCustomStyleServices* ActiveStyleServices() {
    return StyleServices();
}
using ::StyleServicesEnabled;

// 0 in the scenic ribbon look, else 3.
int RibbonCornerRadius();
// The common controls' major file version is above 5.
bool IsComCtl32V6();
// Desktop composition is on: the composition library's DwmIsCompositionEnabled reports a
// non-zero flag. Without the library or its entry point the flag stays 0, so false.
bool IsCompositionEnabled();
// The task bar hides itself.
bool IsTaskBarAutoHide();
// Control and every parent above it are Visible; false for nil.
bool IsVisibleWithParents(const TControl* Control);
// A window inside the enabled, windowed Control holds the focus, found within 50 parent steps
// up from the focused window's parent; the control's own focus does not count.
bool ContainsFocus(TWinControl* Control);

}  // namespace AdvToolBar
