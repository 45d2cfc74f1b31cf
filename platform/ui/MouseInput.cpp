#include "platform/ui/MouseInput.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/WinControl.h"

#include <QtWidgets/QApplication>

#include <utility>

namespace {

TControl* captureControl = nullptr;
TControl* mouseControl = nullptr;
TPoint cursorPos;

// Whether a control that holds no capture, or the one that does, is to be told.
bool MayNotify(TControl* Control) {
    return Control != nullptr && (captureControl == nullptr || captureControl == Control);
}

}  // namespace

namespace MouseInput {

TControl* CaptureControl() {
    return captureControl;
}

namespace {

// The window that holds the capture for Control: its own, or its parent's for a windowless
// control; 0 when that window does not exist.
LPARAM CaptureWindowOf(TControl* Control) {
    if (Control == nullptr) {
        return 0;
    }
    auto* window = dynamic_cast<TWinControl*>(Control);
    if (window == nullptr) {
        window = Control->Parent();
    }
    return window != nullptr && window->HandleAllocated() ? LPARAM(window->Handle()) : 0;
}

void ChangeCapture(TControl* Control, LPARAM NewHolder) {
    TControl* const old = std::exchange(captureControl, Control);
    if (old != nullptr && old != Control) {
        old->Perform(WM_CAPTURECHANGED, 0, NewHolder);
    }
}

}  // namespace

void SetCaptureControl(TControl* Control) {
    ChangeCapture(Control, CaptureWindowOf(Control));
}

void CaptureTakenBy(QWidget* Window) {
    ChangeCapture(nullptr, LPARAM(Window));
}

TControl* MouseControl() {
    return mouseControl;
}

void SetMouseControl(TControl* Control) {
    if (Control == mouseControl) {
        return;
    }
    TControl* const old = mouseControl;
    mouseControl = Control;
    if (MayNotify(old)) {
        old->Perform(CM_MOUSELEAVE);
    }
    // A leave handler may have moved on already; enter only the control still current.
    if (mouseControl == Control && MayNotify(Control)) {
        Control->Perform(CM_MOUSEENTER);
    }
    HintManager::MouseControlChanged(mouseControl);
}

void HostLeft(TWinControl* Host) {
    if (mouseControl != nullptr && Host->ContainsControl(mouseControl)) {
        SetMouseControl(nullptr);
    }
}

TPoint CursorPos() {
    return cursorPos;
}

void SetCursorPos(TPoint Pos) {
    cursorPos = Pos;
}

TControl* FindControlAtScreen(TPoint ScreenPos, bool AllowDisabled) {
    const QPoint global(ScreenPos.X, ScreenPos.Y);
    QWidget* const window = QApplication::topLevelAt(global);
    if (window == nullptr) {
        return nullptr;
    }
    QWidget* widget = window->childAt(window->mapFromGlobal(global));
    if (widget == nullptr) {
        widget = window;
    }
    // The nearest widget that belongs to a control, skipping disabled ones if asked.
    TWinControl* windowed = nullptr;
    for (; widget != nullptr; widget = widget->parentWidget()) {
        ControlHost* const host = ControlHost::FromWidget(widget);
        if (host != nullptr && host->Control() != nullptr &&
            (AllowDisabled || host->Control()->Enabled())) {
            windowed = host->Control();
            break;
        }
    }
    if (windowed == nullptr) {
        return nullptr;
    }
    TControl* const windowless =
        windowed->ControlAtPos(windowed->ScreenToClient(ScreenPos), AllowDisabled);
    return windowless != nullptr ? windowless : windowed;
}

void ControlDestroyed(TControl* Control) {
    if (captureControl == Control) {
        captureControl = nullptr;
    }
    if (mouseControl == Control) {
        mouseControl = nullptr;
        HintManager::MouseControlChanged(nullptr);
    }
}

}  // namespace MouseInput
