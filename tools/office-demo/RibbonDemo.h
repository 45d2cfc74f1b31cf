// The "Ribbon" demo: a ribbon in the office look titled "Document1 - Ribbon Demo" with nine
// pages from "Home", "Insert" and "View" on (the first three with tab images), the last two in
// the tab group "Tools"; Home holds the Clipboard, Font and Paragraph toolbars of large glow
// buttons with glyphs, View the Show, Zoom and Window toolbars (Show keeps its captions, Zoom its
// large buttons, so that View turns toolbars compact as it narrows),
// Insert one toolbar, and a branding picture shows at the right of a page with room for it. The
// ribbon shows its caption buttons, the help and the expand/collapse button, an application button
// with the file menu, and takes its colours from an office styler of the form. In the caption band
// a quick access toolbar holds "Save", "Undo" and "Redo" (key tips 1, 2, 3) and its customize
// button, whose menu moves it below the ribbon. Below the ribbon the demo's controls: "Next page",
// "Dock panel" (swaps the ribbon and a dock panel of two toolbars), tabs drawn when not selected;
// the looks "Luna", "Windows 7", "Office 2013", "Windows 8" and "Tones"; a slider that sets the
// form's width (narrowed, the ribbon shrinks its buttons, makes toolbars compact and at last shows
// its caption band alone), and what the desktop gives the caption. The form is a ribbon form
// without a window caption; its ribbon comes back collapsed when it was left collapsed. The "Ribbon
// MDI" demo is an MDI frame under the same ribbon (its first three pages) with two documents, whose
// buttons the ribbon shows while a document is maximized.
#pragma once

#include "gdiplus/AdvStyleIF.h"

class TButton;
class TComponent;
class TDemoSlider;
class TPanel;

namespace OfficeDemo {
class ZAreRavirUduvev;
}
class TForm;

namespace AdvToolBar {
class TAdvDockPanel;
class TAdvToolBarOfficeStyler;
class TAdvToolBarPager;
class TAdvQuickAccessToolBar;
}  // namespace AdvToolBar

struct RibbonDemoLayout {
    static constexpr int kFormWidth = 780;
    // Below the ribbon: three rows of the demo's controls, with room for the quick access
    // toolbar when it moves below the ribbon.
    static constexpr int kControlsHeight = 150;
    static constexpr int kMargin = 8;
    static constexpr int kColumn = 108;
    static constexpr int kRow = 34;
    static constexpr int kControlHeight = 26;
    static constexpr int kButtonWidth = 52;
    static constexpr int kButtonHeight = 22;
    // The MDI frame's client is as wide as the ribbon the pager's tests measure.
    static constexpr int kMdiClientWidth = 600;
    static constexpr int kMdiFormHeight = 420;
    static constexpr int kBrandingSize = 40;
    // Room for the two 20-px buttons right of the tabs.
    static constexpr int kTabEndMargin = 46;
    static constexpr int kAppButtonLeft = 4;
    // The width slider, which fits the narrowest form it gives.
    static constexpr int kSliderLeft = 48;
    static constexpr int kSliderWidth = 144;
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
// "NextPage", "DockPanel", the looks "Luna", "Windows7", "Office2013", "Windows8" and
// "Tones".
TButton* RibbonDemoButton(TForm* Form, const char* Name);
TButton* RibbonDemoNextPageButton(TForm* Form);
// The documents of a form made by CreateRibbonMdiDemo: 0 and 1.
TForm* RibbonDemoDocument(TForm* Form, int Index);
TDemoSlider* RibbonDemoWidthSlider(TForm* Form);
// The dock panel of a form made by CreateRibbonDemo (off the form while the ribbon is in).
AdvToolBar::TAdvDockPanel* RibbonDemoDockPanel(TForm* Form);
AdvToolBar::TAdvQuickAccessToolBar* RibbonDemoQuickAccess(TForm* Form);
// The panel under the ribbon of a form made by CreateRibbonDemo that holds the demo's controls.
TPanel* RibbonDemoControls(TForm* Form);
// The application button of a form made by CreateRibbonDemo.
OfficeDemo::ZAreRavirUduvev* RibbonDemoAppButton(TForm* Form);
