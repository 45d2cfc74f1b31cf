// The "Ribbon" demo: a ribbon in the office look titled "Document1 - Ribbon Demo" with the
// pages "Home", "Insert" and "View", the last two in the tab group "Tools"; Home holds the
// Clipboard, Font and Paragraph toolbars of glow buttons, Insert one toolbar, a branding
// picture shows at the right of a page with room for it, and a "Next page" button below the
// ribbon shows the next page.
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
    static constexpr int kBrandingSize = 40;
};

// The demo form, owned by Owner.
TForm* CreateRibbonDemo(TComponent* Owner);
// The controls of a form made by CreateRibbonDemo.
AdvToolBar::TAdvToolBarPager* RibbonDemoPager(TForm* Form);
TButton* RibbonDemoNextPageButton(TForm* Form);
