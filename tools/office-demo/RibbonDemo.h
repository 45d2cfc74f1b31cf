// The "Ribbon" demo: a ribbon in the office look with nine pages from "Home", "Insert" and
// "View" on, the last two in the tab group "Tools"; Home holds the Clipboard, Font and
// Paragraph toolbars of large glow buttons, Insert one toolbar. Below the ribbon a "Next page"
// button shows the next page and a slider sets the ribbon's width.
#pragma once

class TButton;
class TComponent;
class TDemoSlider;
class TForm;

namespace AdvToolBar {
class TAdvToolBarPager;
}

struct RibbonDemoLayout {
    static constexpr int kFormWidth = 960;
    static constexpr int kFormHeight = 300;
    static constexpr int kButtonWidth = 40;
    static constexpr int kButtonHeight = 22;
    // The width slider and the narrowest ribbon it gives.
    static constexpr int kSliderLeft = 120;
    static constexpr int kSliderWidth = 400;
    static constexpr int kNarrowestRibbon = 200;
};

// The demo form, owned by Owner.
TForm* CreateRibbonDemo(TComponent* Owner);
// The controls of a form made by CreateRibbonDemo.
AdvToolBar::TAdvToolBarPager* RibbonDemoPager(TForm* Form);
TButton* RibbonDemoNextPageButton(TForm* Form);
TDemoSlider* RibbonDemoWidthSlider(TForm* Form);
