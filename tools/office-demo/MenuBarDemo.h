// The "Menu bar" demo: a full-size toolbar on the top dock panel of a form acting as the form's
// menu bar (File, Edit, View); a click on a top-level item opens its styled popup.
#pragma once

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBar;
}

// The demo form, owned by Owner: the toolbar "MenuBarToolBar" with the menu "MainMenu".
TForm* CreateMenuBarDemo(TComponent* Owner);
AdvToolBar::TAdvToolBar* MenuBarDemoToolBar(TForm* Form);
