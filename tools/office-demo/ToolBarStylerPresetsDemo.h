// The "Office styles" sheet: an office styler, two preview panels that take its colours as a
// dock panel does, with glow buttons on them, and a combo box of the 21 presets.
#pragma once

#include "office/stylers/StylerClients.h"
#include "platform/ui/CustomControl.h"

class TForm;

namespace AdvToolBar {
class TAdvToolBarOfficeStyler;
}

// A dock with one toolbar: the dock in the styler's DockColor, the toolbar band in its Color
// with its BorderColor, the glow buttons on it in its GlowButtonAppearance. Repaints on every
// setting code.
class TStylerPreviewPanel : public TCustomControl, public AdvToolBar::IDockPanelStylerClient {
public:
    using TCustomControl::TCustomControl;
    ~TStylerPreviewPanel() override;

    void StylerChanged(int Code) override;
    AdvToolBar::TCustomAdvToolBarStyler* ToolBarStyler() const override { return styler_; }
    void SetToolBarStyler(AdvToolBar::TCustomAdvToolBarStyler* Value) override;
    // The toolbar band, in client coordinates.
    TRect ToolBarRect() const;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void TakeGlowAppearance();

    AdvToolBar::TCustomAdvToolBarStyler* styler_ = nullptr;
};

// The demo form, owned by Owner: the styler "OfficeStyler" at bsOffice2003Blue, the panels
// "Preview0" and "Preview1", the combo box "Presets" listing the styles in their order.
TForm* CreateToolBarStylerPresetsDemo(TComponent* Owner);
