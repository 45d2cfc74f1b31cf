/*
 * Turns a control's top-level widget into a borderless window above the others and passes its
 * activation changes to the control as WM_ACTIVATE. MakeTopMostPopup sets the window flags and
 * installs the event filter that sends those messages. The two queries translate between window
 * handles and Qt's widgets.
 */
#include "platform/ui/PopupWindow.h"

#include "platform/graphics/GdiObjects.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// Turns the popup's Qt activation changes into WM_ACTIVATE. (Its corner drag is the
// platform's non-client hit test on a press, as for every window.)
class PopupEvents : public QObject {
public:
    // The widget is the filter's parent and deletes it; window_ is not owned and must stay valid
    // while the widget can still be activated or deactivated.
    PopupEvents(TWinControl* Window, QWidget* Widget) : QObject(Widget), window_(Window) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
            case QEvent::WindowActivate:
                window_->Perform(WM_ACTIVATE, WA_ACTIVE);
                // False lets Qt handle the activation too.
                return false;
            case QEvent::WindowDeactivate:
                window_->Perform(WM_ACTIVATE, WA_INACTIVE);
                return false;
            default:
                return QObject::eventFilter(Watched, Event);
        }
    }

private:
    TWinControl* window_;
};

}  // namespace

void MakeTopMostPopup(TWinControl* Window, QWidget* Widget) {
    Widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
    Widget->installEventFilter(new PopupEvents(Window, Widget));
}

bool IsTopMostWindow(HWND Window) {
    const QWidget* const widget = WindowHandles::WidgetOf(Window);
    return widget != nullptr && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

HWND GetActiveWindow() {
    return WindowHandles::HandleOfWidget(QApplication::activeWindow());
}
