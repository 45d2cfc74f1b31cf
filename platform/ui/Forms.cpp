// TCustomForm: life events, showing, position, frame and window flags, messages.
#include "platform/ui/Forms.h"

#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/KeyboardMenu.h"
#include "platform/ui/LookChange.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/NonClientHit.h"
#include "platform/ui/OpenMenus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowManagerPlacement.h"
#include "platform/ui/WindowPos.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <utility>
#include <vector>

namespace {

void InstallShowFormProc() {
    // A ShowFormProc that was set before the first form is built stays as it is.
    if (!TApplication::ShowFormProc) {
        TApplication::ShowFormProc = [](TCustomForm* form) { form->Show(); };
    }
}

}  // namespace

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), icon_(std::make_unique<TIcon>()) {
    InstallShowFormProc();
    WatchProgramActivation();
    WatchTopLevelPlacement();
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption |
                    csDoubleClicks);
    // A form starts hidden, with its own font and the button-face colour.
    TControl::SetVisible(false);
    SetParentFont(false);
    SetParentColor(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    Screen->AddForm(this);
}

// The int only picks this overload; its value is not used.
TCustomForm::TCustomForm(TComponent* AOwner, int) : TCustomForm(AOwner) {}

// What could still call on the form goes first: open menus and posted messages. OnDestroy then
// runs while the child controls and owned components are still in place; they are freed last,
// after the form has left its MDI client, the activation and Screen's list.
TCustomForm::~TCustomForm() {
    // The menus opened from the form end before anything of it goes.
    OpenMenus::EndHeldBy(this);
    // A CM_RELEASE posted by Release may still be waiting and would otherwise reach a deleted
    // form.
    MessageQueue::RemovePosted(this);
    BeforeDestruction();
    Destroying();
    if (mdiClient_ != nullptr) {
        // mdiClient_ is null before the call, so whatever RemoveChild sets off sees a form that
        // stands in no client.
        std::exchange(mdiClient_, nullptr)->RemoveChild(*this);
    }
    Deactivate();
    // Neither pointer may name a control any longer when DestroyControls frees them.
    activeControl_ = nullptr;
    focusedControl_ = nullptr;
    Screen->RemoveForm(this);
    if (clientWindow_ != nullptr) {
        // MDI children tell the frame's client as they go: those it owns go while it is whole.
        std::vector<TCustomForm*> owned;
        // Collected first: each child takes itself out of the client as it is deleted, which would
        // shift the indexes under this loop. Children with another owner are not deleted here.
        for (int i = 0; i < clientWindow_->ChildCount(); ++i) {
            if (clientWindow_->Child(i)->Owner() == this) {
                owned.push_back(clientWindow_->Child(i));
            }
        }
        for (TCustomForm* const child : owned) {
            delete child;
        }
    }
    // As every windowed control does, the form frees its child controls before the components
    // it owns: a control that saves its state as it goes still finds what it holds (its own
    // children among them, whoever owns them).
    DestroyControls();
    DestroyComponents();
}

// Loaded and SetVisible(true) both come here, and created_ lets OnCreate run once. It is set
// before the call because a handler that shows the form comes back through SetVisible.
void TCustomForm::AfterConstruction() {
    if (!created_) {
        created_ = true;
        DoCreate();
    }
}

// The destructor calls this as well; if it was already called earlier, destroyed_ keeps OnDestroy
// from running a second time.
void TCustomForm::BeforeDestruction() {
    if (!destroyed_) {
        destroyed_ = true;
        DoDestroy();
    }
}

void TCustomForm::DoCreate() {
    if (OnCreate) {
        OnCreate(this);
    }
}

void TCustomForm::DoDestroy() {
    if (OnDestroy) {
        OnDestroy(this);
    }
}

void TCustomForm::DoShow() {
    if (OnShow) {
        OnShow(this);
    }
}

void TCustomForm::DoHide() {
    if (OnHide) {
        OnHide(this);
    }
}

// Action comes in with the default that Close or CloseModal chose, and OnClose may change it;
// caNone keeps the form open.
void TCustomForm::DoClose(TCloseAction& Action) {
    if (OnClose) {
        OnClose(this, Action);
    }
}

void TCustomForm::Loaded() {
    // While csLoading stands, UpdateScrollBars returns at once and SetVisible only notes the wish,
    // so the inherited Loaded has to come first.
    TWinControl::Loaded();
    UpdateScrollBars();
    AfterConstruction();
    if (visibleAfterLoading_) {
        visibleAfterLoading_ = false;
        SetVisible(true);
    }
}

void TCustomForm::SetVisible(bool Value) {
    // A form built with its Visible set shows once loading is over, after OnCreate.
    if (HasState(csLoading)) {
        visibleAfterLoading_ = Value;
        return;
    }
    // OnCreate runs before the comparison with Visible(): if its handler shows the form itself,
    // this call then only activates it.
    if (Value) {
        AfterConstruction();
    }
    if (Value == Visible()) {
        if (Value) {
            Activate();
        }
        return;
    }
    TWinControl::SetVisible(Value);
}

// A case that returns has finished with the message; one that breaks passes it on to TWinControl
// at the end. A case that calls TWinControl::WndProc itself must return, or the base class would
// get the message twice.
void TCustomForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_SHOWINGCHANGED:
            HandleShowingChanged();
            return;
        case CM_DIALOGKEY:
            HandleDialogKey(Message);
            return;
        case WM_NEXTDLGCTL:
            // With LParam set, WParam is a TWinControl pointer, not a window handle. Otherwise
            // WParam is a direction: 0 goes on to the next control, 1 back to the previous one.
            if (Message.LParam != 0) {
                reinterpret_cast<TWinControl*>(Message.WParam)->SetFocus();
            } else {
                SelectNext(activeControl_, Message.WParam == 0, true);
            }
            return;
        case CM_TEXTCHANGED:
            UpdateWindowTitle();
            if (mdiClient_ != nullptr) {
                mdiClient_->ChildCaptionChanged(*this);
            }
            break;
        case WM_SIZE:
        case CM_CONTROLCHANGE:
            // The base class comes first, so that the bars are measured against what it has made
            // of the new size or control.
            TWinControl::WndProc(Message);
            if (Message.Msg == WM_SIZE) {
                menuBar_->Layout();  // a new width can take a row more or less
            }
            UpdateScrollBars();
            return;
        case WM_CLOSE:
            Close();
            return;
        case WM_QUERYUISTATE:
            Message.Result = KeyboardCuesState();
            return;
        case WM_GETICON:
            Message.Result = LRESULT(WindowIcon());
            return;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
            // The caption buttons are asked before the menu bar; what neither takes goes on as an
            // ordinary mouse message.
            if (RouteToCaptionButtons(Message) || RouteToMenuBar(Message)) {
                return;
            }
            break;
        case CM_MOUSELEAVE:
            menuBar_->MouseLeft();
            break;
        case WM_NCHITTEST:
            if (mdiClient_ != nullptr) {
                const TWMMouse mouse(Message);
                Message.Result = MdiChildHitTest(TPoint(mouse.XPos(), mouse.YPos()));
                return;
            }
            break;
        case WM_NCPAINT:
            if (mdiClient_ != nullptr) {
                PaintMdiChildFrame();
                return;
            }
            // For a top-level form only the menu bar is drawn here; the frame around it belongs to
            // the window manager.
            if (const HDC dc = GetWindowDC(Handle())) {
                menuBar_->Paint(dc);
                ReleaseDC(Handle(), dc);
            }
            return;
        case WM_SYSCOMMAND:
            // The system keeps the low four bits of a WM_SYSCOMMAND command for itself, so they
            // are masked off: 0xF102 still counts as SC_KEYMENU, which is 0xF100.
            if ((Message.WParam & 0xFFF0) == SC_KEYMENU) {
                PassKeyMenu(Message);
                return;
            }
            if (HandleFormSysCommand(*this, Message)) {
                return;
            }
            break;
        case WM_NCLBUTTONDOWN:
            if (Message.WParam == WPARAM(HTCAPTION)) {
                NonClientHit::BeginDrag(this, HTCAPTION, MouseInput::CursorPos());
                return;
            }
            break;
        // Release posts this message instead of deleting the form, so one of the form's own
        // handlers can call it and still return into a living object. After open menus have ended,
        // Release posts anew, which repeats the check for menus.
        case CM_RELEASE:
            if (OpenMenus::AnyOpen()) {
                // The code that opened a menu still runs below its loop and may touch the form.
                OpenMenus::AfterMenus(this, [this] { Release(); });
                return;
            }
            delete this;  // nothing of the form may be touched after this
            return;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

// On showing, the position is set and OnShow runs before the base class hears of the change, and
// activation comes last. On hiding, the popups opened from the form go first, then OnHide runs.
// The base class gets a message built here, since this method is handed none.
void TCustomForm::HandleShowingChanged() {
    if (Showing()) {
        if (formStyle_ != fsMDIChild) {
            ApplyTopLevelHints(Widget());  // the owner may be another form than last time
        }
        ApplyPosition();
        DoShow();
        TMessage message{CM_SHOWINGCHANGED, 0, 0, 0};
        TWinControl::WndProc(message);
        if (!showingNoActivate_) {
            Activate();
        }
    } else {
        // Noted now, because Deactivate runs before the value is used. Only a popup that had the
        // activation hands it on to its opener.
        const bool hadActivation = active_;
        HidePopupsOpenedHere();
        DoHide();
        TMessage message{CM_SHOWINGCHANGED, 0, 0, 0};
        TWinControl::WndProc(message);
        Deactivate();
        if (hadActivation && HidesWithOpener()) {
            GiveActivationToOpener();
        }
    }
}

void TCustomForm::HandleDialogKey(TMessage& Message) {
    // Keys pressed with Alt, and Ctrl+Tab, are left to the base class.
    if (!IsShiftKeyDown(VK_MENU)) {
        const auto key = std::uint16_t(Message.WParam);
        switch (key) {
            case VK_TAB:
                if (!IsShiftKeyDown(VK_CONTROL)) {
                    SelectNext(activeControl_, !IsShiftKeyDown(VK_SHIFT), true);
                    Message.Result = 1;
                    return;
                }
                break;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN:
                // Arrows step among the controls of the active control's parent, while Tab goes
                // through the whole form. Without an active control an arrow key ends here with
                // Result untouched.
                if (activeControl_ != nullptr && activeControl_->Parent() != nullptr) {
                    activeControl_->Parent()->SelectNext(activeControl_,
                                                         key == VK_RIGHT || key == VK_DOWN, false);
                    Message.Result = 1;
                }
                return;
            default:
                break;
        }
    }
    TWinControl::WndProc(Message);
}

// Runs at each showing, so a centred form returns to the centre even if it was moved before it was
// hidden. Positions other than the four below leave the bounds alone.
void TCustomForm::ApplyPosition() {
    const auto centreOn = [this](const TRect& area) {
        // A 320 by 240 form on a 1920 by 1080 screen gets Left 800 and Top 420. In an area smaller
        // than the form the offset turns negative, and the form sticks out on both sides.
        SetBounds(area.Left + (area.Width() - Width()) / 2,
                  area.Top + (area.Height() - Height()) / 2, Width(), Height());
    };
    const auto centreOnForm = [&](const TCustomForm* form) {
        // With no form to centre on, a hidden one or the form itself, the centre of the screen
        // serves instead.
        if (form != nullptr && form != this && form->Visible()) {
            centreOn(form->BoundsRect());
        } else {
            centreOn(TRect(0, 0, Screen->Width(), Screen->Height()));
        }
    };
    switch (position_) {
        case poScreenCenter:
            centreOn(TRect(0, 0, Screen->Width(), Screen->Height()));
            break;
        case poDesktopCenter:
            centreOn(Screen->WorkAreaRect());
            break;
        case poMainFormCenter:
            centreOnForm(Application != nullptr ? Application->MainForm() : nullptr);
            break;
        case poOwnerFormCenter:
            centreOnForm(dynamic_cast<const TCustomForm*>(Owner()));
            break;
        default:
            break;
    }
}

TCustomForm::Frame TCustomForm::FrameSize() const {
    // captionless_ wins over the border style: it follows the window style that CreateParams
    // yields, which a derived form may change.
    if (captionless_) {
        return {0, 0};
    }
    if (formStyle_ == fsMDIChild) {
        // The classic frame and caption band an MDI child draws inside its window; maximised,
        // it is all client (its caption and buttons go to the frame's title and bar), so the
        // client window's edge stays in view round it.
        constexpr int kMdiCaptionHeight = 18;
        if (windowState_ == wsMaximized) {
            return {0, 0};
        }
        switch (borderStyle_) {
            case bsNone:
                return {0, 0};
            case bsSizeable:
            case bsSizeToolWin:
                return {4, 4 + kMdiCaptionHeight};
            default:
                return {3, 3 + kMdiCaptionHeight};
        }
    }
    // The frame and caption of the Windows 7 windows the layouts were made for.
    switch (borderStyle_) {
        case bsNone:
            return {0, 0};
        case bsSingle:
        case bsDialog:
            return {3, 25};
        case bsToolWindow:
            return {3, 21};
        case bsSizeToolWin:
            return {8, 26};
        case bsSizeable:
        default:
            return {8, 30};
    }
}

// Counts from the outer corner of the form, frame included: bsSingle with a menu bar 20 high gives
// (3, 45). FrameOrigin stops above the menu bar, here at (3, 25).
TPoint TCustomForm::ClientOffset() const {
    const Frame frame = FrameSize();
    return TPoint(frame.side, frame.top + menuBar_->Height());
}

int TCustomForm::PixelsPerInch() const {
    return pixelsPerInch_.value_or(Screen->PixelsPerInch());
}

void TCustomForm::SetPixelsPerInch(int Value) {
    // A value below 1 drops the form's own setting, after which PixelsPerInch follows Screen
    // again.
    pixelsPerInch_ = Value >= 1 ? std::optional<int>(Value) : std::nullopt;
}

TRect TCustomForm::ClientRect() const {
    const Frame frame = FrameSize();
    // The bottom edge is as thick as the sides: 320 by 240 with bsSizeable and a menu bar 20 high
    // leaves 304 by 182. A form smaller than its frame gives 0, not a negative size.
    return TRect(0, 0, std::max(Width() - 2 * frame.side, 0),
                 std::max(Height() - frame.top - frame.side - menuBar_->Height(), 0));
}

// The four values are margins inside the Qt widget, not a rectangle. A top-level form's widget
// begins within the window manager's frame, so only the menu bar takes room from it.
TRect TCustomForm::ClientInset() const {
    if (mdiClient_ != nullptr) {
        const Frame frame = FrameSize();  // an MDI child draws its frame inside its window
        return TRect(frame.side, frame.top, frame.side, frame.side);
    }
    return TRect(0, menuBar_->Height(), 0, 0);
}

TPoint TCustomForm::FrameOrigin() const {
    const Frame frame = FrameSize();
    return TPoint(frame.side, frame.top);
}

void TCustomForm::SetMenu(TMainMenu* Value) {
    TMainMenu* const before = menuBar_->Menu();
    if (before == Value) {
        return;
    }
    if (before != nullptr) {
        before->RemoveFreeNotification(this);
        before->SetWindowHandle(nullptr);
    }
    if (Value != nullptr) {
        // Asks for the call to Notification that clears the bar if the menu is freed before the
        // form.
        Value->FreeNotification(this);
        Value->SetWindowHandle(Handle());
    }
    // A frame's old menu lets go of the child menu merged into it before it is replaced.
    if (before != nullptr && clientWindow_ != nullptr) {
        before->Merge(nullptr);
    }
    menuBar_->SetMenu(Value);
    // A frame tells its own client window, an MDI child the client it stands in.
    if (TMDIClient* const client = clientWindow_ != nullptr ? clientWindow_ : mdiClient_) {
        client->MenusChanged();
        // Not before the first child: a Window list made then would know of no children.
        if (MDIChildCount() > 0) {
            clientWindow_->RefreshMenu();
        }
    }
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent != nullptr && AComponent == windowOwner_) {
        windowOwner_ = nullptr;
    }
    if (Operation == TOperation::opRemove && AComponent != nullptr &&
        AComponent == menuBar_->Menu()) {
        // The bar is cleared directly: the form's SetMenu would still call into the menu that is
        // being destroyed.
        menuBar_->SetMenu(nullptr);
    }
    if (Operation == TOperation::opRemove && AComponent != nullptr && AComponent == windowMenu_) {
        windowMenu_ = nullptr;
    }
}

bool TCustomForm::IsShortCut(std::uint16_t Key, TShiftState Shift) {
    return Menu() != nullptr && Menu()->IsShortCut(Key, Shift);
}

void TCustomForm::MenuBarHeightChanged() {
    ClientInsetChanged();
}

void TCustomForm::InvalidateNonClient() {
    if (HandleAllocated()) {
        // This strip is the menu bar of a top-level form, or the top frame and caption of an MDI
        // child.
        WindowHandles::HostOf(Handle())->Invalidate(
            QRegion(0, 0, Widget()->width(), ClientInset().Top));
    }
}

bool TCustomForm::RouteToMenuBar(TMessage& Message) {
    if (Menu() == nullptr) {
        return false;
    }
    // The bar lies above the client area: its points come in with negative client Y.
    const TWMMouse mouse(Message);
    // With bsSizeable and a bar 20 high the offset is (8, 50), so a client Y of -5 becomes 45,
    // inside the bar's band from 30 to 50.
    const TPoint window(mouse.XPos() + ClientOffset().X, mouse.YPos() + ClientOffset().Y);
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            return menuBar_->MouseMove(window);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return menuBar_->MousePress(window);
        case WM_LBUTTONUP:
            return menuBar_->MouseRelease(window);
        default:
            return false;
    }
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    borderIcons_ = Value;
    ApplyWindowFlags();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (borderStyle_ == Value) {
        return;
    }
    // The client area keeps its size; the frame around it changes.
    const TRect client = ClientRect();
    borderStyle_ = Value;
    // FrameSize asks captionless_ first, so the flag has to be brought up to date before the new
    // frame is read: going from bsNone to bsSingle, the old flag would still give {0, 0}.
    UpdateCaptionless();
    const Frame frame = FrameSize();
    SetBounds(Left(), Top(), client.Width() + 2 * frame.side,
              client.Height() + frame.top + frame.side);
    ApplyWindowFlags();
}

void TCustomForm::SetWindowState(TWindowState Value) {
    const bool changed = windowState_ != Value;
    // The field changes before anything else runs, so handlers called by StateChanged see the new
    // state, and WindowStateChanged recognises the widget's later change as the program's own.
    const TWindowState before = std::exchange(windowState_, Value);
    if (changed) {
        StateChanged();
    }
    if (mdiClient_ != nullptr) {
        // The client window places its children; the window manager has no part in it.
        if (changed) {
            mdiClient_->ChildStateChanged(*this, before);
        }
        return;
    }
    if (!HandleAllocated()) {
        return;
    }
    if (Value == wsMaximized) {
        Maximize();
        return;
    }
    // Maximize may have left its largest size on the widget; the limits for the new state replace
    // it before the window changes over.
    ApplySizeHints(Widget());
    Widget()->setWindowState(Value == wsMinimized ? Qt::WindowMinimized : Qt::WindowNoState);
}

void TCustomForm::Maximize() {
    const TRect area = Screen->WorkAreaRect();
    MINMAXINFO info{};
    info.ptMaxSize = TPoint(area.Width(), area.Height());
    info.ptMaxPosition = area.TopLeft();
    info.ptMaxTrackSize = TPoint(Screen->Width(), Screen->Height());
    // Handlers may rewrite info through the pointer, which is good only during this call; the
    // values set above are the defaults they find.
    Perform(WM_GETMINMAXINFO, 0, LPARAM(&info));
    if (!HandleAllocated()) {
        return;  // a handler destroyed the window
    }
    // The frame lies outside the window's widget, which holds the client area.
    const int width = std::min(info.ptMaxSize.X, info.ptMaxTrackSize.X);
    const int height = std::min(info.ptMaxSize.Y, info.ptMaxTrackSize.Y);
    // A fixed-size form has its one size as the minimum too, which would stand in the way of the
    // limit set next.
    Widget()->setMinimumSize(0, 0);
    // If a handler asks for a width of 800 and the track size allows 1920, 800 counts; less the
    // two 8 pixel sides of bsSizeable, the widget may grow to 784.
    Widget()->setMaximumSize(std::max(width - (Width() - ClientWidth()), 0),
                             std::max(height - (Height() - ClientHeight()), 0));
    Widget()->setWindowState(Qt::WindowMaximized);
}

void TCustomForm::SetNoActivate(bool Value) {
    if (Value == noActivate_) {
        return;
    }
    noActivate_ = Value;
    // An active form gives up the activation at once, before its window is told to take no focus.
    if (Value && active_) {
        Deactivate();
    }
    ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    if (Value == formStyle_) {
        return;
    }
    // An MDI child keeps its style for good. Both throws come before any change, so a refused call
    // leaves the form as it was.
    if (formStyle_ == fsMDIChild) {
        throw EInvalidOperation(QStringLiteral("Cannot change the style of an MDI child form"));
    }
    if (Value == fsMDIChild) {
        // formStyle_ is not assigned on this path: the whole change is left to BecomeMdiChild.
        BecomeMdiChild();
        return;
    }
    if (formStyle_ == fsMDIForm && MDIChildCount() > 0) {
        throw EInvalidOperation(
            QStringLiteral("Cannot change the style of an MDI form with MDI children"));
    }
    formStyle_ = Value;
    BecomeMdiFrame(Value == fsMDIForm);
    ApplyWindowFlags();
}

// Two things could activate a form as it is shown: Qt, held back by WA_ShowWithoutActivating, and
// the Activate call in HandleShowingChanged, held back by showingNoActivate_.
void TCustomForm::ShowNoActivate() {
    // Both flags are put back however the show ends.
    class NoActivateScope {
    public:
        explicit NoActivateScope(TCustomForm& Form)
            : form_(Form),
              attribute_(Form.Widget()->testAttribute(Qt::WA_ShowWithoutActivating)),
              outer_(std::exchange(Form.showingNoActivate_, true)) {
            Form.Widget()->setAttribute(Qt::WA_ShowWithoutActivating, true);
        }
        ~NoActivateScope() {
            // The earlier value returns, not plain false, so a nested call does not end the hold
            // of the outer one.
            form_.showingNoActivate_ = outer_;
            // A handler run by the showing may have destroyed the window by now.
            if (form_.HandleAllocated()) {
                form_.Widget()->setAttribute(Qt::WA_ShowWithoutActivating, attribute_);
            }
        }
        NoActivateScope(const NoActivateScope&) = delete;
        NoActivateScope& operator=(const NoActivateScope&) = delete;

    private:
        TCustomForm& form_;
        bool attribute_;
        bool outer_;
    };
    const NoActivateScope scope(*this);
    refusesActivation_ = !Visible();
    SetVisible(true);
}

void TCustomForm::PassKeyMenu(TMessage& Message) {
    // A control that claims the keyboard menu comes before the form's own bar. If neither takes
    // the key, Result stays as it was.
    if (TControl* const menuControl = KeyboardMenu::MenuEventsControl(this)) {
        Message.Result = menuControl->Perform(Message.Msg, Message.WParam, Message.LParam);
    } else if (menuBar_->KeyMenu(std::uint16_t(Message.LParam))) {
        Message.Result = 1;
    }
}

void TCustomForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // UpdateCaptionless looks for this bit, so a derived form that clears it in its override gets
    // a window without a frame. It also calls CreateParams when no window is being made, so an
    // override should do no more than fill in Params.
    if (borderStyle_ != bsNone) {
        Params.Style |= WS_CAPTION;
    }
    if (formStyle_ == fsStayOnTop) {
        Params.ExStyle |= WS_EX_TOPMOST;
    }
    // A form placed in a parent without being an MDI child is a popup with a window of its own,
    // owned by the parent's form.
    if (Parent() != nullptr && formStyle_ != fsMDIChild) {
        Params.Style |= WS_POPUP;
        TCustomForm* const owner = GetParentForm(Parent());
        Params.WndParent = owner != nullptr ? owner->Widget() : nullptr;
    }
}

ControlHost* TCustomForm::CreateWindowHandle(const TCreateParams& Params) {
    ControlHost* const host = TWinControl::CreateWindowHandle(Params);
    // A window of its own from the start, owned by WndParent when there is one, with all it
    // tells the window manager before it is first shown; an MDI child's is a window inside the
    // client's.
    if (formStyle_ != fsMDIChild) {
        ApplyTopLevelHints(host->Widget());
    }
    return host;
}

bool TCustomForm::UpdateCaptionless() {
    TCreateParams params;
    CreateParams(params);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a
    // style with WS_BORDER alone has no caption.
    const bool captionless = (params.Style & WS_CAPTION) != WS_CAPTION;
    return std::exchange(captionless_, captionless) != captionless;
}

void TCustomForm::CreateWnd() {
    // A derived form's style decides the frame before the window takes its size.
    const bool frameChanged = UpdateCaptionless();
    TWinControl::CreateWnd();
    // Another frame means another client area within the same Width and Height: without its
    // bsSizeable frame, a form 320 wide goes from 304 to 320 inside, and aligned controls must
    // follow.
    if (frameChanged) {
        Realign();
    }
    UpdateWindowTitle();
    ApplyWindowFlags();
    ApplyIcon();
    // The scroller places no bars while there is no window, so bars found necessary earlier first
    // appear here.
    UpdateScrollBars();
}

void TCustomForm::SetIcon(TIcon* Value) {
    icon_->Assign(Value);
    ApplyIcon();
}

HICON TCustomForm::WindowIcon() const {
    // The form's own icon comes first, then the application's; the result is null when there is no
    // Application either.
    if (!icon_->Empty()) {
        return icon_->Handle();
    }
    return Application != nullptr ? Application->Icon()->Handle() : nullptr;
}

void TCustomForm::ApplyIcon() {
    if (HandleAllocated()) {
        Widget()->setWindowIcon(icon_->Empty() ? QIcon()
                                               : QIcon(QPixmap::fromImage(icon_->ToImage())));
    }
}

void TCustomForm::SetAutoScroll(bool Value) {
    autoScroll_ = Value;
    UpdateScrollBars();
}

void TCustomForm::UpdateScrollBars() {
    if (HasState(csLoading | csDestroying)) {
        return;
    }
    // Kept from before the update, so that the aligned controls are laid out again only when a bar
    // came or went, not at every change of size or offset.
    const bool horz = scroller_->HorzVisible();
    const bool vert = scroller_->VertVisible();
    scroller_->Update(autoScroll_);
    // The aligned controls share what the bars leave of the client area.
    if (horz != scroller_->HorzVisible() || vert != scroller_->VertVisible()) {
        Realign();
    }
}

void TCustomForm::AdjustClientRect(TRect& Rect) {
    const TRect view = scroller_->ViewRect();
    // The rectangle is only ever cut: with a vertical bar 17 wide, a right edge of 304 becomes
    // 287, while one already further left stays.
    Rect.Right = std::min(Rect.Right, view.Right);
    Rect.Bottom = std::min(Rect.Bottom, view.Bottom);
}

TCustomForm* FormOfWindow(HWND Window) {
    // The result is null when the window's control is not a form, so callers have to test it.
    return dynamic_cast<TCustomForm*>(WindowHandles::ControlOf(Window));
}
