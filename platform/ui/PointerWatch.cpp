#include "platform/ui/PointerWatch.h"

#include "platform/ui/ApplicationFilter.h"
#include "platform/ui/MouseInput.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>

namespace {

// Sees the mouse events of the top-level windows before the windows pass them on.
class PointerWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (!Watched->isWindowType()) {
            return false;
        }
        switch (Event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: {
                const QPoint global = static_cast<QMouseEvent*>(Event)->globalPosition().toPoint();
                MouseInput::SetCursorPos(TPoint(global.x(), global.y()));
                break;
            }
            case QEvent::Leave:
                // The window system says the pointer left the window, not where it went: it
                // is asked (the last move seen may lie far inside).
                if (Event->spontaneous()) {
                    const QPoint global = QCursor::pos();
                    MouseInput::SetCursorPos(TPoint(global.x(), global.y()));
                }
                break;
            default:
                break;
        }
        return false;
    }
};

QPointer<PointerWatcher> pointerWatcher;

}  // namespace

void WatchPointer() {
    InstallApplicationFilter(pointerWatcher);
}
