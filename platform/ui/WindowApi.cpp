/*
 * Carries out Win32-style window calls with Qt widgets and the program's own forms and controls.
 * Calls that act on a given handle first look it up in WindowHandles, and one that names no window
 * ends them with false or 0. ShowWindow then works through the form if there is one, else through
 * the control or the bare widget. Mouse input is posted to Qt's event queue rather than delivered
 * at once, and the held buttons are remembered between calls.
 */
#include "platform/ui/WindowApi.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Screen.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <atomic>

namespace {

// The class style word, kept on the window's widget.
constexpr const char* kClassStyleProperty = "qvClassStyle";

// The buttons that queued input holds down.
Qt::MouseButtons queuedButtons;

void QueueMouse(QEvent::Type Type, Qt::MouseButton Button) {
    const TPoint cursor = MouseInput::CursorPos();
    const QPoint global(cursor.X, cursor.Y);
    QWidget* const window = QApplication::topLevelAt(global);
    if (window == nullptr) {
        return;  // input outside the program's windows goes to others
    }
    // Updated before the event is built, since Qt expects a press to list its own button among
    // those held and a release to leave it out.
    queuedButtons.setFlag(Button, Type == QEvent::MouseButtonPress);
    const QPointF local(window->mapFromGlobal(global));
    QWindow* const handle = window->windowHandle();
    // Through the QWindow, Qt's own dispatch picks the child widget under the point; an event
    // posted to the widget goes to the top-level widget itself.
    QObject* const receiver = handle != nullptr ? static_cast<QObject*>(handle) : window;
    QCoreApplication::postEvent(receiver, new QMouseEvent(Type, local, QPointF(global), Button,
                                                          queuedButtons, Qt::NoModifier));
}

}  // namespace

HWND GetFocus() {
    TCustomForm* const form = Screen->ActiveForm();
    if (form == nullptr) {
        return nullptr;
    }
    TWinControl* const focused = form->FocusedControl();
    return focused != nullptr && focused->HandleAllocated() ? focused->Handle() : nullptr;
}

HWND WindowFromPoint(POINT Point) {
    TControl* const control = MouseInput::FindControlAtScreen(Point, true);
    if (control == nullptr) {
        return nullptr;
    }
    auto* windowed = dynamic_cast<TWinControl*>(control);
    // A control without a window of its own is drawn on its parent's, so the parent's window is
    // the answer.
    if (windowed == nullptr) {
        windowed = control->Parent();
    }
    return windowed != nullptr ? windowed->Handle() : nullptr;
}

DWORD GetCurrentThreadId() {
    static std::atomic<DWORD> next{1};
    // Drawn once per thread, at its first call: the first thread to ask gets 1, the next 2. The
    // atomic counter keeps two threads asking at once from getting the same number.
    thread_local const DWORD id = next++;
    return id;
}

bool EnumThreadWindows(DWORD ThreadId, WNDENUMPROC Proc, LPARAM Data) {
    // Nothing to enumerate counts as a finished enumeration, hence true; false is kept for a Proc
    // that stopped it.
    if (Proc == nullptr || ThreadId != GetCurrentThreadId() || !MessageQueue::InMainThread()) {
        return true;
    }
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        const HWND handle = WindowHandles::HandleOfWidget(window);
        if (handle != nullptr && !Proc(handle, Data)) {
            return false;
        }
    }
    return true;
}

bool ShowWindow(HWND Window, int Command) {
    QWidget* const widget = WindowHandles::WidgetOf(Window);
    if (widget == nullptr) {
        return false;
    }
    const bool wasVisible = widget->isVisible();
    TWinControl* const control = WindowHandles::ControlOf(Window);
    auto* const form = dynamic_cast<TCustomForm*>(control);
    if (form != nullptr) {
        switch (Command) {
            case SW_HIDE:
                form->Hide();
                break;
            case SW_SHOWNOACTIVATE:
                form->ShowNoActivate();
                break;
            case SW_MINIMIZE:
            case SW_MAXIMIZE:
            case SW_RESTORE:
                // Set before Show, so that a hidden form is not first shown in its old state.
                form->SetWindowState(Command == SW_MINIMIZE   ? wsMinimized
                                     : Command == SW_MAXIMIZE ? wsMaximized
                                                              : wsNormal);
                form->Show();
                break;
            default:
                form->Show();
                break;
        }
        return wasVisible;
    }
    switch (Command) {
        case SW_HIDE:
            control != nullptr ? control->Hide() : widget->hide();
            break;
        case SW_MINIMIZE:
            widget->showMinimized();
            break;
        case SW_MAXIMIZE:
            widget->showMaximized();
            break;
        case SW_RESTORE:
            widget->showNormal();
            break;
        default:
            control != nullptr ? control->Show() : widget->show();
            break;
    }
    return wasVisible;
}

ULONG_PTR GetClassLongPtr(HWND Window, int Index) {
    const QWidget* const widget = WindowHandles::WidgetOf(Window);
    // Only the style word is stored, so GCL_HICON, for one, reads 0. A style never set reads 0
    // too, as a missing property converts to 0.
    if (widget == nullptr || Index != GCL_STYLE) {
        return 0;
    }
    return widget->property(kClassStyleProperty).value<ULONG_PTR>();
}

ULONG_PTR SetClassLongPtr(HWND Window, int Index, ULONG_PTR Value) {
    QWidget* const widget = WindowHandles::WidgetOf(Window);
    if (widget == nullptr || Index != GCL_STYLE) {
        return 0;
    }
    const ULONG_PTR before = GetClassLongPtr(Window, Index);
    widget->setProperty(kClassStyleProperty, QVariant::fromValue(Value));
    return before;
}

void mouse_event(DWORD Flags, DWORD, DWORD, DWORD, ULONG_PTR) {
    // Two separate tests, not alternatives: flags 0x0006 queue a press and then its release, a
    // whole click.
    if ((Flags & MOUSEEVENTF_LEFTDOWN) != 0) {
        QueueMouse(QEvent::MouseButtonPress, Qt::LeftButton);
    }
    if ((Flags & MOUSEEVENTF_LEFTUP) != 0) {
        QueueMouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    }
}
