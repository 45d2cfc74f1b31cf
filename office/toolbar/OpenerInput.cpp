#include "office/toolbar/OpenerInput.h"

#include "platform/ui/Forms.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

TOpenerInput::TOpenerInput(TCustomForm& DropDown) : dropDown_(DropDown) {
    QCoreApplication::instance()->installEventFilter(this);
}

TCustomForm* TOpenerInput::OpenerWithWindow(const QWidget* Window) const {
    for (TCustomForm* opener = dropDown_.OpenerForm(); opener != nullptr;
         opener = opener->OpenerForm()) {
        if (opener->HandleAllocated() && opener->Widget() == Window) {
            return opener;
        }
    }
    return nullptr;
}

void TOpenerInput::AskFocusBack(QWidget* FormWindow) {
    const QWindow* const focus = QGuiApplication::focusWindow();
    if (focus != nullptr && focus != FormWindow->windowHandle() && !focus->isVisible()) {
        focusAsked_ = true;
        FormWindow->activateWindow();
    }
}

bool TOpenerInput::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type type = Event->type();
    const bool key =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    const bool focusBack = type == QEvent::WindowActivate && focusAsked_;
    if ((!key && !focusBack && type != QEvent::MouseButtonPress) || !Watched->isWidgetType() ||
        !dropDown_.Visible() || !dropDown_.HandleAllocated()) {
        return false;
    }
    TCustomForm* const opener = OpenerWithWindow(static_cast<QWidget*>(Watched)->window());
    if (opener == nullptr) {
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        opener->WindowActivated();
        return false;
    }
    if (!dropDown_.Active()) {
        return false;
    }
    if (focusBack) {
        // The focus the drop-down asked back for the form: the drop-down stays the active form.
        focusAsked_ = false;
        return true;
    }
    TWinControl* const focused = dropDown_.ActiveControl();
    QWidget* const target =
        focused != nullptr && focused->HandleAllocated() ? focused->Widget() : dropDown_.Widget();
    QCoreApplication::sendEvent(target, Event);
    return true;
}
