// The "MDI menu bar" demo: an MDI frame whose menu bar is a full-size toolbar (File, Edit,
// Window) on its top dock panel. The Window menu lists the document windows with the active
// one checked, and a maximized document puts its minimize, restore and close buttons at the
// bar's far end.
#pragma once

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBar;
}

// The frame, owned by Owner: the toolbar "MdiMenuBarToolBar" with the menu "MdiMainMenu"; the
// documents "Document 1" to "Document 3", the last one active.
TForm* CreateMdiMenuBarDemo(TComponent* Owner);
AdvToolBar::TAdvToolBar* MdiMenuBarDemoToolBar(TForm* Form);
