// TWinControl: children, the host window, showing, painting and message dispatch. Focus and
// keys are in WinControlFocus.cpp, alignment in WinControlAlign.cpp.
#include "platform/ui/WinControl.h"

#include "platform/core/Exception.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Application.h"
#include "platform/ui/BufferedPaint.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/TopLevelHints.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowProcedures.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

bool IsMouseMessage(UINT Msg) {
    return Msg >= WM_MOUSEFIRST && Msg <= WM_MBUTTONDBLCLK;
}

template <class T>
void EraseFrom(std::vector<T*>& list, const TControl* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    Destroying();
    RemoveFocus(true);
    DestroyControls();
    DestroyHandle();
    WindowProcedures::WindowDestroyed(this);
    // Leave the parent while still a window control, so it is taken out of the right list.
    if (Parent() != nullptr) {
        Parent()->RemoveControl(this);
    }
}

void TWinControl::DestroyControls() {
    // Each child's destructor takes it out of these lists.
    while (!winControls_.empty() || !controls_.empty()) {
        TControl* const last =
            !winControls_.empty() ? static_cast<TControl*>(winControls_.back()) : controls_.back();
        delete last;
    }
}

// ---- messages ----

void TWinControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_PAINT:
            HandlePaint(Message);
            return;
        case WM_ERASEBKGND:
            HandleEraseBackground(Message);
            return;
        case WM_NCPAINT:
            HandleNcPaint();
            return;
        case WM_NCHITTEST: {
            // No window here draws a frame of its own: a point on it is in its client area.
            const TWMMouse mouse(Message);
            const TPoint at = ScreenToClient(TPoint(mouse.XPos(), mouse.YPos()));
            Message.Result = PtInRect(TRect(0, 0, Width(), Height()), at) ? HTCLIENT : HTNOWHERE;
            return;
        }
        case CM_CTL3DCHANGED:
        case CM_BORDERCHANGED:
            FrameChanged();
            return;
        case WM_CONTEXTMENU:
            HandleContextMenu(Message);
            return;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            HandleKeyDown(Message);
            return;
        case WM_CHAR:
        case WM_SYSCHAR:
            HandleChar(Message);
            return;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            Message.Result = DoKeyUp(Message) ? 1 : 0;
            return;
        case WM_SETFOCUS:
            if (TCustomForm* const form = GetParentForm(this)) {
                form->SetFocusedControl(this);
            }
            DefaultHandler(Message);
            return;
        case WM_KILLFOCUS:
            DefaultHandler(Message);
            return;
        case WM_SIZE:
            HandleSize();
            return;
        case WM_GETDLGCODE:
            Message.Result = 0;
            return;
        case WM_SETREDRAW:
            // Off, the window and its children keep what they show until it is back on.
            if (host_ != nullptr) {
                host_->Widget()->setUpdatesEnabled(Message.WParam != 0);
            }
            return;
        case CM_ENTER:
            DoEnter();
            return;
        case CM_EXIT:
            DoExit();
            return;
        case CM_FOCUSCHANGED:
        case CM_DIALOGKEY:
        case CM_DIALOGCHAR:
            Broadcast(Message);
            return;
        case CM_WANTSPECIALKEY:
            return;
        case CN_KEYDOWN:
        case CN_SYSKEYDOWN:
            // A short cut of the form's menu goes before the focused control sees the key.
            if (TCustomForm* const form = GetParentForm(this);
                form != nullptr &&
                form->IsShortCut(std::uint16_t(Message.WParam),
                                 CurrentShiftState() & (ssShift | ssCtrl | ssAlt))) {
                Message.Result = 1;
            }
            return;
        case CN_KEYUP:
        case CN_CHAR:
        case CN_SYSCHAR:
            // Reflected keys are for the controls that want them before the key message;
            // unanswered, the key message follows.
            return;
        case CM_FONTCHANGED:
            Invalidate();
            NotifyControls(CM_PARENTFONTCHANGED);
            return;
        case CM_COLORCHANGED:
            Invalidate();
            NotifyControls(CM_PARENTCOLORCHANGED);
            return;
        case CM_SHOWHINTCHANGED:
            NotifyControls(CM_PARENTSHOWHINTCHANGED);
            return;
        case CM_ENABLEDCHANGED:
            if (!Enabled() && !StandsAlone()) {
                RemoveFocus(false);
            }
            if (host_ != nullptr) {
                host_->Widget()->setEnabled(Enabled());
            }
            Invalidate();
            return;
        case CM_VISIBLECHANGED:
            if (!Visible() && !StandsAlone()) {
                RemoveFocus(false);
            }
            UpdateShowing();
            return;
        case CM_SHOWINGCHANGED:
            UpdateHostVisible();
            return;
        case CM_CURSORCHANGED:
            if (host_ != nullptr) {
                host_->Widget()->setCursor(QtCursorFromTCursor(Cursor()));
            }
            return;
        default:
            if (IsMouseMessage(Message.Msg) && ForwardToChild(Message)) {
                return;
            }
            break;
    }
    TControl::WndProc(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
    if (host_ != nullptr && host_->IsNative()) {
        host_->CallDefault();
    }
}

void TWinControl::Broadcast(TMessage& Message) {
    for (int i = 0; i < ControlCount(); ++i) {
        Controls(i)->WndProc(Message);
        if (Message.Result != 0) {
            return;
        }
    }
}

void TWinControl::NotifyControls(UINT Msg) {
    TMessage message{Msg, 0, 0, 0};
    Broadcast(message);
}

bool TWinControl::ForwardToChild(TMessage& Message) {
    const TWMMouse mouse(Message);
    const TPoint pos(mouse.XPos(), mouse.YPos());
    TControl* target = nullptr;
    TControl* const capture = MouseInput::CaptureControl();
    if (capture != nullptr) {
        if (capture->Parent() != this || dynamic_cast<TWinControl*>(capture) != nullptr) {
            return false;
        }
        target = capture;
    } else {
        target = ControlAtPos(pos, false);
    }
    if (target == nullptr) {
        return false;
    }
    TMessage forwarded{Message.Msg, Message.WParam,
                       MakeMousePos(pos.X - target->Left(), pos.Y - target->Top()), 0};
    target->WndProc(forwarded);
    Message.Result = forwarded.Result;
    return true;
}

void TWinControl::HandleContextMenu(TMessage& Message) {
    if (Message.Result != 0) {
        return;
    }
    const TWMMouse mouse(Message);
    const TPoint screen(mouse.XPos(), mouse.YPos());
    if (screen.X != -1 || screen.Y != -1) {
        if (TControl* const child = ControlAtPos(ScreenToClient(screen), false)) {
            child->WndProc(Message);
            if (Message.Result != 0) {
                return;
            }
        }
    }
    TControl::HandleContextMenu(Message);
    // Unanswered, the request goes on to the parent window.
    if (Message.Result == 0 && Parent() != nullptr) {
        Parent()->WndProc(Message);
    }
}

// ---- children ----

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount()) {
        RaiseListIndexError(Index);
    }
    const auto windowless = int(controls_.size());
    return Index < windowless ? controls_[std::size_t(Index)]
                              : winControls_[std::size_t(Index - windowless)];
}

TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls,
                                    bool AllLevels) const {
    const auto hit = [&](TControl* control) {
        if (!control->Visible() || (!AllowDisabled && !control->Enabled()) ||
            !control->BoundsRect().Contains(Pos)) {
            return false;
        }
        return control->Perform(CM_HITTEST, 0,
                                MakeMousePos(Pos.X - control->Left(), Pos.Y - control->Top())) != 0;
    };
    TControl* found = nullptr;
    if (AllowWinControls) {
        for (auto it = winControls_.rbegin(); it != winControls_.rend() && found == nullptr; ++it) {
            if (!(*it)->StandsAlone() && hit(*it)) {
                found = *it;
            }
        }
    }
    for (auto it = controls_.rbegin(); it != controls_.rend() && found == nullptr; ++it) {
        if (hit(*it)) {
            found = *it;
        }
    }
    if (AllLevels) {
        if (const auto* const inner = dynamic_cast<const TWinControl*>(found)) {
            const TRect inset = inner->ClientInset();
            const TPoint local(Pos.X - inner->Left() - inset.Left,
                               Pos.Y - inner->Top() - inset.Top);
            if (TControl* const deeper = inner->ControlAtPos(local, AllowDisabled, true, true)) {
                return deeper;
            }
        }
    }
    return found;
}

bool TWinControl::ContainsControl(const TControl* AControl) const {
    for (const TControl* control = AControl; control != nullptr; control = control->Parent()) {
        if (control == this) {
            return true;
        }
    }
    return false;
}

void TWinControl::InsertControl(TControl* AControl) {
    AControl->parent_ = this;
    auto* const winControl = dynamic_cast<TWinControl*>(AControl);
    if (winControl != nullptr) {
        winControls_.push_back(winControl);
        tabList_.push_back(winControl);
    } else {
        controls_.push_back(AControl);
    }
    if (!AControl->HasState(csReading)) {
        AControl->Perform(CM_PARENTCOLORCHANGED);
        AControl->Perform(CM_PARENTFONTCHANGED);
        AControl->Perform(CM_PARENTSHOWHINTCHANGED);
    }
    if (winControl != nullptr) {
        // A hidden child gets its window when it is first shown or asked for its Handle.
        if (HandleAllocated() && winControl->Visible()) {
            winControl->CreateHandle();
        }
        winControl->UpdateShowing();
    } else {
        AControl->InvalidateControl();
    }
    AControl->UpdateAnchorRules();
    AlignControl(AControl);
    Perform(CM_CONTROLCHANGE, WPARAM(AControl), 1);
}

void TWinControl::RemoveControl(TControl* AControl) {
    if (!HasState(csDestroying)) {
        Perform(CM_CONTROLCHANGE, WPARAM(AControl), 0);
    }
    if (auto* const winControl = dynamic_cast<TWinControl*>(AControl)) {
        winControl->RemoveFocus(true);
        winControl->DestroyHandle();
        winControl->showing_ = false;
        EraseFrom(winControls_, AControl);
        EraseFrom(tabList_, AControl);
    } else {
        AControl->InvalidateControl();
        EraseFrom(controls_, AControl);
    }
    AControl->parent_ = nullptr;
    if (AControl->Align() != alNone) {
        Realign();
    }
}

void TWinControl::SetZOrder(bool TopMost) {
    if (Parent() == nullptr) {
        return;
    }
    auto& siblings = Parent()->winControls_;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found == siblings.end()) {
        return;
    }
    siblings.erase(found);
    siblings.insert(TopMost ? siblings.end() : siblings.begin(), this);
    if (host_ != nullptr) {
        if (TopMost) {
            host_->Widget()->raise();
        } else {
            host_->Widget()->lower();
        }
    }
}

// ---- window ----

HWND TWinControl::Handle() {
    HandleNeeded();
    return host_->Handle();
}

QWidget* TWinControl::Widget() {
    HandleNeeded();
    return host_->Widget();
}

void TWinControl::HandleNeeded() {
    if (host_ != nullptr) {
        return;
    }
    if (Parent() != nullptr) {
        Parent()->HandleNeeded();  // creates this window with the parent's when visible
    }
    if (host_ == nullptr) {
        CreateHandle();
        StackAmongSiblings();
    }
}

void TWinControl::StackAmongSiblings() {
    if (StandsAlone()) {
        return;
    }
    // A window made after its parent's goes on top in Qt; it belongs under the first
    // sibling above it in z-order that already has one.
    const auto& siblings = Parent()->winControls_;
    auto above = std::find(siblings.begin(), siblings.end(), this);
    if (above == siblings.end()) {
        return;
    }
    for (++above; above != siblings.end(); ++above) {
        if ((*above)->host_ != nullptr) {
            host_->Widget()->stackUnder((*above)->host_->Widget());
            return;
        }
    }
}

void TWinControl::CreateHandle() {
    if (host_ == nullptr) {
        CreateWnd();
    }
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Caption = Text();
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    Params.WndParent =
        Parent() != nullptr && Parent()->HandleAllocated() ? Parent()->host_->Widget() : nullptr;
}

ControlHost* TWinControl::CreateWindowHandle(const TCreateParams& Params) {
    return new TPlainHost(this, Params.WndParent);
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    host_ = CreateWindowHandle(params);
    QWidget* const widget = host_->Widget();
    widget->setEnabled(Enabled());
    if (Cursor() != crDefault) {
        widget->setCursor(QtCursorFromTCursor(Cursor()));
    }
    UpdateHostGeometry();
    // Only the visible children now, in z-order; the hidden ones when they are first shown
    // (or their Handle is asked for), so that pages never shown cost no windows.
    for (TWinControl* const child : winControls_) {
        if (child->Visible()) {
            child->CreateHandle();
        }
    }
    UpdateHostVisible();
}

void TWinControl::DestroyHandle() {
    if (host_ == nullptr) {
        return;
    }
    // The window is told before it and its children's windows go.
    GuardedCall([this] { Perform(WM_DESTROY); }, this);
    if (host_ == nullptr) {
        return;
    }
    for (TWinControl* const child : winControls_) {
        child->DestroyHandle();
    }
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    ControlHost* const host = host_;
    host_ = nullptr;
    host->Detach();
    if (host->Dispatching()) {
        // Freed by its own event (a key tip closed by a press on it): the widget goes once Qt
        // has done with the event, which it still reads.
        // Out of its parent's widget first: a parent freed with it would take it at once.
        host->Widget()->hide();
        host->Widget()->setParent(nullptr);
        host->Widget()->deleteLater();
        return;
    }
    delete host;
}

void TWinControl::RecreateWnd() {
    if (host_ == nullptr) {
        return;
    }
    DestroyHandle();
    // The window comes back at once, as the control was showing or had a window.
    HandleNeeded();
    UpdateShowing();
}

TRect TWinControl::ClientRect() const {
    const TRect inset = ClientInset();
    return TRect(0, 0, std::max(Width() - inset.Left - inset.Right, 0),
                 std::max(Height() - inset.Top - inset.Bottom, 0));
}

TPoint TWinControl::ClientOffset() const {
    const TRect inset = ClientInset();
    return TPoint(inset.Left, inset.Top);
}

TRect TWinControl::ClientInset() const {
    const int frame = WindowFrameWidth();
    return TRect(frame, frame, frame, frame);
}

TPoint TWinControl::WidgetOrigin() const {
    if (!StandsAlone()) {
        return TPoint();
    }
    const TPoint client = ClientOffset();
    const TRect inset = ClientInset();
    return TPoint(client.X - inset.Left, client.Y - inset.Top);
}

int TWinControl::WindowFrameWidth() const {
    switch (WindowFrame()) {
        case TWindowFrame::Single:
            return 1;
        case TWindowFrame::Sunken:
            return 2;
        case TWindowFrame::Menu:
            return 3;
        default:
            return 0;
    }
}

void TWinControl::SetCtl3D(bool Value) {
    if (ctl3D_ != Value) {
        ctl3D_ = Value;
        Perform(CM_CTL3DCHANGED);
    }
}

void TWinControl::FrameChanged() {
    ClientInsetChanged();
}

void TWinControl::ClientInsetChanged() {
    UpdateHostGeometry();
    for (TWinControl* const child : winControls_) {
        child->UpdateHostGeometry();
    }
    Realign();
    if (host_ != nullptr && !HasState(csDestroying)) {
        host_->Invalidate(QRegion(host_->Widget()->rect()));
    }
}

TPoint TWinControl::ClientOrigin() const {
    if (host_ != nullptr && (StandsAlone() || Parent()->HandleAllocated())) {
        const TRect inset = ClientInset();
        const QPoint origin = host_->Widget()->mapToGlobal(QPoint(inset.Left, inset.Top));
        return TPoint(origin.x(), origin.y());
    }
    return StandsAlone() ? TopLevelClientOrigin() : TControl::ClientOrigin();
}

TRect TWinControl::WidgetRect() const {
    const TPoint client = TopLevelClientOrigin();
    const TRect inset = ClientInset();
    return Bounds(client.X - inset.Left, client.Y - inset.Top,
                  ClientWidth() + inset.Left + inset.Right,
                  ClientHeight() + inset.Top + inset.Bottom);
}

TPoint TWinControl::TopLevelClientOrigin() const {
    const TPoint offset = ClientOffset();
    return TPoint(Left() + offset.X, Top() + offset.Y);
}

void TWinControl::WindowBoundsChanged() {
    UpdateHostGeometry();
}

namespace {

// A window shows only within its parent's client area: one reaching past it leaves the parent's
// frame alone (an MDI child behind a maximised one, on the client's sunken edge).
void ClipToParentClient(ControlHost& Host, const TWinControl& Parent) {
    const TRect inset = Parent.ClientInset();
    const QRect geometry = Host.Widget()->geometry();
    const QRect client(inset.Left, inset.Top, Parent.Width() - inset.Left - inset.Right,
                       Parent.Height() - inset.Top - inset.Bottom);
    if (inset == TRect() || client.contains(geometry)) {
        Host.SetParentClip(std::nullopt);
    } else {
        Host.SetParentClip(client.intersected(geometry).translated(-geometry.topLeft()));
    }
}

}  // namespace

void TWinControl::UpdateHostGeometry() {
    if (host_ == nullptr) {
        return;
    }
    if (StandsAlone()) {
        // A top-level window: its widget is the client area with what lies round it inside
        // the window manager's frame (a menu bar, a frame of its own), placed on the screen.
        const TRect widget = WidgetRect();
        host_->Widget()->setGeometry(widget.Left, widget.Top, widget.Width(), widget.Height());
    } else {
        // A child stands in its parent's client area, inside the parent's frame.
        const TRect parentInset = Parent()->ClientInset();
        host_->Widget()->setGeometry(Left() + parentInset.Left, Top() + parentInset.Top, Width(),
                                     Height());
        ClipToParentClient(*host_, *Parent());
    }
    if (ClientInset() != TRect()) {
        for (TWinControl* const child : winControls_) {
            if (child->host_ != nullptr && !child->StandsAlone()) {
                ClipToParentClient(*child->host_, *this);
            }
        }
    }
}

void TWinControl::UpdateHostVisible() {
    if (host_ == nullptr) {
        return;
    }
    const bool visible = StandsAlone() ? showing_ : Visible();
    if (host_->Widget()->isHidden() == visible) {
        // Told before the window appears or goes.
        Perform(WM_SHOWWINDOW, visible ? 1 : 0);
        if (host_ == nullptr) {
            return;
        }
    }
    if (visible && StandsAlone()) {
        ShowTopLevel(host_->Widget());
    } else {
        host_->Widget()->setVisible(visible);
    }
}

void TWinControl::UpdateChildrenShowing() {
    // A child's show handler may restack its siblings (an MDI child activated comes to the
    // front) or free some: each child there at the start is updated once while it is still
    // here.
    const std::vector<TWinControl*> children = winControls_;
    for (TWinControl* const child : children) {
        if (std::find(winControls_.begin(), winControls_.end(), child) != winControls_.end()) {
            child->UpdateShowing();
        }
    }
}

void TWinControl::UpdateShowing() {
    const bool show = Visible() &&
                      (Parent() != nullptr ? Parent()->showing_ : IsTopLevelWindow()) &&
                      !HasState(csDestroying);
    if (show == showing_) {
        // Hidden while its parent is not showing, a window shown before must still be hidden
        // now, or it appears with the parent.
        UpdateHostVisible();
        return;
    }
    showing_ = show;
    if (show) {
        HandleNeeded();
        Perform(CM_SHOWINGCHANGED);
        UpdateChildrenShowing();
    } else {
        UpdateChildrenShowing();
        Perform(CM_SHOWINGCHANGED);
    }
}

// ---- painting ----

void TWinControl::HandlePaint(TMessage& Message) {
    if (const auto given = HDC(Message.WParam)) {
        PaintHandler(given);
        return;
    }
    if (host_ == nullptr) {
        return;
    }
    const bool native = host_->IsNative();
    if (native) {
        if (ErasesUnderNativePaint()) {
            PAINTSTRUCT under;
            if (const HDC dc = BeginPaint(host_->Handle(), &under)) {
                Perform(WM_ERASEBKGND, WPARAM(dc));
            }
            EndPaint(host_->Handle(), &under);
        }
        // The native widget paints itself, the frame goes round it, the windowless children
        // go on top.
        host_->CallDefault();
        PaintFrame();
    }
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(host_->Handle(), &paint);
    if (native) {
        PaintControls(dc, nullptr);
    } else {
        if (PaintsFrameFirst()) {
            // The frame and the background came before this message (PaintFrameAndBackground).
            PaintWindow(dc);
            PaintControls(dc, nullptr);
        } else if (doubleBuffered_) {
            PaintDoubleBuffered(dc, ClientWidth(), ClientHeight(),
                                [this](HDC memory) { PaintHandler(memory); });
            PaintFrame();
        } else {
            PaintHandler(dc);
            PaintFrame();
        }
    }
    EndPaint(host_->Handle(), &paint);
}

void TWinControl::PaintFrameAndBackground() {
    PaintFrame();
    PAINTSTRUCT paint;
    if (const HDC dc = BeginPaint(host_->Handle(), &paint)) {
        Perform(WM_ERASEBKGND, WPARAM(dc));
    }
}

void TWinControl::PaintFrame() {
    if (ClientInset() != TRect()) {
        Perform(WM_NCPAINT, 1);
    }
}

void TWinControl::HandleNcPaint() {
    const TWindowFrame frame = WindowFrame();
    if (frame == TWindowFrame::None || host_ == nullptr) {
        return;
    }
    const HDC dc = GetWindowDC(host_->Handle());
    if (dc == nullptr) {
        return;
    }
    TRect window(0, 0, Width(), Height());
    if (frame == TWindowFrame::Sunken) {
        DrawEdge(dc, &window, EDGE_SUNKEN, BF_RECT);
    } else if (frame == TWindowFrame::Menu) {
        DrawEdge(dc, &window, EDGE_RAISED, BF_RECT);
        InflateRect(&window, -2, -2);
        const GdiHandle brush(CreateSolidBrush(ColorToRGB(clMenu)));
        FrameRect(dc, &window, brush.Get());
    } else {
        const GdiHandle brush(CreateSolidBrush(ColorToRGB(clWindowFrame)));
        FrameRect(dc, &window, brush.Get());
    }
    ReleaseDC(host_->Handle(), dc);
}

void TWinControl::PaintHandler(HDC DC) {
    if (DC == nullptr) {
        return;
    }
    Perform(WM_ERASEBKGND, WPARAM(DC));
    PaintWindow(DC);
    PaintControls(DC, nullptr);
}

void TWinControl::HandleEraseBackground(TMessage& Message) {
    if (const auto dc = HDC(Message.WParam)) {
        const GdiHandle brush(CreateSolidBrush(ColorToRGB(Color())));
        const TRect client = ClientRect();
        FillRect(dc, &client, brush.Get());
    }
    Message.Result = 1;
}

void TWinControl::PaintControls(HDC DC, TControl* First) {
    if (DC == nullptr) {
        return;
    }
    auto it =
        First != nullptr ? std::find(controls_.begin(), controls_.end(), First) : controls_.begin();
    // Index, not iterator: a paint handler may add or remove controls.
    for (auto index = std::size_t(it - controls_.begin()); index < controls_.size(); ++index) {
        TControl* const control = controls_[index];
        if (control->PaintingSelf()) {
            break;
        }
        const TRect bounds = control->BoundsRect();
        if (!control->Visible() || bounds.IsEmpty() || !RectVisible(DC, &bounds)) {
            continue;
        }
        const int saved = SaveDC(DC);
        OffsetWindowOrgEx(DC, -control->Left(), -control->Top(), nullptr);
        IntersectClipRect(DC, 0, 0, control->Width(), control->Height());
        // One control that fails to paint does not keep the others from painting.
        GuardedCall([&] { control->Perform(WM_PAINT, WPARAM(DC)); }, control);
        RestoreDC(DC, saved);
    }
}

void TWinControl::Invalidate() {
    if (host_ != nullptr && !HasState(csDestroying)) {
        host_->Invalidate(QRegion(host_->Widget()->rect()));
    }
}

void TWinControl::Update() {
    if (host_ != nullptr && host_->Widget()->isVisible()) {
        // Painted through an event sent at once: picking the posted request out of the queue
        // leaves a spent entry there until the event loop runs again, and each later pick
        // walks them all, so a burst of repaints in one handler grew quadratic.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(host_->Widget()->window(), &request);
    }
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

void TWinControl::HostGeometryChanged() {
    if (host_ == nullptr || !StandsAlone()) {
        return;
    }
    const QRect geometry = host_->Widget()->geometry();
    const TRect expected = WidgetRect();
    TRect proposed =
        Bounds(Left() + geometry.x() - expected.Left, Top() + geometry.y() - expected.Top,
               Width() + geometry.width() - expected.Width(),
               Height() + geometry.height() - expected.Height());
    // A move on the screen is offered to the window first; it may change the rectangle.
    if (proposed.Left != Left() || proposed.Top != Top()) {
        Perform(WM_MOVING, 0, LPARAM(&proposed));
    }
    SetBoundsRect(proposed);
}
