#include "platform/ui/TopLevelHints.h"

#include "platform/ui/XTopLevelProperties.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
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

// Holds the X server from the moment Qt maps the window (its show event comes just before) until
// it goes, so that what the program writes right after the map reaches the server first.
class HeldFromTheMap final : public QObject {
public:
    explicit HeldFromTheMap(QWindow* Window) : window_(Window) { Window->installEventFilter(this); }
    HeldFromTheMap(const HeldFromTheMap&) = delete;
    HeldFromTheMap& operator=(const HeldFromTheMap&) = delete;
    ~HeldFromTheMap() override {
        if (window_ != nullptr) {
            window_->removeEventFilter(this);
        }
    }

    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override {
        if (Event->type() == QEvent::Show) {
            hold_.Take();
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
    XServerHold hold_;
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
    if (handle == nullptr || QtMarksOwner(handle->type())) {
        return;
    }
    WriteTransientFor(handle, handle->transientParent());
}

void ShowTopLevel(QWidget* Window) {
    QWindow* const handle = Window->windowHandle();
    if (!Window->isHidden() || handle == nullptr || QtMarksOwner(handle->type()) ||
        handle->transientParent() == nullptr) {
        Window->setVisible(true);
        return;
    }
    const HeldFromTheMap held(handle);
    Window->setVisible(true);
    WriteTransientFor(handle, handle->transientParent());
}
