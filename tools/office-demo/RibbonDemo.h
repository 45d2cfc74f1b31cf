// The "Ribbon" demo: a ribbon in the office look titled "Document1 - Ribbon Demo" with nine
// pages from "Home", "Insert" and "View" on, the last two in the tab group "Tools"; Home holds
// the Clipboard, Font and Paragraph toolbars of large glow buttons, Insert one toolbar, and a
// branding picture shows at the right of a page with room for it. The ribbon shows its
// caption buttons, the help and the expand/collapse button, and takes its colours from an
// office styler of the form. Below it, "Next page" shows the next page, "Tones" colours the
// ribbon flat from colour tones, "Office 2013" and "Luna" switch the styler's preset, and a
// slider sets the ribbon's width; the form is a ribbon form without a window caption, and "Dock
// panel" swaps the ribbon and a dock panel of two toolbars. In the caption band a quick access
// toolbar holds "Save", "Undo" and "Redo" (key tips 1, 2, 3) and its customize button, whose menu
// moves it below the ribbon. The "Ribbon MDI" demo is an MDI frame under the same ribbon (its
// first three pages) with two documents, whose buttons the ribbon shows while a document is
// maximized. The "Ribbon" form's ribbon comes back collapsed when it was left collapsed.
#pragma once

#include "gdiplus/AdvStyleIF.h"

class TButton;
class TComponent;
class TDemoSlider;
class TForm;

namespace AdvToolBar {
class TAdvDockPanel;
class TAdvToolBarOfficeStyler;
class TAdvToolBarPager;
class TAdvQuickAccessToolBar;
}  // namespace AdvToolBar

struct RibbonDemoLayout {
    static constexpr int kFormWidth = 780;
    static constexpr int kFormHeight = 300;
    static constexpr int kButtonWidth = 52;
    static constexpr int kButtonHeight = 22;
    // The MDI frame's client is as wide as the ribbon the pager's tests measure.
    static constexpr int kMdiClientWidth = 600;
    static constexpr int kMdiFormHeight = 420;
    static constexpr int kBrandingSize = 40;
    // The width slider and the narrowest ribbon it gives.
    // Room for the two 20-px buttons right of the tabs.
    static constexpr int kTabEndMargin = 46;
    static constexpr int kSliderLeft = 448;
    static constexpr int kSliderWidth = 300;
    static constexpr int kNarrowestRibbon = 200;
    // Where the "Ribbon" form's ribbon keeps whether it is collapsed (the user's
    // configuration folder).
    static constexpr const char* kStateFile = "RibbonDemo.ini";
};

// The tones the "Tones" button applies.
TColorTones RibbonDemoTones();

// The demo forms, owned by Owner.
TForm* CreateRibbonDemo(TComponent* Owner);
TForm* CreateRibbonMdiDemo(TComponent* Owner);
// The parts of a form made by CreateRibbonDemo or CreateRibbonMdiDemo.
AdvToolBar::TAdvToolBarPager* RibbonDemoPager(TForm* Form);
AdvToolBar::TAdvToolBarOfficeStyler* RibbonDemoStyler(TForm* Form);
// "NextPage", "Tones", "Office2013", "Luna", "DockPanel".
TButton* RibbonDemoButton(TForm* Form, const char* Name);
TButton* RibbonDemoNextPageButton(TForm* Form);
// The documents of a form made by CreateRibbonMdiDemo: 0 and 1.
TForm* RibbonDemoDocument(TForm* Form, int Index);
TDemoSlider* RibbonDemoWidthSlider(TForm* Form);
// The dock panel of a form made by CreateRibbonDemo (off the form while the ribbon is in).
AdvToolBar::TAdvDockPanel* RibbonDemoDockPanel(TForm* Form);
AdvToolBar::TAdvQuickAccessToolBar* RibbonDemoQuickAccess(TForm* Form);
