// The ribbon form's frame: its window procedure, the composition frame it extends, the sizing
// hit test it answers without a caption, the maximized size it keeps inside the work area,
// and its activation.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/toolbar/AdvDWM.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowApi.h"

namespace AdvToolBar {

namespace {

// The move a press on the caption starts (SC_MOVE with the caption's hit code).
constexpr WPARAM kDragMove = 0xF012;
// The corner squares that size diagonally even where no border is.
constexpr int kCornerSquare = 20;

bool IsOneOf(UINT Msg, std::initializer_list<UINT> Msgs) {
    for (const UINT msg : Msgs) {
        if (msg == Msg) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TAdvToolBarForm::ExtendGlassFrame() {
    TGlassFrame* const frame = GlassFrame();
    frame->SetLeft(1);
    frame->SetRight(1);
    frame->SetTop(GlassFrameTop(WindowState()));
    frame->SetBottom(1);
    frame->SetEnabled(true);
}

// Reached from the inherited activation event and, for an MDI main form, from WM_ACTIVATE.
// Composition is asked about afresh here because it can be switched off while isAeroVista_ is
// still set.
void TAdvToolBarForm::Activated() {
    activated_ = true;
    if (isAeroVista_ && subClassAsRibbon_ && AdvDWM::IsDwmCompositionActive()) {
        ExtendGlassFrame();
    }
    if (OnActivate) {
        OnActivate(this);
    }
    UpdateSysShadow();
}

void TAdvToolBarForm::WndProc(TMessage& Message) {
    // Under the tones look the form has no glass and no composition frame to manage, so messages
    // go straight to the form's own handlers.
    if (subClassAsRibbon_ && !itones_) {
        RibbonWndProc(Message);
        return;
    }
    HandleMessage(Message);
}

void TAdvToolBarForm::HandleTonesMessage(const TMessage& Message) {
    if (Message.Msg == WM_TBSETMETRO) {
        // Cleared before the call, since SetColorTones would otherwise put the tones off again and
        // return.
        doSetMetro_ = false;
        SetColorTones(CurrentColorTones);
    } else if (Message.Msg == WM_TBSETOFFICE2013) {
        doSetMetro_ = false;
        SetColorTones(AppButtonColorTones);
    }
}

void TAdvToolBarForm::RibbonWndProc(TMessage& Message) {
    // The inherited handling comes first, then glass is decided anew. If it is lost, the window is
    // recreated so that CreateParams can give it the styles for the look without glass, and the
    // width is moved by 10 and back to force a new layout.
    if (Message.Msg == WM_DWMCOMPOSITIONCHANGED) {
        HandleMessage(Message);
        UpdateAeroVista();
        if (isAeroVista_) {
            SetBorderStyleKeepingBounds(bsSizeable);
        } else {
            RecreateWnd();
            SetWidth(Width() + 10);
            SetWidth(Width() - 10);
        }
        return;
    }
    // The message is not used up here; it goes on through the rest of the procedure.
    HandleTonesMessage(Message);
    if (!isAeroVista_) {
        HandleMessage(Message);
        return;
    }
    // Focus that reaches a hidden form before InitLook has finished is put back in the queue, to
    // be tried again later.
    if (Message.Msg == WM_SETFOCUS && !HasState(csDesigning) && !Visible() && !created_) {
        PostMessage(this, WM_SETFOCUS, Message.WParam, Message.LParam);
        return;
    }
    if (Message.Msg == WM_TBFUPDATECONTEXTMENU) {
        UpdateContextMenu();
        return;
    }
    // While the form loads, the listed messages go on to the composition handling below; the
    // others take the ordinary route.
    if (HasState(csLoading) &&
        !IsOneOf(Message.Msg, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SHOWWINDOW,
                               WM_ERASEBKGND, WM_DISPLAYCHANGE})) {
        HandleMessage(Message);
        return;
    }
    // A style change on a form without the sizeable border can alter whether glass still fits, so
    // it is handled normally and glass is checked afterwards.
    if (IsOneOf(Message.Msg, {WM_STYLECHANGING, WM_STYLECHANGED, WM_SETICON, WM_NCCREATE}) &&
        BorderStyle() != bsSizeable) {
        HandleMessage(Message);
        if (Message.Msg == WM_STYLECHANGED) {
            UpdateAeroVista();
        }
        return;
    }
    if (Message.Msg == WM_DESTROY || HasState(csDestroying) || destroying_) {
        // Remembered, so that messages after WM_DESTROY also stay away from the composition calls.
        destroying_ = true;
        HandleMessage(Message);
        return;
    }
    bool callDefault = true;
    LRESULT result = Message.Result;
    AdvDWM::BOOL enabled = 0;
    if (AdvDWM::DynDwmIsCompositionEnabled(enabled) >= 0 && HandleAllocated()) {
        result = HandleCustomFrameMessage(Message, callDefault);
    }
    if (callDefault) {
        HandleMessage(Message);
        result = Message.Result;
    }
    Message.Result = result;
}

LRESULT TAdvToolBarForm::HandleCustomFrameMessage(TMessage& Message, bool& CallDefault) {
    LRESULT result = 0;
    const bool handled = AdvDWM::DynDwmDefWindowProc(Handle(), Message.Msg, Message.WParam,
                                                     Message.LParam, result) != 0;
    // Composition gets the first look at the message, and what it has handled is not passed on to
    // HandleMessage. WM_ACTIVATE overrides this just below.
    CallDefault = !handled;
    if (Message.Msg == WM_ACTIVATE) {
        // The margins are worked out at each activation because the top depends on the window
        // state. CheckWindowStateChange relies on this: it sends WM_ACTIVATE to have the frame
        // extended again after the state changed.
        const AdvDWM::MARGINS margins{1, 1, GlassFrameTop(WindowState()), 1};
        const bool extended = AdvDWM::DynDwmExtendFrameIntoClientArea(Handle(), margins) >= 0;
        // Once the frame is extended the message still runs through HandleMessage, whose result
        // then replaces the 0 set here. If extending fails, the handlers are skipped and 1 is
        // returned.
        CallDefault = extended;
        result = extended ? 0 : 1;
    }
    return result;
}

void TAdvToolBarForm::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCHITTEST:
            // The inherited answer comes first and stands for points inside the form; HitTest
            // replaces it near the edges.
            TForm::WndProc(Message);
            HitTest(Message);
            return;
        case WM_NCLBUTTONDOWN:
            if (isWin7_ && WindowState() == wsMaximized && (BorderIcons() & biSystemMenu) != 0 &&
                Message.WParam == WPARAM(HTCAPTION)) {
                // Mouse capture is let go before the move starts, since the system's move loop
                // takes the mouse for itself.
                MouseInput::SetCaptureControl(nullptr);
                SendMessage(this, WM_SYSCOMMAND, kDragMove, 0);
            }
            break;
        case WM_GETMINMAXINFO:
            // The inherited procedure fills the structure first, so the values set by
            // GetMinMaxInfo are the ones that last.
            TForm::WndProc(Message);
            GetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(Message.LParam));
            return;
        case WM_WINDOWPOSCHANGING:
            TForm::WndProc(Message);
            WindowPosChanging(*reinterpret_cast<const WINDOWPOS*>(Message.LParam));
            return;
        case WM_WINDOWPOSCHANGED:
        case WM_NCACTIVATE:
            TForm::WndProc(Message);
            UpdateSysShadow();
            return;
        case WM_ACTIVATE:
            TForm::WndProc(Message);
            // internalActivate_ marks the message CheckWindowStateChange sends to refresh the
            // frame; it is no real activation and must not raise the event.
            if (FormStyle() == fsMDIForm && Message.WParam != 0 && !internalActivate_) {
                Activated();
            }
            if (itones_) {
                UpdateSysShadow();
                Invalidate();
            }
            return;
        case WM_SIZE:
            Sized(Message);
            return;
        case WM_ERASEBKGND:
            EraseBackground(Message);
            return;
        default:
            break;
    }
    TForm::WndProc(Message);
}

// Later tests overwrite earlier ones, so the order matters: edges first, corners last. On an 800
// by 600 form from Vista on, the point (795, 590) is first HTRIGHT, then HTBOTTOM and ends as
// HTBOTTOMRIGHT, while (790, 300) stays HTRIGHT because 790 is above 788.
void TAdvToolBarForm::HitTest(TMessage& Message) {
    if (!subClassAsRibbon_ || HasState(csDesigning) || WindowState() != wsNormal) {
        return;
    }
    const TWMMouse mouse(Message);
    const TPoint p = ScreenToClient(TPoint(mouse.XPos(), mouse.YPos()));
    const int w = Width();
    const int h = Height();
    if (p.Y < 3) {
        Message.Result = HTTOP;
    }
    if (p.X < 3) {
        Message.Result = HTLEFT;
    }
    // Before Vista the classic frame lies inside the window's edge.
    const int edge = IsWindowsVistaOrLater() ? 12 : formBorderWidth_ + 13;
    if (p.X > w - edge) {
        Message.Result = HTRIGHT;
    }
    if (p.Y > h - edge) {
        Message.Result = HTBOTTOM;
    }
    if (p.X > w - kCornerSquare && p.Y > h - kCornerSquare) {
        Message.Result = HTBOTTOMRIGHT;
    }
    if (p.X < kCornerSquare && p.Y < kCornerSquare) {
        Message.Result = HTTOPLEFT;
    }
    if (p.X > w - kCornerSquare && p.Y < kCornerSquare) {
        Message.Result = HTTOPRIGHT;
    }
    if (p.X < kCornerSquare && p.Y > h - kCornerSquare) {
        Message.Result = HTBOTTOMLEFT;
    }
}

void TAdvToolBarForm::GetMinMaxInfo(MINMAXINFO& Info) {
    if (!subClassAsRibbon_ || HasState(csDesigning) || isAeroVista_ || !HandleAllocated()) {
        return;
    }
    MONITORINFO monitor;
    if (!GetMonitorInfo(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const bool vista = IsWindowsVistaOrLater();
    // Before Vista the maximized window hangs over the work area by 3 pixels on each side. A work
    // area of 1280 by 994 at the monitor's corner gives position (-3, -3) and size 1286 by 1000.
    const int b = vista ? 0 : 3;
    const TMonitor* const own = Screen->MonitorFromWindow(Handle(), mdNearest);
    const TRect work = own != nullptr ? own->WorkareaRect() : TRect(monitor.rcWork);
    const bool maximized = WindowState() == wsMaximized;
    // Windows XP sizes a maximized window on a secondary monitor by its own rules.
    const bool secondaryBeforeVista =
        (monitor.dwFlags & MONITORINFOF_PRIMARY) == 0 && maximized && !vista;
    bool keepWidth = false;
    // The proposed width is left alone in this case. maxX_ records the width wanted, and Sized
    // narrows the window to it afterwards.
    if (secondaryBeforeVista && work.Width() + 2 * b > Info.ptMaxSize.X) {
        maxX_ = work.Width();
        keepWidth = true;
    }
    // The position counts from the monitor's corner, not the desktop's: a work area starting at
    // 1980 on a monitor starting at 1920 gives 60.
    Info.ptMaxPosition =
        TPoint(work.Left - monitor.rcMonitor.Left - b, work.Top - monitor.rcMonitor.Top - b);
    if (!keepWidth) {
        Info.ptMaxSize.X = secondaryBeforeVista ? work.Width() : work.Width() + 2 * b;
    }
    Info.ptMaxSize.Y = work.Height() + 2 * b;
    if (maximized && !IsGlassMaximized()) {
        if (BorderStyle() == bsNone) {
            Info.ptMaxSize.Y -= 1;
        }
        // An auto-hiding task bar is revealed at the screen's edge: leave it a strip.
        if (IsTaskBarAutoHide()) {
            Info.ptMaxSize.Y -= 4;
            // Kept for Paint, which before Vista cuts a taller form back to this height.
            maxY_ = Info.ptMaxSize.Y;
        }
    }
}

void TAdvToolBarForm::WindowPosChanging(const WINDOWPOS& Pos) {
    // Plain moves and sizings end here; what follows concerns a change of window state.
    if ((Pos.flags & SWP_STATECHANGED) == 0) {
        return;
    }
    const bool vista = IsWindowsVistaOrLater();
    const bool glassMaximized = IsGlassMaximized();
    if (!isAeroVista_ && WindowState() != wsMaximized && !vista && !glassMaximized) {
        // Off the maximized state the stored width no longer applies, and with 0 Sized leaves the
        // form's width alone.
        maxX_ = 0;
    }
    if (!isAeroVista_ || !vista || !HandleAllocated()) {
        return;
    }
    if (WindowState() == wsMaximized && glassMaximized) {
        // Posted, so that it is handled after the position change in progress.
        PostMessage(this, WM_TBFUPDATECONTEXTMENU, 0, 0);
        return;
    }
    if (WindowState() == wsNormal && !glassMaximized) {
        // A restored window can be sized and moved but not restored again. Minimize and maximize
        // follow the form's border icons. Without a system menu there is nothing to set.
        if (const HMENU menu = GetSystemMenu(Handle(), false)) {
            const auto enabledIf = [](bool On) { return On ? MF_ENABLED : MF_DISABLED; };
            EnableMenuItem(menu, SC_RESTORE, MF_BYCOMMAND | MF_DISABLED);
            EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_ENABLED);
            EnableMenuItem(menu, SC_MOVE, MF_BYCOMMAND | MF_ENABLED);
            EnableMenuItem(menu, SC_MINIMIZE,
                           MF_BYCOMMAND | enabledIf((BorderIcons() & biMinimize) != 0));
            EnableMenuItem(menu, SC_MAXIMIZE,
                           MF_BYCOMMAND | enabledIf((BorderIcons() & biMaximize) != 0));
        }
    }
}

void TAdvToolBarForm::UpdateContextMenu() {
    // The system menu's items follow the window state; nothing is clicked for it.
    if (HandleAllocated()) {
        GetSystemMenu(Handle(), false);
    }
}

}  // namespace AdvToolBar
