// TWinControl: a control with a window, which is a QWidget host created on demand. It holds
// child controls (windowless ones are painted and hit-tested by it), aligns them, keeps their
// tab order, takes the keyboard focus and turns key messages into KeyDown/KeyPress/KeyUp.
#pragma once

#include "platform/graphics/DeviceContext.h"
#include "platform/ui/Control.h"
#include "platform/ui/WindowHandles.h"
#include "platform/ui/WindowStyles.h"

#include <vector>

class QWidget;
class ControlHost;

// The non-client frame of a window: none, a one-pixel line in the window-frame colour, the
// two-pixel sunken edge of a 3-D control, or a menu window's three pixels (a raised edge round
// a line of the menu colour).
enum class TWindowFrame { None, Single, Sunken, Menu };

// What CreateParams fills in before the window is created (Style: the WS_ and class bits).
struct TCreateParams {
    String Caption;
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    QWidget* WndParent = nullptr;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    // Frees the child controls (children before parent), then the window.
    ~TWinControl() override;

    void WndProc(TMessage& Message) override;
    // Sends the message to each child control until one sets a Result.
    void Broadcast(TMessage& Message);
    // Sends the message to every child control.
    void NotifyControls(UINT Msg);

    // ---- children ----
    int ControlCount() const { return int(controls_.size() + winControls_.size()); }
    // Windowless children first, then windowed ones, each in z-order (bottom first).
    TControl* Controls(int Index) const;
    // The topmost enabled (or any, with AllowDisabled) visible child at client point Pos. With
    // AllLevels a windowed child found there is searched in turn (windowed children included),
    // down to the innermost control under the point.
    TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls = false,
                           bool AllLevels = false) const;
    bool ContainsControl(const TControl* AControl) const override;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);

    // ---- window ----
    // The window's handle, its window created on first use (with its parent's).
    HWND Handle();
    // The Qt widget of the window, created the same way.
    QWidget* Widget();
    bool HandleAllocated() const { return host_ != nullptr; }
    void HandleNeeded();
    // True when the control and all its parents are visible and the window is shown.
    bool Showing() const { return showing_; }
    // Whether the window stands on the screen by itself: a control without a parent, or a
    // top-level window (a form) whose Parent only owns it.
    bool StandsAlone() const { return Parent() == nullptr || IsTopLevelWindow(); }
    void RecreateWnd();

    // The client area lies inside the window's frame (WindowFrame).
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    // The frame a window has around its client area; WM_NCPAINT draws it after the window's
    // own paint (before WM_ERASEBKGND and WM_PAINT with PaintsFrameFirst), on the whole window
    // (GetWindowDC). A top-level window's frame lies inside its widget, as a child window's
    // does.
    virtual TWindowFrame WindowFrame() const { return TWindowFrame::None; }
    // Its width on each side, in pixels.
    int WindowFrameWidth() const;
    // The non-client parts inside the window's widget, round the client area (the margins on
    // each side): a child window's frame, a form's menu bar.
    virtual TRect ClientInset() const;
    // A window whose client paint may draw over its frame through a whole-window context (a
    // menu window) paints the frame first, and holds the moves, regions and redraws asked for
    // while it paints until that paint has ended.
    virtual bool PaintsFrameFirst() const { return false; }
    // Where the widget lies in window coordinates: a form's frame and caption are drawn round
    // its widget by the window manager; a child window's frame lies inside its widget.
    TPoint WidgetOrigin() const;
    // The 3-D look: a bordered control has the sunken edge instead of the one-pixel line.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool Value);
    // The window's own paint goes through a memory context of its client size, shown at the
    // end.
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool Value) { doubleBuffered_ = Value; }

    // ---- alignment ----
    void DisableAlign() { ++alignLevel_; }
    void EnableAlign();
    void Realign();

    // Paints the visible windowless children from First (nullptr: all) upwards in z-order,
    // each with the window origin moved to it and clipped to its bounds, skipping those
    // outside the clip. It stops at a child whose own paint is running: that child is asking
    // for what lies under it. Public: other controls paint a control's windowless children
    // into their own contexts.
    void PaintControls(HDC DC, TControl* First);

    // ---- focus and tab order ----
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool Value);
    int TabOrder() const;
    void SetTabOrder(int Value);
    virtual bool CanFocus() const;
    virtual void SetFocus();
    bool Focused() const;
    // Moves the focus to the next (or previous) control after CurControl in this control's
    // tab order; CheckTabStop skips controls without TabStop and also keeps the search to
    // direct children when false.
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                 bool CheckParent) const;
    // Every windowed descendant in tab order.
    void GetTabOrderList(std::vector<TWinControl*>& List) const;

    void Invalidate() override;
    void Update() override;
    void Repaint() override;

    // ---- events ----
    TCompactEvent<TKeyEvent> OnKeyDown;
    TCompactEvent<TKeyPressEvent> OnKeyPress;
    TCompactEvent<TKeyEvent> OnKeyUp;
    TCompactEvent<TNotifyEvent> OnEnter;
    TCompactEvent<TNotifyEvent> OnExit;

protected:
    virtual void CreateParams(TCreateParams& Params);
    // Creates the host widget (through CreateWindowHandle) and the visible children's windows;
    // a hidden child's window waits until it is shown or its Handle is asked for.
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Makes the host widget; a control over a native Qt widget overrides this.
    virtual ControlHost* CreateWindowHandle(const TCreateParams& Params);
    void CreateHandle();
    void DestroyHandle();
    ControlHost* Host() const { return host_; }

    // Lays the aligned and anchored children out in Rect. AControl is the child whose change
    // asked for it, if any: a child neither aligned nor anchored that moved or resized itself
    // outside any layout of this control comes here alone, for a control that places such
    // children itself.
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    // The part of the client area the aligned children share.
    virtual void AdjustClientRect(TRect& Rect) {}

    // Painting into a device context (the window's own, or one a caller passed with
    // WM_PAINT): erase, the control's own paint, then the windowless children.
    void PaintHandler(HDC DC);
    virtual void PaintWindow(HDC DC) {}
    // A native window whose own paint lets what lies under it show (a transparent edit): it is
    // sent WM_ERASEBKGND with a context on the window before the native paint.
    virtual bool ErasesUnderNativePaint() const { return false; }

    virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
    virtual void KeyPress(Char& Key);
    virtual void KeyUp(std::uint16_t& Key, TShiftState Shift);
    // True when the key was consumed (by the form's preview or the control).
    bool DoKeyDown(TMessage& Message);
    bool DoKeyPress(TMessage& Message);
    bool DoKeyUp(TMessage& Message);
    virtual void DoEnter();
    virtual void DoExit();

    // Where a top-level window's widget stands on the screen: its client area with the inset
    // round it.
    TRect WidgetRect() const;
    // True for the controls whose window stands on the screen by itself (forms, hints).
    virtual bool IsTopLevelWindow() const { return false; }
    // Where the client area begins inside the bounds: a form's frame, caption and menu bar, a
    // child window's frame.
    virtual TPoint ClientOffset() const;

    void SetZOrder(bool TopMost) override;
    void Loaded() override;
    void DefaultHandler(TMessage& Message) override;

    // The frame changed its kind: the client area, the children and the paint follow.
    virtual void FrameChanged();
    // The client area moved inside the window (ClientInset changed): the window and its
    // child windows are placed again, the children realigned.
    void ClientInsetChanged();

    // Frees the child controls now (a derived destructor can call it while its own members
    // still exist); children before parent.
    void DestroyControls();
    // The window follows the control's bounds.
    void WindowBoundsChanged() override;

private:
    friend class TControl;
    friend class ControlHost;

    // A top-level window was moved or resized on the screen: the bounds follow.
    void HostGeometryChanged();
    TPoint TopLevelClientOrigin() const;
    void HandleKeyDown(TMessage& Message);
    void HandleChar(TMessage& Message);
    void HandlePaint(TMessage& Message);
    void HandleEraseBackground(TMessage& Message);
    // Draws the frame (WindowFrame) on the whole window.
    void HandleNcPaint();
    // Sends WM_NCPAINT when the window has a frame.
    void PaintFrame();
    // For a window that paints its frame first: WM_NCPAINT, then WM_ERASEBKGND with the paint's
    // context, both before its WM_PAINT.
    void PaintFrameAndBackground();
    void HandleContextMenu(TMessage& Message);
    void HandleSize();
    // Passes a mouse message to the windowless child under it (or holding the capture).
    bool ForwardToChild(TMessage& Message);
    void UpdateShowing();
    void UpdateChildrenShowing();
    // Puts a window made later than its siblings' at its z-order place among them.
    void StackAmongSiblings();
    void UpdateHostGeometry();
    void UpdateHostVisible();
    void AlignControl(TControl* AControl);
    void ArrangeAligned(TAlign AlignKind, TRect& Rect);
    void ApplyAnchors(TControl* Child, const TRect& Rect);
    void RemoveFocus(bool Removing);

    std::vector<TControl*> controls_;        // windowless children, z-order
    std::vector<TWinControl*> winControls_;  // windowed children, z-order
    std::vector<TWinControl*> tabList_;      // windowed children, tab order
    ControlHost* host_ = nullptr;            // owned; deleted by DestroyHandle
    bool showing_ = false;
    bool tabStop_ = false;
    bool ctl3D_ = true;
    bool doubleBuffered_ = false;
    int alignLevel_ = 0;
};
