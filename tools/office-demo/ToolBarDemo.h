// The "Toolbar" demo: a horizontal toolbar of glow buttons and separators fixed on a plain
// form, and a vertical one beside it, each laying its items out after its grip.
#pragma once

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBar;
}

struct ToolBarDemoLayout {
    static constexpr int kButtonWidth = 23;
    static constexpr int kButtonHeight = 22;
    static constexpr int kHorizontalLeft = 8;
    static constexpr int kHorizontalTop = 8;
    static constexpr int kVerticalLeft = 8;
    static constexpr int kVerticalTop = 48;
};

// The demo form, owned by Owner.
TForm* CreateToolBarDemo(TComponent* Owner);
// The two toolbars of a form made by CreateToolBarDemo.
AdvToolBar::TAdvToolBar* HorizontalToolBarOf(TForm* Form);
AdvToolBar::TAdvToolBar* VerticalToolBarOf(TForm* Form);
