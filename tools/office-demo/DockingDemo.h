// The "Docking" demo: a form with top, left and bottom dock panels holding toolbars of glow
// buttons in rows; resizing the form re-arranges the rows. Toolbars are dragged out by their
// grips to float, and onto another dock panel to dock; one floats beside the form on the first
// run (named "FloatingToolBar") and is kept like the others once docked. A right click on the
// form or a dock panel opens the menu "ToolBarsMenu": a check item per toolbar that shows or
// hides it. The layout is kept in an INI file in the user's configuration folder: written when
// the form goes (a store that cannot be written is reported once), read back when it is built
// again.
#pragma once

#include "office/toolbar/ToolBarTypes.h"

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvDockPanel;
}

struct DockingDemoLayout {
    static constexpr int kButtonWidth = 23;
    static constexpr int kButtonHeight = 22;
    static constexpr int kFormWidth = 520;
    static constexpr int kFormHeight = 320;
    static constexpr const char* kLayoutFile = "DockingDemo.ini";
    static constexpr const char* kFloatingName = "FloatingToolBar";
};

// The demo form, owned by Owner.
TForm* CreateDockingDemo(TComponent* Owner);
// The dock panel of a form made by CreateDockingDemo along the given edge (none for the right).
AdvToolBar::TAdvDockPanel* DockPanelOf(TForm* Form, AdvToolBar::TDockAlign Edge);
