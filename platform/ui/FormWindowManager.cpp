// TCustomForm and the window manager: what the window tells it (flags, kind, owner, fixed
// size), and what it does to the window (minimise, maximise, restore) or to the program (another
// program activated).
#include "platform/ui/ActivationAfterRestore.h"
#include "platform/ui/Application.h"
#include "platform/ui/ApplicationActivation.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OpenMenus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TopLevelHints.h"
#include "platform/ui/WindowBroadcast.h"
#include "platform/ui/WindowManagerResize.h"
#include "platform/ui/WindowPos.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <utility>
#include <vector>

namespace {

bool IsToolStyle(TFormBorderStyle Style) {
    return Style == bsToolWindow || Style == bsSizeToolWin;
}

// The top-level form a form in an MDI frame stands for.
TCustomForm* TopLevelFormOf(TCustomForm* Form) {
    while (Form != nullptr && Form->FormStyle() == fsMDIChild) {
        // Whoever owns the child, it stands in its frame's client window.
        Form = Form->Parent() != nullptr ? GetParentForm(Form->Parent()) : nullptr;
    }
    return Form;
}

}  // namespace

TCustomForm* TCustomForm::WindowOwner() const {
    if (formStyle_ == fsMDIChild) {
        return nullptr;
    }
    TCustomForm* owner = windowOwner_;
    if (owner == nullptr && Parent() != nullptr) {
        owner = GetParentForm(Parent());  // a popup: owned by its parent's form
    }
    if (owner == nullptr && HidesWithOpener()) {
        owner = OpenerForm();
    }
    if (owner == nullptr && (modal_ || borderStyle_ == bsDialog || IsToolStyle(borderStyle_))) {
        owner = dynamic_cast<TCustomForm*>(Owner());
        if (owner == nullptr || !owner->Visible()) {
            owner = Screen->ActiveForm();
        }
        if (owner == nullptr || owner == this || !owner->Visible()) {
            owner = Screen->LastActiveVisibleForm(this);
        }
        // Not a drop-down it was opened from: that one goes at once.
        while (owner != nullptr && owner->HidesWithOpener()) {
            owner = owner->OpenerForm();
        }
        if ((owner == nullptr || owner == this) && Application != nullptr) {
            owner = Application->MainForm();
        }
    }
    owner = TopLevelFormOf(owner);
    return owner != this ? owner : nullptr;
}

void TCustomForm::SetWindowOwner(TCustomForm* Value) {
    if (windowOwner_ == Value) {
        return;
    }
    if (windowOwner_ != nullptr) {
        windowOwner_->RemoveFreeNotification(this);
    }
    windowOwner_ = Value;
    if (Value != nullptr) {
        Value->FreeNotification(this);
    }
    if (HandleAllocated() && formStyle_ != fsMDIChild) {
        ApplyTopLevelHints(Widget());
    }
}

bool TCustomForm::KeptAboveOtherPrograms() const {
    if (formStyle_ != fsStayOnTop) {
        return false;
    }
    const TCustomForm* const owner = HidesWithOpener() ? WindowOwner() : nullptr;
    return owner == nullptr || owner->KeptAboveOtherPrograms();
}

bool TCustomForm::FixedSize() const {
    // A window without the window manager's frame sizes itself (or not) by its own frame.
    return !captionless_ &&
           (borderStyle_ == bsDialog || borderStyle_ == bsSingle || borderStyle_ == bsToolWindow);
}

Qt::WindowFlags TCustomForm::WindowFlags() const {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (borderStyle_ == bsDialog) {
        flags = Qt::Dialog | Qt::CustomizeWindowHint;
    } else if (IsToolStyle(borderStyle_) || (captionless_ && WindowOwner() != nullptr)) {
        // Tool windows, and frameless windows that belong to a form (popups, floating
        // toolbars), are the window manager's utility windows: no taskbar entry of their own.
        flags = Qt::Tool | Qt::CustomizeWindowHint;
    }
    if (KeptAboveOtherPrograms()) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    if (noActivate_) {
        flags |= Qt::WindowDoesNotAcceptFocus;
    }
    if (captionless_) {
        // No title and no buttons: Qt gives a window with any of their hints a frame again.
        return flags | Qt::FramelessWindowHint;
    }
    flags |= Qt::WindowTitleHint;
    if ((borderIcons_ & biSystemMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // A dialog and a tool window have the close button only.
        const bool onlyClose = borderStyle_ == bsDialog || IsToolStyle(borderStyle_);
        if ((borderIcons_ & biMinimize) != 0 && !onlyClose) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if ((borderIcons_ & biMaximize) != 0 && !onlyClose) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
        if ((borderIcons_ & biHelp) != 0) {
            flags |= Qt::WindowContextHelpButtonHint;
        }
    }
    return flags;
}

void TCustomForm::ApplyWindowFlags() {
    if (HandleAllocated() && formStyle_ != fsMDIChild) {
        ApplyTopLevelHints(Widget());
    }
}

void TCustomForm::ApplyTopLevelHints(QWidget* Window) {
    SetTopLevelFlags(Window, WindowFlags());
    SetWindowKind(Window, HidesWithOpener() ? TWindowKind::DropDown : TWindowKind::Plain);
    OfferUserResize(Window, !FixedSize());
    TCustomForm* const owner = WindowOwner();
    if (owner != nullptr && Window->isHidden() && Window->isMinimized()) {
        // The window manager minimised it with its owner: shown again, it is not minimised (a
        // window shown minimised would take its owner down again).
        Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized);
    }
    SetTransientOwner(Window,
                      owner != nullptr && owner->HandleAllocated() ? owner->Widget() : nullptr);
    ApplySizeHints(Window);
}

void TCustomForm::ApplySizeHints(QWidget* Window) {
    if (formStyle_ == fsMDIChild) {
        return;
    }
    if (FixedSize() && windowState_ != wsMaximized) {
        // Minimised too: the window manager brings it back at its one size.
        const TRect widget = WidgetRect();
        Window->setMinimumSize(widget.Width(), widget.Height());
        Window->setMaximumSize(widget.Width(), widget.Height());
    } else if (windowState_ != wsMaximized) {
        // Maximised, the largest size is the one WM_GETMINMAXINFO gave (Maximize).
        Window->setMinimumSize(0, 0);
        Window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TCustomForm::WindowBoundsChanged() {
    const bool holdsOneSize = HandleAllocated() && FixedSize() && windowState_ != wsMaximized;
    const bool resized =
        holdsOneSize && QSize(WidgetRect().Width(), WidgetRect().Height()) != Widget()->size();
    if (resized) {
        // The window's limits still hold its old size: they give way while the program gives it
        // a new one, or the new size would be cut back to the old. A move alone keeps them: each
        // write is a moment the window manager sees a window it may resize.
        Widget()->setMinimumSize(0, 0);
        Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    TWinControl::WindowBoundsChanged();
    if (resized) {
        ApplySizeHints(Widget());
    }
}

void TCustomForm::StateChanged() {
    WINDOWPOS pos = ProposedWindowPos(Left(), Top(), Width(), Height());
    pos.flags |= SWP_STATECHANGED;
    Perform(WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    Perform(WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
    if (windowState_ == wsMinimized && !HasState(csDestroying)) {
        // A menu or popup of a minimised form would stay on the screen and come back with it.
        OpenMenus::CloseHeldBy(this);
        HidePopupsOpenedHere();
    }
}

void TCustomForm::WindowStateChanged() {
    // A window that belongs to a form goes and comes with it: it has no state of its own.
    if (!HandleAllocated() || formStyle_ == fsMDIChild || WindowOwner() != nullptr) {
        return;
    }
    const Qt::WindowStates states = Widget()->windowState();
    const TWindowState now = states.testFlag(Qt::WindowMinimized)   ? wsMinimized
                             : states.testFlag(Qt::WindowMaximized) ? wsMaximized
                                                                    : wsNormal;
    if (now == windowState_) {
        return;  // the program's own change, or nothing of ours
    }
    const TWindowState before = std::exchange(windowState_, now);
    ApplySizeHints(Widget());
    StateChanged();
    if (before == wsMinimized && Application != nullptr) {
        // One window brought back is the program brought back; the window manager may activate
        // each window the program brings back with it, but the one the user brought back ends
        // in front and active.
        std::vector<QWidget*> broughtBack;
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* const form = Screen->Forms(i);
            if (form != this && form->Visible() && form->HandleAllocated() &&
                (form->WindowState() == wsMinimized || form->Widget()->isMinimized())) {
                broughtBack.push_back(form->Widget());
            }
        }
        Application->Restore();
        // Brought back alone, the form is where the window manager put it, active or not: a busy
        // program hears of the restore late, and by then the user may have gone on (Alt+Tab),
        // whom a request now would pull back.
        if (!broughtBack.empty()) {
            Widget()->raise();
            Widget()->activateWindow();
            ActivateOnceBroughtBack(Widget(), broughtBack);
        }
    }
}

void TCustomForm::ApplicationActivationChanged(bool Active) {
    if (!Active) {
        if (TCustomForm* const active = Screen->ActiveForm()) {
            active->Deactivate();
        }
    }
    SendToWindows(WM_ACTIVATEAPP, Active ? 1 : 0, false);
}

void TCustomForm::WatchProgramActivation() {
    static bool watching = false;
    // A headless platform has no other program to take the activation: a window it leaves
    // without the focus (a Qt menu closed) is no such loss.
    if (!watching && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        watching = WatchApplicationActivation(
            [](bool Active) { GuardedCall([Active] { ApplicationActivationChanged(Active); }); });
    }
}
