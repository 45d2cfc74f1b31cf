/*
 * Runs a nested loop for a mouse drag until the left button is released, the capture is lost or
 * the program terminates. Meanwhile an application-wide filter swallows mouse moves and left
 * releases, records the cursor position and hands moves to the caller in the control's client
 * coordinates. The filter only notes the release; the loop sees it after the current messages are
 * handled.
 */
#include "platform/ui/CaptureLoop.h"

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MouseInput.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {

// Takes the mouse moves and the left release from every window while the loop runs. A mouse
// event reaches the window first and then its widget; the first one seen is taken.
class CaptureFilter : public QObject {
public:
    CaptureFilter(TControl* Control, const CaptureLoop::TMoveHandler& OnMove)
        : control_(Control), onMove_(OnMove) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~CaptureFilter() override { QCoreApplication::instance()->removeEventFilter(this); }
    CaptureFilter(const CaptureFilter&) = delete;
    CaptureFilter& operator=(const CaptureFilter&) = delete;

    bool Released() const { return released_; }

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type type = Event->type();
        if ((type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) ||
            (!Watched->isWidgetType() && !Watched->isWindowType())) {
            return false;
        }
        const auto* const mouse = static_cast<QMouseEvent*>(Event);
        if (type == QEvent::MouseButtonRelease) {
            if (mouse->button() != Qt::LeftButton) {
                return false;  // other buttons are handled as usual
            }
            released_ = true;
            return true;
        }
        const QPoint global = mouse->globalPosition().toPoint();
        const TPoint screen(global.x(), global.y());
        // Recorded before the handler runs, and even when it is not called, so code asking for the
        // cursor gets this event's position.
        MouseInput::SetCursorPos(screen);
        // One round can deliver several events. Moves after the release or after the loss of the
        // capture are still swallowed, but no longer reported.
        if (MouseInput::CaptureControl() == control_ && !released_) {
            const TShiftState shift = ShiftStateFromQt(mouse->modifiers(), mouse->buttons());
            GuardedCall([&] { onMove_(shift, control_->ScreenToClient(screen)); }, control_);
        }
        return true;
    }

private:
    TControl* control_;
    // A reference, not a copy: the caller's handler must outlive the filter, as it does in Run.
    const CaptureLoop::TMoveHandler& onMove_;
    bool released_ = false;
};

}  // namespace

namespace CaptureLoop {

// Control must hold the capture beforehand, or the first round returns CaptureLost.
TEnd Run(TControl* Control, const TMoveHandler& OnMove) {
    const CaptureFilter filter(Control, OnMove);
    for (;;) {
        // Tested before the capture, so a release that came together with a loss of the capture
        // counts as Released.
        if (filter.Released()) {
            return TEnd::Released;
        }
        if (MouseInput::CaptureControl() != Control) {
            return TEnd::CaptureLost;
        }
        if (Application != nullptr && Application->Terminated()) {
            return TEnd::Terminated;
        }
        if (Application != nullptr) {
            // Both branches can wait for an event, so the loop does not spin while the mouse
            // rests.
            Application->HandleMessage();
        } else {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
}

}  // namespace CaptureLoop
