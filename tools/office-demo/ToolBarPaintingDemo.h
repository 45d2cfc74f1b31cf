// The "Toolbar painting" demo: a top dock panel with a toolbar for each grip style (each with a
// styler of its own), the last of them too short for its buttons so that it shows its chevron,
// a captioned toolbar on the bottom dock, and a floating toolbar with its caption and buttons.
#pragma once

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBar;
}

struct ToolBarPaintingDemoLayout {
    static constexpr int kFormWidth = 460;
    static constexpr int kFormHeight = 300;
};

// The demo form, owned by Owner; its floating toolbar's window shows with it.
TForm* CreateToolBarPaintingDemo(TComponent* Owner);
// The toolbars of a form made by CreateToolBarPaintingDemo: "DotsBar", "SingleLineBar",
// "DoubleLineBar", "FlatDotsBar" (the short one), "CaptionBar" and "FloatingBar".
AdvToolBar::TAdvToolBar* PaintingDemoToolBar(TForm* Form, const char* Name);
