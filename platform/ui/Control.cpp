/*
 * Gives a control its place, parent, inherited look, events and messages, whether or not it has a
 * window of its own. Property setters such as SetVisible and SetColor follow one path: leave when
 * nothing changes, store the value, then Perform a message to the control itself, which goes
 * through WindowProc at once. Changes of place run through SetBounds, which reports them by
 * messages and then has the parent realign. While a control is being read, messages about values
 * taken from the parent are held back, and Loaded sends them at the end. The free functions find a
 * control's form and take captions and hints apart.
 */
#include "platform/ui/Control.h"

#include "platform/core/Exception.h"
#include "platform/graphics/Font.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/PopupMenuBase.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowPos.h"
#include "platform/ui/WindowProcedures.h"

#include <QtWidgets/QWidget>

#include <algorithm>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    Destroying();
    // MouseInput and DragDrop hand out plain control pointers (CaptureControl, Source), so they
    // are told before the object is gone. Leaving the parent comes last.
    MouseInput::ControlDestroyed(this);
    DragDrop::ControlDestroyed(this);
    HintManager::ControlDestroyed(this);
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The message is handled before Perform returns, without a queue, so a handler may already
    // have changed the control when the caller goes on. Result is 0 unless a handler sets it.
    TMessage message{Msg, WParam, LParam, 0};
    WindowProc(message);
    return message.Result;
}

void TControl::WindowProc(TMessage& Message) {
    if (windowEntry_) {
        WindowProcedures::Run(this, Message);
    } else {
        WndProc(Message);
    }
}

void TControl::SetParent(TWinControl* AParent) {
    if (parent_ == AParent) {
        return;
    }
    // Both checks come before anything is changed, so a refused parent leaves the control where it
    // was. Without them the parent chain could form a ring, and walks such as ClientOrigin would
    // never end.
    if (AParent != nullptr && AParent == this) {
        throw EInvalidOperation(QStringLiteral("A control cannot have itself as its parent"));
    }
    if (AParent != nullptr && ContainsControl(AParent)) {
        throw EInvalidOperation(
            QStringLiteral("Control '%1' cannot be placed inside one of its own children")
                .arg(Name()));
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    if (AParent != nullptr) {
        AParent->InsertControl(this);
    }
}

void TControl::UpdateBoundsFields(int ALeft, int ATop, int AWidth, int AHeight) {
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
}

TSizeConstraints* TControl::Constraints() {
    if (constraints_ == nullptr) {
        constraints_ = std::make_unique<TSizeConstraints>();
        constraints_->OnChange = [this](TObject*) { SetBounds(left_, top_, width_, height_); };
    }
    return constraints_.get();
}

TPoint TControl::ConstrainedSize(int AWidth, int AHeight) const {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (constraints_ != nullptr) {
        AWidth = constraints_->ConstrainWidth(AWidth);
        AHeight = constraints_->ConstrainHeight(AHeight);
    }
    return TPoint(AWidth, AHeight);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const TPoint size = ConstrainedSize(AWidth, AHeight);
    AWidth = size.X;
    AHeight = size.Y;
    // Compared after the limits: a request that they turn back into the present bounds sends no
    // message.
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) {
        return;
    }
    // The control may change the new place and size before it takes them.
    WINDOWPOS pos = ProposedWindowPos(ALeft, ATop, AWidth, AHeight);
    Perform(WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    ALeft = pos.x;
    ATop = pos.y;
    // The handler's answer is floored at 0 but not run through the constraints again, so
    // WM_WINDOWPOSCHANGING has the last word on the size.
    AWidth = std::max(pos.cx, 0);
    AHeight = std::max(pos.cy, 0);
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) {
        return;
    }
    const bool moved = ALeft != left_ || ATop != top_;
    const bool resized = AWidth != width_ || AHeight != height_;
    // Called once with the old bounds and once more after the fields change, so the parent
    // repaints both the place left and the place taken.
    InvalidateControl();
    UpdateBoundsFields(ALeft, ATop, AWidth, AHeight);
    // While anchorMove_ is set the stored rules and parent size stay as they were; otherwise the
    // new place becomes the one the rules start from.
    if (!anchorMove_) {
        UpdateAnchorRules();
    }
    WindowBoundsChanged();
    InvalidateControl();
    pos.x = ALeft;
    pos.y = ATop;
    pos.cx = AWidth;
    pos.cy = AHeight;
    // The two flags are worked out anew, since the handler may have altered the values: a change
    // of width alone sets SWP_NOMOVE and clears SWP_NOSIZE.
    pos.flags = (pos.flags & ~(SWP_NOMOVE | SWP_NOSIZE)) | (moved ? 0 : SWP_NOMOVE) |
                (resized ? 0 : SWP_NOSIZE);
    Perform(WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
    if (moved) {
        // A top-level window's client area on the screen; a child's place in its parent.
        const TPoint origin = parent_ == nullptr ? ClientOrigin() : TPoint(ALeft, ATop);
        Perform(WM_MOVE, 0, MakeMousePos(origin.X, origin.Y));
    }
    if (resized) {
        Perform(WM_SIZE, 0, MakeMousePos(AWidth, AHeight));
    }
    RequestAlign();
    if (resized && !HasState(csLoading)) {
        Resize();
    }
}

WINDOWPOS TControl::ProposedWindowPos(int ALeft, int ATop, int AWidth, int AHeight) {
    WINDOWPOS pos;
    auto* const window = dynamic_cast<TWinControl*>(this);
    pos.hwnd = window != nullptr && window->HandleAllocated() ? window->Handle() : nullptr;
    pos.x = ALeft;
    pos.y = ATop;
    pos.cx = AWidth;
    pos.cy = AHeight;
    pos.flags = SWP_NOZORDER | (ALeft == left_ && ATop == top_ ? SWP_NOMOVE : 0) |
                (AWidth == width_ && AHeight == height_ ? SWP_NOSIZE : 0);
    return pos;
}

void TControl::SetClientWidth(int Value) {
    // Adds what the frame takes: at width 200 with a client width of 184, asking for 300 sets 300
    // + 200 - 184 = 316.
    SetWidth(Value + width_ - ClientWidth());
}

void TControl::SetClientHeight(int Value) {
    SetHeight(Value + height_ - ClientHeight());
}

TPoint TControl::ClientOrigin() const {
    if (parent_ == nullptr) {
        return TPoint(left_, top_);
    }
    // Goes up the parents by recursion: a control at (10, 20) in a parent whose origin is (100,
    // 50) starts at (110, 70).
    const TPoint origin = parent_->ClientOrigin();
    return TPoint(origin.X + left_, origin.Y + top_);
}

TPoint TControl::ClientToScreen(TPoint Point) const {
    const TPoint origin = ClientOrigin();
    return TPoint(Point.X + origin.X, Point.Y + origin.Y);
}

TPoint TControl::ScreenToClient(TPoint Point) const {
    const TPoint origin = ClientOrigin();
    return TPoint(Point.X - origin.X, Point.Y - origin.Y);
}

void TControl::SetAlign(TAlign Value) {
    if (align_ == Value) {
        return;
    }
    // The edges an aligned control keeps to, so that switching back to alNone keeps them.
    static constexpr TAnchors kAnchorsOfAlign[] = {
        akLeft | akTop,
        akLeft | akTop | akRight,
        akLeft | akRight | akBottom,
        akLeft | akTop | akBottom,
        akRight | akTop | akBottom,
        akLeft | akTop | akRight | akBottom,
        akLeft | akTop,
    };
    align_ = Value;
    // The table is indexed by TAlign's value, so its rows must keep that enum's order. Anchors set
    // earlier are overwritten.
    anchors_ = kAnchorsOfAlign[Value];
    RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) {
    if (anchors_ == Value) {
        return;
    }
    anchors_ = Value;
    if (!HasState(csLoading)) {
        UpdateAnchorRules();
    }
}

void TControl::UpdateAnchorRules() {
    if (anchors_ == DefaultAnchors || parent_ == nullptr) {
        originalParentSize_ = TPoint();
        return;
    }
    // One number is kept per axis. For left 10 and width 80, left and right anchors keep the width
    // 80, right alone keeps the left 10, and without right the middle, 50, is kept.
    if ((anchors_ & akRight) != 0) {
        anchorRules_.X = (anchors_ & akLeft) != 0 ? width_ : left_;
    } else {
        anchorRules_.X = left_ + width_ / 2;
    }
    if ((anchors_ & akBottom) != 0) {
        anchorRules_.Y = (anchors_ & akTop) != 0 ? height_ : top_;
    } else {
        anchorRules_.Y = top_ + height_ / 2;
    }
    const TRect client = parent_->ClientRect();
    // The parent's client size that these numbers belong to. The early return above stores a zero
    // size instead, for default anchors or no parent.
    originalParentSize_ = TPoint(client.Width(), client.Height());
}

void TControl::SetVisible(bool Value) {
    if (visible_ == Value) {
        return;
    }
    VisibleChanging();
    visible_ = Value;
    Perform(CM_VISIBLECHANGED, WPARAM(Value));
    RequestAlign();
}

void TControl::SetEnabled(bool Value) {
    if (enabled_ == Value) {
        return;
    }
    enabled_ = Value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const String& Value) {
    if (GetText() == Value) {
        return;
    }
    SetTextValue(Value);
    Perform(CM_TEXTCHANGED);
}

TFont* TControl::Font() const {
    if (font_ == nullptr) {
        // A control is never const itself; only the font is made late.
        auto* const self = const_cast<TControl*>(this);
        auto font = std::make_unique<TFont>();
        if (parentFont_ && parent_ != nullptr) {
            font->Assign(parent_->Font());
        }
        // Set only after the parent's font is copied: the handler, FontChanged, clears
        // parentFont_, and the copy must not end the link to the parent.
        font->OnChange = [self](TObject*) { self->FontChanged(); };
        self->font_ = std::move(font);
    }
    return font_.get();
}

void TControl::SetFont(TFont* Value) {
    Font()->Assign(Value);
}

void TControl::FontChanged() {
    parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value) {
    if (parentFont_ == Value) {
        return;
    }
    // Must run before the flag changes, because Font() copies from the parent only while
    // parentFont_ is true.
    if (!Value) {
        Font();  // keeps the parent's font it had until now
    }
    parentFont_ = Value;
    if (parent_ != nullptr && !HasState(csReading)) {
        Perform(CM_PARENTFONTCHANGED);
    }
}

void TControl::SetColor(TColor Value) {
    // Setting the colour the control already has also leaves parentColor_ as it is;
    // SetParentColor(false) is the way to cut the link without a change of colour.
    if (color_ == Value) {
        return;
    }
    color_ = Value;
    parentColor_ = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
    if (parentColor_ == Value) {
        return;
    }
    parentColor_ = Value;
    if (parent_ != nullptr && !HasState(csReading)) {
        Perform(CM_PARENTCOLORCHANGED);
    }
}

void TControl::SetShowHint(bool Value) {
    if (showHint_ == Value) {
        return;
    }
    showHint_ = Value;
    parentShowHint_ = false;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value) {
    if (parentShowHint_ == Value) {
        return;
    }
    parentShowHint_ = Value;
    if (parent_ != nullptr && !HasState(csReading)) {
        Perform(CM_PARENTSHOWHINTCHANGED);
    }
}

void TControl::SetPopupMenu(TPopupMenuBase* Value) {
    if (popupMenu_ == Value) {
        return;
    }
    if (popupMenu_ != nullptr) {
        popupMenu_->RemoveFreeNotification(this);
    }
    popupMenu_ = Value;
    if (popupMenu_ != nullptr) {
        popupMenu_->FreeNotification(this);
    }
}

void TControl::SetCursor(TCursor Value) {
    if (cursor_ == Value) {
        return;
    }
    cursor_ = Value;
    Perform(CM_CURSORCHANGED);
}

void TControl::InvalidateControl() {
    // The control's area is marked on the parent's window, so without a parent's handle there is
    // nothing to repaint.
    if (parent_ != nullptr && parent_->HandleAllocated() && !parent_->HasState(csDestroying)) {
        const TRect bounds = BoundsRect();
        InvalidateRect(parent_->Handle(), &bounds, true);
    }
}

void TControl::Invalidate() {
    InvalidateControl();
}

void TControl::Update() {
    if (parent_ != nullptr) {
        parent_->Update();
    }
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::SetZOrder(bool TopMost) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->controls_;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found == siblings.end()) {
        return;
    }
    siblings.erase(found);
    // The end of the list is the top: from A, B, C, raising A gives B, C, A, and lowering C gives
    // C, A, B.
    siblings.insert(TopMost ? siblings.end() : siblings.begin(), this);
    InvalidateControl();
}

bool TControl::MouseCapture() const {
    return MouseInput::CaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value) {
    // Giving up the capture works only for its holder, so passing false does not take it from
    // another control.
    if (Value) {
        MouseInput::SetCaptureControl(this);
    } else if (MouseCapture()) {
        MouseInput::SetCaptureControl(nullptr);
    }
}

void TControl::SendCancelMode(TControl* Sender) {
    TCustomForm* const form = GetParentForm(this);
    TControl* const focused = form != nullptr ? form->FocusedControl() : nullptr;
    if (focused != nullptr) {
        focused->Perform(CM_CANCELMODE, 0, LPARAM(Sender));
    }
    // Read only after the focused control has handled the message, as its handler may have
    // released the capture. A control that is both gets the message once.
    TControl* const capture = MouseInput::CaptureControl();
    if (capture != nullptr && capture != focused) {
        capture->Perform(CM_CANCELMODE, 0, LPARAM(Sender));
    }
}

void TControl::BeginDrag(bool Immediate, int Threshold) {
    if (dynamic_cast<TCustomForm*>(this) != nullptr) {
        throw EInvalidOperation(QStringLiteral("Cannot drag a form"));
    }
    DragDrop::Begin(this, Immediate, Threshold < 0 ? Mouse->DragThreshold() : Threshold);
}

bool TControl::Dragging() const {
    return DragDrop::Source() == this;
}

void TControl::EndDrag(bool Drop) {
    if (Dragging()) {
        DragDrop::End(Drop);
    }
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = false;
    if (OnDragOver) {
        // With a handler the answer starts as accepted, so the handler needs to write Accept only
        // to refuse; without one the drop is refused.
        Accept = true;
        OnDragOver(this, Source, X, Y, State, Accept);
    }
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
    if (OnDragDrop) {
        OnDragDrop(this, Source, X, Y);
    }
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
    if (OnEndDrag) {
        OnEndDrag(this, Target, X, Y);
    }
}

void TControl::DoStartDrag() {
    if (OnStartDrag) {
        OnStartDrag(this);
    }
}

void TControl::Click() {
    // An OnClick handler takes the place of the action: the link is executed only when no handler
    // is set.
    if (OnClick) {
        OnClick(this);
    } else if (actionLink_ != nullptr) {
        actionLink_->Execute();
    }
}

TBasicAction* TControl::Action() const {
    return actionLink_ != nullptr ? actionLink_->Action() : nullptr;
}

void TControl::SetAction(TBasicAction* Value) {
    if (Value == nullptr) {
        actionLink_.reset();
        return;
    }
    if (actionLink_ == nullptr) {
        actionLink_ = CreateActionLink();
    }
    actionLink_->SetAction(Value);
    ActionChange(Value, HasState(csLoading));
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink() {
    return std::make_unique<TControlActionLink>(this);
}

THelpSettings& TControl::HelpSettings() {
    if (!help_) {
        help_ = std::make_unique<THelpSettings>();
    }
    return *help_;
}

void TControl::ActionChange(TObject* Sender, bool CheckDefaults) {
    const auto* const action = dynamic_cast<TCustomAction*>(Sender);
    if (action == nullptr) {
        return;
    }
    // With CheckDefaults the action fills only what still looks untouched: on Button1 the caption
    // "Button1" is replaced, but "Save" stays, and a control already disabled or hidden stays so.
    // SetAction passes true while loading, so values read earlier win.
    if (!CheckDefaults || Caption().isEmpty() || Caption() == Name()) {
        SetCaption(action->Caption());
    }
    if (!CheckDefaults || enabled_) {
        SetEnabled(action->Enabled());
    }
    if (!CheckDefaults || visible_) {
        SetVisible(action->Visible());
    }
    if (!CheckDefaults || hint_.isEmpty()) {
        SetHint(action->Hint());
    }
    if (!CheckDefaults || HelpContext() == 0) {
        SetHelpContext(action->HelpContext());
    }
    if (!CheckDefaults || HelpKeyword().isEmpty()) {
        SetHelpKeyword(action->HelpKeyword());
    }
    if (!CheckDefaults || HelpType() == htContext) {
        SetHelpType(action->HelpType());
    }
}

void TControl::DblClick() {
    if (OnDblClick) {
        OnDblClick(this);
    }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) {
        OnMouseDown(this, Button, Shift, X, Y);
    }
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) {
        OnMouseMove(this, Shift, X, Y);
    }
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) {
        OnMouseUp(this, Button, Shift, X, Y);
    }
}

void TControl::Resize() {
    if (OnResize) {
        OnResize(this);
    }
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
    if (OnContextPopup) {
        OnContextPopup(this, MousePos, Handled);
    }
}

void TControl::RequestAlign() {
    if (parent_ != nullptr) {
        parent_->AlignControl(this);
    }
}

void TControl::Loaded() {
    TComponent::Loaded();
    if (parent_ != nullptr) {
        // These make up for the messages that SetParentColor, SetParentFont and SetParentShowHint
        // hold back while the control is being read.
        if (parentColor_) {
            Perform(CM_PARENTCOLORCHANGED);
        }
        if (parentFont_) {
            Perform(CM_PARENTFONTCHANGED);
        }
        if (parentShowHint_) {
            Perform(CM_PARENTSHOWHINTCHANGED);
        }
    }
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && AComponent != nullptr && AComponent == popupMenu_) {
        popupMenu_ = nullptr;
    }
    TComponent::Notification(AComponent, Operation);
}

// ---- free functions ----

TCustomForm* GetParentForm(const TControl* Control) {
    if (Control == nullptr) {
        return nullptr;
    }
    // A popup form parented to a control is the form of its own controls.
    const TControl* top = Control;
    // Stops at the nearest form, which may be Control itself; if the topmost parent is no form,
    // the cast below gives null.
    while (top->Parent() != nullptr && dynamic_cast<const TCustomForm*>(top) == nullptr) {
        top = top->Parent();
    }
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

TCustomForm* ValidParentForm(const TControl* Control) {
    TCustomForm* const form = GetParentForm(Control);
    if (form == nullptr) {
        throw EInvalidOperation(QStringLiteral("Control '%1' has no parent window")
                                    .arg(Control != nullptr ? Control->Name() : String()));
    }
    return form;
}

namespace {

// The character after the first single "&" ("&&" is a literal "&"), or a null character.
Char Hotkey(const String& Text) {
    // The loop stops one short of the end, so a closing "&" marks nothing. "Fish && &Chips" gives
    // C: the pair is skipped whole.
    for (qsizetype i = 0; i + 1 < Text.size(); ++i) {
        if (Text[i] != u'&') {
            continue;
        }
        if (Text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return Text[i + 1];
    }
    return Char();
}

}  // namespace

bool IsAccel(Char VK, const String& Str) {
    const Char hotkey = Hotkey(Str);
    // Without the null test a caption with no hotkey would match a null VK. Case does not matter.
    return !hotkey.isNull() && hotkey.toUpper() == VK.toUpper();
}

String StripHotkey(const String& Text) {
    String result;
    result.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'&') {
            // "&Save && E&xit" becomes "Save & Exit"; a single "&" at the end is dropped too.
            if (i + 1 < Text.size() && Text[i + 1] == u'&') {
                result += u'&';
                ++i;
            }
            continue;
        }
        result += Text[i];
    }
    return result;
}

String GetShortHint(const String& Hint) {
    const qsizetype bar = Hint.indexOf(u'|');
    return bar < 0 ? Hint : Hint.left(bar);
}

String GetLongHint(const String& Hint) {
    const qsizetype bar = Hint.indexOf(u'|');
    // Only the first bar splits: "Open|Opens a|b" gives "Open" as the short hint and "Opens a|b"
    // as the long one. Without a bar both are the whole text.
    return bar < 0 ? Hint : Hint.mid(bar + 1);
}
