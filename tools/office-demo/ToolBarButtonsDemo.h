// The "Toolbar buttons" demo: a horizontal toolbar with a radio group of three alignment
// buttons, a check button and a split drop-down button with a menu, and a vertical toolbar
// whose buttons write their captions turned.
#pragma once

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBar;
class TAdvToolBarButton;
}  // namespace AdvToolBar

struct ToolBarButtonsDemoLayout {
    static constexpr int kHorizontalLeft = 8;
    static constexpr int kHorizontalTop = 8;
    static constexpr int kVerticalLeft = 8;
    static constexpr int kVerticalTop = 48;
    static constexpr int kAlignGroup = 1;
};

// The demo form, owned by Owner.
TForm* CreateToolBarButtonsDemo(TComponent* Owner);
// The toolbars and buttons of a form made by CreateToolBarButtonsDemo, by name: "Left",
// "Center", "Right" (the group), "Bold" (check), "Paste" (split drop-down), "Print" and "Mail"
// (vertical).
AdvToolBar::TAdvToolBar* ButtonsDemoToolBarOf(TForm* Form, bool Vertical);
AdvToolBar::TAdvToolBarButton* ButtonsDemoButtonOf(TForm* Form, const char* Name);
