// The "Option drop-down" demo: a docked toolbar too short for its buttons; its option
// drop-down shows the buttons that did not fit above "Options" and "Add or Remove Buttons",
// whose check-list shows or hides each button.
#pragma once

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBar;
}

struct OptionDropDownDemoLayout {
    static constexpr int kFormWidth = 200;
    static constexpr int kFormHeight = 150;
    static constexpr int kButtonCount = 10;
};

// The demo form, owned by Owner: the toolbar "StandardToolBar" with the buttons "Button1" to
// "Button10".
TForm* CreateOptionDropDownDemo(TComponent* Owner);
AdvToolBar::TAdvToolBar* OptionDropDownDemoToolBar(TForm* Form);
