// TAdvOfficeStatusBar: the Office-style status bar, a row of panels docked at the bottom of a
// form. This file holds the bar's panel model side: the collection, the panel layout and what
// the panels' writes ask the bar to repaint.
#pragma once

#include "edits/AdvOfficeStatusPanel.h"
#include "edits/AdvOfficeStatusStyler.h"
#include "gdiplus/AdvStyleIF.h"
#include "platform/ui/CustomControl.h"

#include <functional>
#include <memory>
#include <utility>

class TCustomImageList;
class TTimer;
class TBitmap;
struct THtmlCanvasParams;
class TCustomForm;
class TBasicAction;
struct THintInfo;

namespace PictureContainer {
class TPictureContainer;
}

namespace AdvOfficeStatusBar {

class TAdvOfficeStatusBar;

enum TURLStyle { usUnderline, usNone };

using TPanelClick = std::function<void(TObject* Sender, int PanelIndex)>;
using TAnchorClick = std::function<void(TObject* Sender, const String& Anchor)>;
using TDrawPanelEvent = std::function<void(TAdvOfficeStatusBar* StatusBar,
                                           TAdvOfficeStatusPanel* Panel, const TRect& Rect)>;

// The invisible control that carries the bar's Office hint.
class TDummyHintControl : public TControl {
public:
    using TControl::TControl;
    TAdvHintInfo* OfficeHint() { return &officeHint_; }
    void SetOfficeHint(TAdvHintInfo* Value) { officeHint_.Assign(Value); }

private:
    TAdvHintInfo officeHint_;
};

class TAdvOfficeStatusBar : public TCustomControl, public IAdvTones {
public:
    explicit TAdvOfficeStatusBar(TComponent* AOwner);
    ~TAdvOfficeStatusBar() override;

    TAdvOfficeStatusPanels* Panels() const { return panels_.get(); }
    // Copies the given collection.
    void SetPanels(TAdvOfficeStatusPanels* Value) { panels_->Assign(Value); }

    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool Value);
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool Value);
    int StretchPanel() const { return stretchPanel_; }
    // Values outside -1..Count-1 are ignored.
    void SetStretchPanel(int Value);
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode Value);
    // The external styler; nil returns the bar to its internal one.
    TCustomAdvOfficeStatusBarStyler* Styler() const { return styler_; }
    void SetStyler(TCustomAdvOfficeStatusBarStyler* Value);
    // The styler whose colours paint the bar.
    TCustomAdvOfficeStatusBarStyler* CurrentStyler() const { return currentStyler_; }
    TCustomAdvOfficeStatusBarStyler* InternalStyler() const { return internalStyler_; }
    void RemoveStyler();
    void StylerChanged(int Code);
    // Recolours the current styler from the tones and switches the flat look.
    void SetColorTones(const TColorTones& ATones) override;
    bool Metro() const { return metro_; }
    TDummyHintControl* DummyHintControl() const { return dummyHintControl_; }

    const String& SimpleText() const { return simpleText_; }
    void SetSimpleText(const String& Value);
    bool ShowSplitter() const { return showSplitter_; }
    void SetShowSplitter(bool Value);
    TColor URLColor() const { return urlColor_; }
    void SetURLColor(TColor Value);
    TURLStyle URLStyle() const { return urlStyle_; }
    void SetURLStyle(TURLStyle Value);
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value);
    PictureContainer::TPictureContainer* GetPictureContainer() const { return container_; }
    void SetPictureContainer(PictureContainer::TPictureContainer* Value);
    // The blink phase: 0..10, one step a timer tick.
    int TimerCount() const { return timerCount_; }
    // The grip shows when allowed, the parent allows it and a parent form is not maximised.
    bool SizeGripVisible() const;
    // A form parent allows the grip when its border is sizeable or a ribbon sits on it (the
    // ribbon sizes the form from the corner).
    virtual bool ParentAllowsSizeGrip() const;

    // One 100 ms tick: clocks, lock keys, blinking and animation frames.
    virtual void StatusBarTimerTick();
    // The anchor (and its title) of HTML text under a point of the bar; empty when none.
    void AnchorAtPoint(int X, int Y, String& Anchor, String& Title);

    // On: the hint over an anchor of an HTML panel shows the anchor's title (or the anchor).
    bool AnchorHint() const { return anchorHint_; }
    void SetAnchorHint(bool Value) { anchorHint_ = Value; }
    // On: hint actions write their hint into the bar.
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool Value) { autoHint_ = Value; }
    // Fires OnHint with the bar as sender; false when there is no handler.
    virtual bool HandleHintEvent();
    // A hint action's text goes to the simple text, or to the first panel when there are
    // panels and no simple-panel mode; true when handled so.
    virtual bool ExecuteAction(TBasicAction* Action);

    TNotifyEvent OnHint;
    TDrawPanelEvent OnDrawPanel;
    TPanelClick OnPanelClick;
    TPanelClick OnPanelRightClick;
    TPanelClick OnPanelDblClick;
    TAnchorClick OnAnchorClick;
    TAnchorClick OnAnchorEnter;
    TAnchorClick OnAnchorExit;

    bool UseSystemFont() const { return useSystemFont_; }
    // Either way the parent's font no longer applies; on, the bar's font follows the screen's
    // hint font. Turning ParentFont on turns this off.
    void SetUseSystemFont(bool Value);
    // Applies the hint font while UseSystemFont is set; called when the system fonts change.
    void UpdateSystemFont();
    // Mirrors the panel order; the first and last widths change places.
    void FlipChildren(bool AllLevels);

    String Version() const { return QStringLiteral("1.5.3.0"); }
    void SetVersion(const String&) {}

    // The rectangle of panel Index for hit tests and invalidation; (-1, -1, -1, -1) for an
    // index without a panel.
    TRect GetPanelRect(int Index) const;
    // The rectangle panel Index is painted in.
    TRect GetPaintRect(int Index) const;
    // The first panel whose rectangle holds X (edges included), else -1.
    int GetPanel(int X) const;

    // Recomputes the widths of the panels with AutoSize.
    virtual void AutoSizePanels();

    // Collection notices: a changed panel is marked and its area invalidated; any change
    // invalidates the whole bar outside collection updates.
    void UpdatePanel(int Index);
    void PanelsChanged(TObject* Sender);
    // Runs the 100 ms timer only while the window exists and a panel shows something that
    // changes with time (a clock, a lock key, blinking text, an animation): an idle bar lets
    // the program sleep. Panels call it when their style, text or images change; a tick
    // after the last such panel went stops it.
    void UpdateTickTimer();
    // Invalidates part of the bar, keeping the erase flag.
    virtual void InvalidateArea(const TRect& Area, bool Erase);

protected:
    void Paint() override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    // Leaving the bar clears the pressed and hot panels.
    void WndProc(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // After reading: one tick fills the clock and key panels, then the system font and the
    // automatic widths apply.
    void Loaded() override;

private:
    // The room the size grip takes from the last panel's content.
    static constexpr int kGripWidth = 15;

    // Left and right edges of panel Index by the panel layout; the last non-stretch panel
    // reaches LastRight.
    std::pair<int, int> PanelSpan(int Index, int LastRight) const;
    int OtherPanelsWidth(int Index) const;
    bool PanelsNeedTicks() const;
    TVistaBackground* AppearanceOf(const TAdvOfficeStatusPanel& Panel) const;
    void DrawSimplePanel();
    void DrawStatusPanel(TAdvOfficeStatusPanel& Panel, const TRect& R);
    void DrawPanelBackground(const TAdvOfficeStatusPanel& Panel, const TRect& R);
    void DrawHtmlPanel(const TAdvOfficeStatusPanel& Panel, const TRect& R, TAlignment Alignment);
    void DrawProgressPanel(TAdvOfficeStatusPanel& Panel, const TRect& R);
    // Draws image Index of List centred vertically at R's left edge; returns its width.
    int DrawPanelImage(TCustomImageList* List, int Index, const TRect& R, bool Enabled);
    void DrawSizeGrip(const TRect& R);
    // The renderer's parameters for HTML text in R, as painting and hit tests share them.
    void PrepareHtml(THtmlCanvasParams& Params, TCanvas* Target, const String& Text,
                     const TRect& R) const;
    // A canvas in the bar's font for measuring outside a paint.
    TCanvas* MeasureCanvas();
    // Moves R's left edge for a right or centred HTML text, by a measuring call.
    void AlignHtml(THtmlCanvasParams& Params, TAlignment Alignment, int OffsetX) const;
    // The Button panel Index (or none) becomes hot or pressed; both panels are repainted.
    void SetPanelState(int& State, int Index);
    // The window-edge answer for a screen point: the grip sizes the form, the 4-px right and
    // bottom bands let the form underneath take the point.
    LRESULT EdgeHitTest(LPARAM ScreenPos, LRESULT Answer);
    void DrawFrame();
    // A ribbon on the form: found by its class name, the edits library knows no ribbon.
    static bool FormHoldsRibbonPager(const TWinControl& Form);
    // The frame corners of a bar on a ribbon form before Windows Vista, and their colour.
    void DrawRibbonFormCorners(TCanvas& Canvas);
    TColor RibbonFormCornerColor(const TWinControl& Form) const;
    // Fills the platform's hint question for the panel under the cursor.
    void PanelHint(THintInfo& Info);
    // Whether an HTML panel's text is wider than the room its panel paints it in, so that its
    // end is not seen.
    bool HtmlTextCut(const TAdvOfficeStatusPanel& Panel);
    // Hides the hint shown and asks for the one under the cursor after the pause.
    void RestartHint();

    TCustomAdvOfficeStatusBarStyler* internalStyler_;  // owned as a component
    TCustomAdvOfficeStatusBarStyler* styler_ = nullptr;
    TCustomAdvOfficeStatusBarStyler* currentStyler_;
    TDummyHintControl* dummyHintControl_;  // owned as a component
    bool metro_ = false;
    std::unique_ptr<TAdvOfficeStatusPanels> panels_;
    bool simplePanel_ = false;
    bool sizeGrip_ = true;
    int stretchPanel_ = -1;
    TBiDiMode biDiMode_ = bdLeftToRight;
    bool useSystemFont_ = true;
    bool anchorHint_ = false;
    bool autoHint_ = false;
    String simpleText_;
    bool showSplitter_ = true;
    TColor urlColor_ = clBlue;
    TURLStyle urlStyle_ = usUnderline;
    TCustomImageList* images_ = nullptr;
    PictureContainer::TPictureContainer* container_ = nullptr;
    int timerCount_ = 0;
    TTimer* timer_;  // owned as a component
    std::unique_ptr<TBitmap> measure_;
    String anchor_;
    int mousePanel_ = -1;
    int pressPanel_ = -1;
    int hotPanelIndex_ = -1;
    int downPanelIndex_ = -1;
};

}  // namespace AdvOfficeStatusBar
