#include "platform/ui/PopupWindow.h"

#include "platform/graphics/GdiObjects.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// Turns the popup's Qt window events into the platform's messages, and runs the corner drag
// its hit test asks for.
class PopupEvents : public QObject {
public:
    PopupEvents(TWinControl* Window, QWidget* Widget) : QObject(Widget), window_(Window) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
            case QEvent::WindowActivate:
                window_->Perform(WM_ACTIVATE, WA_ACTIVE);
                return false;
            case QEvent::WindowDeactivate:
                window_->Perform(WM_ACTIVATE, WA_INACTIVE);
                return false;
            case QEvent::MouseButtonPress:
                return Press(static_cast<QMouseEvent*>(Event));
            case QEvent::MouseMove:
                return Drag(static_cast<QMouseEvent*>(Event));
            case QEvent::MouseButtonRelease:
                if (!resizing_)
                    return false;
                resizing_ = false;
                return true;
            default:
                return QObject::eventFilter(Watched, Event);
        }
    }

private:
    bool Press(const QMouseEvent* Event) {
        if (Event->button() != Qt::LeftButton)
            return false;
        const QPoint at = Event->globalPosition().toPoint();
        if (window_->Perform(WM_NCHITTEST, 0, MakeMousePos(at.x(), at.y())) != HTBOTTOMRIGHT)
            return false;
        resizing_ = true;
        pressedAt_ = at;
        pressedSize_ = QSize(window_->Width(), window_->Height());
        return true;
    }
    bool Drag(const QMouseEvent* Event) {
        if (!resizing_)
            return false;
        const QPoint delta = Event->globalPosition().toPoint() - pressedAt_;
        window_->SetBounds(window_->Left(), window_->Top(),
                           std::max(1, pressedSize_.width() + delta.x()),
                           std::max(1, pressedSize_.height() + delta.y()));
        return true;
    }

    TWinControl* window_;
    bool resizing_ = false;
    QPoint pressedAt_;
    QSize pressedSize_;
};

}  // namespace

void MakeTopMostPopup(TWinControl* Window) {
    QWidget* const widget = Window->Handle();
    const bool visible = widget->isVisible();
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
    widget->installEventFilter(new PopupEvents(Window, widget));
    if (visible)
        widget->show();
}

bool IsTopMostWindow(HWND Window) {
    return Window != nullptr && Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

HWND GetActiveWindow() {
    return QApplication::activeWindow();
}

bool SetWindowRgn(HWND Window, HRGN Region, bool Redraw) {
    auto* const region = dynamic_cast<GdiRegion*>(Region);
    if (Window == nullptr || (Region != nullptr && region == nullptr))
        return false;
    if (region != nullptr) {
        Window->setMask(region->region);
        DeleteObject(Region);
    } else {
        Window->clearMask();
    }
    if (Redraw)
        Window->update();
    return true;
}
