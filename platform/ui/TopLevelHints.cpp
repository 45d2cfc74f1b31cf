#include "platform/ui/TopLevelHints.h"

#include "platform/ui/ProgramXConnection.h"
#include "platform/ui/XTopLevelProperties.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {

// The types Qt writes WM_TRANSIENT_FOR for itself.
bool QtMarksOwner(Qt::WindowType Type) {
    switch (Type) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
        case Qt::SplashScreen:
        case Qt::ToolTip:
        case Qt::Drawer:
        case Qt::Popup:
            return true;
        default:
            return false;
    }
}

// A window that belongs to another, of a type Qt takes WM_TRANSIENT_FOR off as it maps it, is a
// dialog to Qt from its show until it is hidden: Qt writes the owner itself before the map, and
// the server need not be held for the owner to be there at the map (a hold would span the
// handlers Qt runs on the way, the leave of the control under the pointer for a modal form).
// What Qt writes from the type is written back as it was for the window's own type; its own type
// comes back once the window is withdrawn, where the window manager reads none of it.
class MarkedAsDialog final : public QObject {
public:
    // The mark goes with the window, or once it has been taken off.
    static void Mark(QWindow* Window) { new MarkedAsDialog(Window); }

    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override {
        if (Event->type() == QEvent::Hide) {
            window_->removeEventFilter(this);
            TakeOff();
            deleteLater();
        }
        return false;
    }

private:
    explicit MarkedAsDialog(QWindow* Window)
        : QObject(Window),
          window_(Window),
          flags_(Window->flags()),
          asDialog_((flags_ & ~Qt::WindowFlags(Qt::WindowType_Mask)) | Qt::Dialog) {
        const XFlagProperties own(window_, XFlagProperties::Which::All);
        window_->setFlags(asDialog_);
        own.WriteBack();
        window_->installEventFilter(this);
    }

    void TakeOff() const {
        // Left as it is when the program gave it other flags meanwhile.
        if (window_->flags() != asDialog_) {
            return;
        }
        const XFlagProperties edited(window_, XFlagProperties::Which::ProgramEdits);
        window_->setFlags(flags_);
        edited.WriteBack();
    }

    QWindow* const window_;
    const Qt::WindowFlags flags_;
    const Qt::WindowFlags asDialog_;
};

void WriteWhatQtLeavesOut(const QWidget* Window, Qt::WindowFlags Flags, bool Owned) {
    const Qt::WindowType type = Qt::WindowType(int(Flags & Qt::WindowType_Mask));
    WriteSkipTaskbar(Window, type == Qt::Tool && Owned);
    WriteTakesFocus(Window, !Flags.testFlag(Qt::WindowDoesNotAcceptFocus));
}

}  // namespace

void SetTopLevelFlags(QWidget* Window, Qt::WindowFlags Flags) {
    if (Window->windowFlags() == Flags) {
        return;
    }
    QWindow* const handle = Window->windowHandle();
    if (handle == nullptr || (Window->windowFlags() & Qt::Window) != (Flags & Qt::Window)) {
        // Not made yet (nothing is shown), or no longer a window of its own: Qt does it.
        Window->setWindowFlags(Flags);
        return;
    }
    Window->overrideWindowFlags(Flags);
    handle->setFlags(Flags);
}

void MakePassingWindow(QWidget* Window) {
    // With the hints Qt adds to a tooltip of its own: one it adds only as it makes the native
    // window counts as a change, for which it makes that window again at the first show, and
    // the widget's window id goes stale.
    Window->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint);
    Window->setAttribute(Qt::WA_ShowWithoutActivating);
}

void SetWindowKind(QWidget* Window, TWindowKind Kind) {
    // Qt reads the kind from the attribute once the native window exists.
    Window->winId();
    Window->setAttribute(Qt::WA_X11NetWmWindowTypeDropDownMenu, Kind == TWindowKind::DropDown);
}

void SetTransientOwner(QWidget* Window, QWidget* Owner) {
    QWindow* owner = nullptr;
    if (Owner != nullptr) {
        QWidget* const ownerWindow = Owner->window();
        ownerWindow->winId();
        owner = ownerWindow->windowHandle();
    }
    Window->winId();
    Window->windowHandle()->setTransientParent(owner);
    WriteWhatQtLeavesOut(Window, Window->windowFlags(), owner != nullptr);
    if (Window->isVisible()) {
        OwnerMapped(Window);
    }
}

void OwnerMapped(QWidget* Window) {
    const QWindow* const handle = Window->windowHandle();
    // The widget's type: Qt may take the window for a dialog while it is shown.
    if (handle == nullptr || QtMarksOwner(Window->windowType())) {
        return;
    }
    WriteTransientFor(handle, handle->transientParent());
}

void ShowTopLevel(QWidget* Window) {
    if (Window->isHidden()) {
        AwaitWithdrawal(Window);
    }
    QWindow* const handle = Window->windowHandle();
    if (Window->isHidden() && handle != nullptr && !QtMarksOwner(Window->windowType()) &&
        handle->transientParent() != nullptr && ProgramXConnection() != nullptr) {
        MarkedAsDialog::Mark(handle);
    }
    Window->setVisible(true);
}
