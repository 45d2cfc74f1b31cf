// The "Toolbar styler" demo: a dock panel and a toolbar stand-in sharing one toolbar styler.
// Each paints its styler gradient and copies the styler's glow-button colours into its glow
// button; the form's buttons change the styler and every user repaints.
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "office/stylers/StylerClients.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/ui/CustomControl.h"

class TComponent;
class TForm;

namespace AdvToolBar {
class TGradientBackground;
}

// A panel on a styler: paints one of its gradients and holds a glow button in its colours.
class TStylerDemoPanel : public TCustomControl {
public:
    TStylerDemoPanel(TComponent* AOwner, TWinControl* Parent, const String& Name, TRect Bounds);
    ~TStylerDemoPanel() override;

    TAdvGlowButton* GlowButton() const { return glowButton_; }
    AdvToolBar::TCustomAdvToolBarStyler* Styler() const { return styler_; }
    // Joins the styler's list (none leaves it) and takes its look.
    void UseStyler(AdvToolBar::TCustomAdvToolBarStyler* Value);

protected:
    // The gradient this panel shows, of its styler.
    virtual AdvToolBar::TGradientBackground* Gradient() const = 0;
    // Background colour, repaint, and the glow colours on a general or glow-button change.
    void TakeStylerChange(int Code);
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    AdvToolBar::TCustomAdvToolBarStyler* styler_ = nullptr;
    TAdvGlowButton* glowButton_;
};

class TDemoDockPanel : public TStylerDemoPanel, public AdvToolBar::IDockPanelStylerClient {
public:
    using TStylerDemoPanel::TStylerDemoPanel;
    void StylerChanged(int Code) override { TakeStylerChange(Code); }
    AdvToolBar::TCustomAdvToolBarStyler* ToolBarStyler() const override { return Styler(); }
    void SetToolBarStyler(AdvToolBar::TCustomAdvToolBarStyler* Value) override { UseStyler(Value); }

protected:
    AdvToolBar::TGradientBackground* Gradient() const override;
};

class TDemoToolBar : public TStylerDemoPanel, public AdvToolBar::IToolBarStylerClient {
public:
    using TStylerDemoPanel::TStylerDemoPanel;
    void StylerChanged(int Code) override { TakeStylerChange(Code); }
    AdvToolBar::IToolBarStylerClient* CompactClone() const override { return nullptr; }

protected:
    AdvToolBar::TGradientBackground* Gradient() const override;
};

// The demo form, owned by Owner: the styler "DemoStyler", the panels "DemoDockPanel" and
// "DemoToolBar" with their glow buttons, and the buttons "DockColorButton",
// "ToolBarColorButton" and "GlowHotButton" that step the styler's DockColor.Color, Color.Color
// and GlowButtonAppearance.ColorHot through a small palette.
TForm* CreateToolBarStylerDemo(TComponent* Owner);
