// The "Ribbon" demo: a ribbon in the office look with the pages "Home", "Insert" and "View";
// Home holds the Clipboard, Font and Paragraph toolbars of glow buttons, Insert one toolbar,
// and a "Next page" button below the ribbon shows the next page.
#pragma once

class TButton;
class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBarPager;
}

struct RibbonDemoLayout {
    static constexpr int kFormWidth = 640;
    static constexpr int kFormHeight = 300;
    static constexpr int kButtonWidth = 40;
    static constexpr int kButtonHeight = 22;
};

// The demo form, owned by Owner.
TForm* CreateRibbonDemo(TComponent* Owner);
// The controls of a form made by CreateRibbonDemo.
AdvToolBar::TAdvToolBarPager* RibbonDemoPager(TForm* Form);
TButton* RibbonDemoNextPageButton(TForm* Form);
