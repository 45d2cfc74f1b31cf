#include "platform/ui/TopLevelHints.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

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
}
