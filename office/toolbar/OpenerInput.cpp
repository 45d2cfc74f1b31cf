/*
 * Filters the application's events so that a drop-down gets the keys while the window system's
 * focus stays on a form it was opened from. Events for other windows pass untouched. A focus
 * arrival is remembered in focusArrived_ until the window activation that follows it is swallowed.
 */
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
    // Focus is asked for only when it sits in another window that is no longer visible; a visible
    // one keeps it.
    if (focus != nullptr && focus != FormWindow->windowHandle() && !focus->isVisible()) {
        FormWindow->activateWindow();
    }
}

bool TOpenerInput::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type type = Event->type();
    const bool key =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (type == QEvent::FocusIn && Watched->isWindowType()) {
        // The window system moved its focus to a window: to the form, it is where the keys come
        // through, and the activation that follows leaves the drop-down active.
        const auto* const window = static_cast<QWindow*>(Watched);
        // Assigned rather than only set, so focus reaching an unrelated window clears an earlier
        // arrival.
        focusArrived_ = dropDown_.Visible() && dropDown_.Active() && window->isTopLevel() &&
                        OpenerWithWindow(QWidget::find(window->winId())) != nullptr;
        return false;
    }
    const bool focusBack = type == QEvent::WindowActivate && focusArrived_;
    if ((!key && !focusBack && type != QEvent::MouseButtonPress) || !Watched->isWidgetType() ||
        !dropDown_.Visible() || !dropDown_.HandleAllocated()) {
        return false;
    }
    TCustomForm* const opener = OpenerWithWindow(static_cast<QWidget*>(Watched)->window());
    if (opener == nullptr) {
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // The press itself still goes on to the form.
        opener->WindowActivated();
        return false;
    }
    if (!dropDown_.Active()) {
        return false;
    }
    if (focusBack) {
        // One arrival swallows one activation; a later one passes as usual.
        focusArrived_ = false;
        return true;
    }
    // Without a focused control that has a handle, the drop-down's own widget takes the key.
    TWinControl* const focused = dropDown_.ActiveControl();
    QWidget* const target =
        focused != nullptr && focused->HandleAllocated() ? focused->Widget() : dropDown_.Widget();
    // The sent event passes this filter again, but its window is the drop-down's and not an
    // opener's, so it is not redirected twice.
    QCoreApplication::sendEvent(target, Event);
    return true;
}
