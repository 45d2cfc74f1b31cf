// TControl: a visible component without a window of its own. It has bounds in its parent's
// client area, a caption, font, colour, hint, cursor and popup menu, receives messages through
// Perform and its virtual WndProc (which each class extends and passes on to its base), turns
// mouse messages into MouseDown/MouseMove/MouseUp, Click and DblClick, and takes part in
// in-process drag and drop.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/CompactEvent.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/Messages.h"

#include <memory>
#include <utility>

class TBasicAction;
class TControlActionLink;
class TFont;
class TWinControl;
class TCustomForm;
class TPopupMenuBase;
class TSizeConstraints;
struct WINDOWPOS;

// A control's help topic; most controls have none, so it is kept apart.
struct THelpSettings {
    THelpContext Context = 0;
    String Keyword;
    THelpType Type = htContext;
};

class TControl : public TComponent, public TMessageTarget {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // ---- messages ----
    // Sends a message to the control itself and returns its Result.
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    void WndProc(TMessage& Message) override;
    // The message through the procedures installed on the control's window (GWLP_WNDPROC),
    // whose last one is WndProc; straight to WndProc when it has none.
    void WindowProc(TMessage& Message) override;

    // ---- parent ----
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* AParent);
    // Whether AControl is this control or lies inside it.
    virtual bool ContainsControl(const TControl* AControl) const { return AControl == this; }

    // ---- bounds ----
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int Value) { SetBounds(Value, top_, width_, height_); }
    void SetTop(int Value) { SetBounds(left_, Value, width_, height_); }
    void SetWidth(int Value) { SetBounds(left_, top_, Value, height_); }
    void SetHeight(int Value) { SetBounds(left_, top_, width_, Value); }
    // Constraints apply to the size; a change moves and repaints the control, realigns its
    // parent and (outside loading) calls Resize.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    // The size SetBounds makes of AWidth x AHeight (never negative, constraints applied).
    TPoint ConstrainedSize(int AWidth, int AHeight) const;
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }

    virtual TRect ClientRect() const { return TRect(0, 0, width_, height_); }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint Point) const;
    TPoint ScreenToClient(TPoint Point) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors Value);
    // Made when first asked for: few controls have constraints.
    TSizeConstraints* Constraints();

    // ---- state ----
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool Value);

    // Caption and Text are the same string.
    String Caption() const { return GetText(); }
    void SetCaption(const String& Value) { SetText(Value); }
    String Text() const { return GetText(); }
    // Stores a changed text and sends CM_TEXTCHANGED.
    void SetText(const String& Value);

    // Made when first asked for (most of a form's controls are never drawn or measured before
    // their page is shown): until then the control follows its parent's font without holding
    // a copy of it.
    TFont* Font() const;
    void SetFont(TFont* Value);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool Value);
    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool Value);

    const String& Hint() const { return hint_; }
    void SetHint(const String& Value) { hint_ = Value; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool Value);

    TPopupMenuBase* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenuBase* Value);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor Value);
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode Value) { dragMode_ = Value; }
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor Value) { dragCursor_ = Value; }

    // ---- help ----
    THelpContext HelpContext() const { return help_ ? help_->Context : 0; }
    // Setting a default keeps a control without help settings as it is.
    void SetHelpContext(THelpContext Value) {
        if (help_ || Value != 0)
            HelpSettings().Context = Value;
    }
    String HelpKeyword() const { return help_ ? help_->Keyword : String(); }
    void SetHelpKeyword(const String& Value) {
        if (help_ || !Value.isEmpty())
            HelpSettings().Keyword = Value;
    }
    THelpType HelpType() const { return help_ ? help_->Type : htContext; }
    void SetHelpType(THelpType Value) {
        if (help_ || Value != htContext)
            HelpSettings().Type = Value;
    }

    // ---- action ----
    // Links the control to an action (nullptr unlinks); the control takes the action's state.
    TBasicAction* Action() const;
    void SetAction(TBasicAction* Value);
    // The action's state copied into the control; with CheckDefaults only where the control
    // still has its default.
    virtual void ActionChange(TObject* Sender, bool CheckDefaults);

    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle Value) { controlStyle_ = Value; }
    TControlState ControlState() const { return controlState_; }
    void SetControlState(TControlState Value) { controlState_ = Value; }

    // ---- painting ----
    // Painting happens in the paint messages only; see TWinControl::PaintHandler. Drawing
    // on a control's canvas outside its paint does nothing (a debug build warns, naming the
    // control); invalidate the area instead.
    virtual void Invalidate();
    // Paints at once what is invalid.
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    // True while the control's own paint runs.
    bool PaintingSelf() const { return paintingSelf_; }

    // ---- z-order ----
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }

    // ---- mouse ----
    // While captured, the control receives every mouse message, wherever the cursor is.
    bool MouseCapture() const;
    void SetMouseCapture(bool Value);
    // Ends any mouse mode: CM_CANCELMODE (LParam: Sender) to the focused control of the
    // control's form and to the control holding the capture.
    void SendCancelMode(TControl* Sender);

    // ---- drag and drop ----
    // Starts a drag now (Immediate) or once the mouse has moved Threshold pixels with the
    // button held (-1: the mouse's DragThreshold).
    void BeginDrag(bool Immediate, int Threshold = -1);
    bool Dragging() const;
    // Ends the drag this control started: dropping on the accepting target, or cancelling.
    void EndDrag(bool Drop);
    // The drop target's side: OnDragOver decides; without a handler nothing is accepted.
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    virtual void DragDrop(TObject* Source, int X, int Y);
    // The source's side of a drag, called by the drag machinery: OnStartDrag when it starts,
    // OnEndDrag with the target (nullptr when cancelled) when it ends.
    virtual void DoStartDrag();
    virtual void DoEndDrag(TObject* Target, int X, int Y);

    // ---- events ----
    // Compact: few of a form's controls set any of them.
    TCompactEvent<TNotifyEvent> OnClick;
    TCompactEvent<TNotifyEvent> OnDblClick;
    TCompactEvent<TMouseEvent> OnMouseDown;
    TCompactEvent<TMouseMoveEvent> OnMouseMove;
    TCompactEvent<TMouseEvent> OnMouseUp;
    // CM_MOUSEENTER/CM_MOUSELEAVE (and these events) reach disabled controls too, as on the
    // original platform; their clicks and moves go to the parent instead.
    TCompactEvent<TNotifyEvent> OnMouseEnter;
    TCompactEvent<TNotifyEvent> OnMouseLeave;
    // One call per wheel notch; a control that does not handle the turn passes it to its parent.
    TCompactEvent<TMouseWheelUpDownEvent> OnMouseWheelUp;
    TCompactEvent<TMouseWheelUpDownEvent> OnMouseWheelDown;
    TCompactEvent<TNotifyEvent> OnResize;
    TCompactEvent<TDragOverEvent> OnDragOver;
    TCompactEvent<TDragDropEvent> OnDragDrop;
    TCompactEvent<TEndDragEvent> OnEndDrag;
    TCompactEvent<TStartDragEvent> OnStartDrag;
    TCompactEvent<TContextPopupEvent> OnContextPopup;

protected:
    // The stored text; a control over a native widget overrides both.
    virtual String GetText() const { return text_; }
    virtual void SetTextValue(const String& Value) { text_ = Value; }

    // OnClick, or else the linked action.
    virtual void Click();
    virtual void DblClick();
    virtual std::unique_ptr<TControlActionLink> CreateActionLink();
    TControlActionLink* ActionLink() const { return actionLink_.get(); }
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Resize();
    // WM_MOUSEWHEEL: Delta in WHEEL_DELTA units (positive away from the user), MousePos on the
    // screen. Whole notches go to DoMouseWheelUp / DoMouseWheelDown, the rest is kept for the
    // next turn. True when the turn was handled.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    // Raise OnMouseWheelUp / OnMouseWheelDown; true when the handler set Handled.
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    virtual void SetZOrder(bool TopMost);
    // The popup menu a right click opens; the control's own by default.
    virtual TPopupMenuBase* GetPopupMenu() const { return popupMenu_; }
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);
    // Asks the parent to realign (when the control is aligned or anchored).
    virtual void RequestAlign();
    // Called before Visible changes.
    virtual void VisibleChanging() {}

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Repaints the area the control covers in its parent.
    void InvalidateControl();
    // Bounds as stored, without constraints, alignment or messages (for the parent's layout).
    void UpdateBoundsFields(int ALeft, int ATop, int AWidth, int AHeight);
    // Records the distances the anchors keep from the parent's edges.
    void UpdateAnchorRules();
    // The WINDOWPOS (WM_WINDOWPOSCHANGING) of a change from the present bounds to these.
    WINDOWPOS ProposedWindowPos(int ALeft, int ATop, int AWidth, int AHeight);

    // Default handling of a message that no class handled.
    virtual void DefaultHandler(TMessage& Message) {}

    // Marks the control's own paint as running for one scope.
    class SelfPaintScope {
    public:
        explicit SelfPaintScope(TControl* Control)
            : control_(Control), outer_(std::exchange(Control->paintingSelf_, true)) {}
        ~SelfPaintScope() { control_->paintingSelf_ = outer_; }
        SelfPaintScope(const SelfPaintScope&) = delete;
        SelfPaintScope& operator=(const SelfPaintScope&) = delete;

    private:
        TControl* control_;
        bool outer_;
    };

private:
    friend class TWinControl;

    // Moves the control's window, if it has one, to the stored bounds.
    virtual void WindowBoundsChanged() {}
    void HandleMouseMessage(TMessage& Message);
    void HandleButtonDown(TMessage& Message, TMouseButton Button, TShiftState Extra);
    void HandleButtonUp(TMessage& Message, TMouseButton Button);
    void HandleContextMenu(TMessage& Message);
    void HandleMouseWheel(TMessage& Message);
    void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra);
    void DoMouseUp(TMessage& Message, TMouseButton Button);
    void FontChanged();
    THelpSettings& HelpSettings();

    // Ordered by size, without gaps: a form holds thousands of controls.
    TWinControl* parent_ = nullptr;
    std::unique_ptr<TSizeConstraints> constraints_;
    mutable std::unique_ptr<TFont> font_;
    TPopupMenuBase* popupMenu_ = nullptr;
    std::unique_ptr<TControlActionLink> actionLink_;
    std::unique_ptr<THelpSettings> help_;
    String text_;
    String hint_;
    // Anchor rules: the kept edge distances and the parent's client size they refer to.
    TPoint anchorRules_;
    TPoint originalParentSize_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    TAnchors anchors_ = DefaultAnchors;
    TColor color_ = clWindow;
    TDragMode dragMode_ = dmManual;
    TControlStyle controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    TControlState controlState_ = 0;
    int wheelAccumulator_ = 0;
    TCursor cursor_ = crDefault;
    TCursor dragCursor_ = crDrag;
    bool anchorMove_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentFont_ = true;
    bool parentColor_ = true;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool paintingSelf_ = false;
    // Whether the window procedure table keeps something for the control (its procedures
    // also reach DefaultHandler for DefWindowProc).
    bool windowEntry_ = false;
    friend struct WindowEntryAccess;
};

// The form that holds the control (its topmost parent, when that is a form), or nullptr.
TCustomForm* GetParentForm(const TControl* Control);
// As GetParentForm, but raises EInvalidOperation when there is none.
TCustomForm* ValidParentForm(const TControl* Control);

// Whether the caption Str marks the key VK as its accelerator ("&" before the letter, "&&" is
// a plain "&"); case does not matter.
bool IsAccel(Char VK, const String& Str);
// The caption without its accelerator marks.
String StripHotkey(const String& Text);

// The first part of a hint of the form "short|long".
String GetShortHint(const String& Hint);
String GetLongHint(const String& Hint);
