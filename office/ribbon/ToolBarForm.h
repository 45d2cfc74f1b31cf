// The form meant to host a ribbon in its top row. It replaces the window's caption: on glass
// it extends the composition frame into its client area, without composition it draws its own
// border and answers the sizing hit tests itself, and under colour tones it becomes a flat
// borderless window with a drop shadow. It keeps a maximized window inside the work area,
// hides the ribbon down to its caption when narrow, and can swap the ribbon for a dock panel.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Forms.h"

#include <memory>

class TCanvas;
struct MINMAXINFO;
struct WINDOWPOS;

namespace AdvToolBar {

class TAdvDockPanel;
class TAdvToolBarPager;

class TAdvToolBarForm : public TForm, public IAdvTones {
public:
    explicit TAdvToolBarForm(TComponent* AOwner);
    // CreateNew: the form without a designed layout; the tones-look border is one pixel.
    TAdvToolBarForm(TComponent* AOwner, int Dummy);
    ~TAdvToolBarForm() override;

    void SetColorTones(const TColorTones& ATones) override;

    bool SubclassAsRibbon() const { return subClassAsRibbon_; }
    void SetSubclassAsRibbon(bool Value);
    bool NoDropShadow() const { return noDropShadow_; }
    void SetNoDropShadow(bool Value) { noDropShadow_ = Value; }
    bool SingleBorder() const { return singleBorder_; }
    void SetSingleBorder(bool Value);
    bool ThickBorder() const { return thickBorder_; }
    void SetThickBorder(bool Value);
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool Value);
    TColor SizeGripColor() const { return sizeGripColor_; }
    void SetSizeGripColor(TColor Value);
    bool AutoScale() const { return autoScale_; }
    void SetAutoScale(bool Value);
    // The frame's width inside the window (drawn by the classic look before Vista).
    int BorderWidth() const { return formBorderWidth_; }
    void SetBorderWidth(int Value) { formBorderWidth_ = Value; }

    // The tones look's border: its pen width (0 draws one pixel) and colour.
    int BorderPenWidth() const { return borderWidth_; }
    void SetBorderPenWidth(int Value) { borderWidth_ = Value; }
    TColor BorderColor() const { return borderClr_; }
    void SetBorderColor(TColor Value) { borderClr_ = Value; }
    bool Office2013() const { return office2013_; }
    void SetOffice2013(bool Value) { office2013_ = Value; }
    bool TonesLook() const { return itones_; }
    bool IsAeroVista() const { return isAeroVista_; }
    int MaxX() const { return maxX_; }
    int MaxY() const { return maxY_; }
    bool DoNotSizeWindow() const { return doNotSizeWindow_; }
    // Tones arrived while loading; they are applied once the form has loaded.
    bool DoSetMetro() const { return doSetMetro_; }
    bool Created() const { return created_; }

    // The first child that is a ribbon; none without one.
    TAdvToolBarPager* Pager() const;
    // A maximized form that covers its work area (or has no size limits).
    bool FillsWorkArea() const;
    // Glass, maximized, shaded glass tabs from Windows 7 on.
    bool IsGlassMaximized() const;
    // The height the glass frame reaches into the client area below the caption; -1 for none.
    int GetGlassFrameHeight() const;
    bool IsSingleBorderActive() const;
    void UpdateAeroVista();
    void ApplySingleBorder(bool ASingle);
    void EnableMetro();
    // The pager leaves its flat look: so does the form.
    void DisableMetro();
    void UpdateSysShadow();
    void CheckWindowStateChange();

    // Swaps the ribbon and a dock panel of toolbars in the form's top row.
    void SwitchFromDockPanelToRibbon(TAdvDockPanel* ADockPanel, TAdvToolBarPager* ARibbon);
    void SwitchFromRibbonToDockPanel(TAdvToolBarPager* ARibbon, TAdvDockPanel* ADockPanel);
    void InitDockPanelAndRibbon(TAdvDockPanel* ADockPanel, TAdvToolBarPager* ARibbon);
    void InitRibbonAndDockPanel(TAdvToolBarPager* ARibbon, TAdvDockPanel* ADockPanel);

    void WndProc(TMessage& Message) override;

    // The form's own activation event (the form's inherited one is not used).
    TNotifyEvent OnActivate;

protected:
    void Loaded() override;
    void CreateParams(TCreateParams& Params) override;
    // The window class takes the drop shadow the look asks for.
    void CreateWnd() override;
    void AdjustClientRect(TRect& Rect) override;
    void PaintWindow(HDC DC) override;
    // Draws only while a paint runs.
    TCanvas* Canvas() const;
    virtual void Paint();

private:
    void InitColorTones();
    void InitLook();
    bool IsWindowsXPProper() const;
    // The glass frame's top margin for the window state.
    int GlassFrameTop(TWindowState State) const;
    void ExtendGlassFrame();
    void Activated();
    // "TBSetMetro" and "TBSetOffice2013": the tones the ribbon set are applied to the form.
    void HandleTonesMessage(const TMessage& Message);
    void RibbonWndProc(TMessage& Message);
    // The form's own message handlers, then the inherited procedure.
    void HandleMessage(TMessage& Message);
    LRESULT HandleCustomFrameMessage(TMessage& Message, bool& CallDefault);
    void HitTest(TMessage& Message);
    void GetMinMaxInfo(MINMAXINFO& Info);
    void WindowPosChanging(const WINDOWPOS& Pos);
    void UpdateContextMenu();
    bool MaximizedWithoutGlassTabs() const;
    void Sized(TMessage& Message);
    void FollowWidthWithHideState();
    void FillBelowGlassBand(TCanvas& Canvas);
    void EraseBackground(TMessage& Message);
    void PaintBorders(TCanvas& Canvas, TColor Color);
    void PaintSizeGrip(TCanvas& Canvas);
    void SetDropShadowClassStyle(bool On);
    void SetBorderStyleKeepingBounds(TFormBorderStyle Value);

    mutable std::unique_ptr<TCanvas> canvas_;
    bool subClassAsRibbon_ = true;
    bool isAeroVista_ = false;
    bool isWin7_ = false;
    bool activated_ = false;
    bool internalActivate_ = false;
    bool created_ = false;
    bool destroying_ = false;
    TWindowState oldWndState_ = wsNormal;
    int maxX_ = 0;
    int maxY_ = 0;
    bool updatingSize_ = false;
    bool doNotSizeWindow_ = false;
    bool switchingOnXP_ = false;
    bool singleBorder_ = false;
    bool thickBorder_ = false;
    bool noDropShadow_ = false;
    bool sizeGrip_ = false;
    TColor sizeGripColor_ = TColor(0x00F2BC00);
    bool itones_ = false;
    bool office2013_ = false;
    bool itonesBeingSet_ = false;
    bool doSetMetro_ = false;
    bool oldAeroVista_ = false;
    bool oldGlassFrameEnabled_ = false;
    int oldBorderWidth_ = 0;
    TFormBorderStyle oldBorderStyle_ = bsSizeable;
    bool oldCtl3D_ = true;
    TColor borderClr_ = clNone;
    int borderWidth_ = 0;
    int formBorderWidth_ = 0;
    HWND sysShadowHandle_ = nullptr;
    bool autoScale_ = false;
};

}  // namespace AdvToolBar
