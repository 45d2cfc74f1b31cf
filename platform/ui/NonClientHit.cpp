#include "platform/ui/NonClientHit.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

// The drag that sizes a top-level window from its bottom-right corner.
struct SizingDrag {
    QPointer<QWidget> widget;  // the sized window's, so a window freed mid-drag ends it
    TWinControl* window = nullptr;
    TPoint pressedAt;
    int pressedWidth = 0;
    int pressedHeight = 0;
};

SizingDrag sizing;

bool IsPress(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN ||
           Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
}

// The nearest window control of the widget or of a widget above it.
TWinControl* ControlOfWidget(QWidget* Widget) {
    for (; Widget != nullptr; Widget = Widget->parentWidget()) {
        const ControlHost* const host = ControlHost::FromWidget(Widget);
        if (host != nullptr && host->Control() != nullptr) {
            return host->Control();
        }
    }
    return nullptr;
}

// The window under Window at Screen: the deepest window of a visible sibling stacked below it
// that holds the point, else its parent; nullptr for a top-level window.
TWinControl* WindowBeneath(TWinControl* Window, TPoint Screen) {
    QWidget* const widget = Window->Handle();
    QWidget* const parent = widget->isWindow() ? nullptr : widget->parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    const QPoint global(Screen.X, Screen.Y);
    const QObjectList& siblings = parent->children();  // bottom of the stack first
    for (qsizetype i = siblings.indexOf(widget) - 1; i >= 0; --i) {
        auto* const sibling = qobject_cast<QWidget*>(siblings[i]);
        if (sibling == nullptr || sibling->isWindow() || !sibling->isVisible() ||
            !sibling->rect().contains(sibling->mapFromGlobal(global))) {
            continue;
        }
        QWidget* const deepest = sibling->childAt(sibling->mapFromGlobal(global));
        return ControlOfWidget(deepest != nullptr ? deepest : sibling);
    }
    return ControlOfWidget(parent);
}

TWinControl* TopLevelOf(TWinControl* Window) {
    while (Window->Parent() != nullptr) {
        Window = Window->Parent();
    }
    return Window;
}

void BeginSizing(TWinControl* Window, TPoint Screen) {
    TWinControl* const top = TopLevelOf(Window);
    sizing.widget = top->Handle();
    sizing.window = top;
    sizing.pressedAt = Screen;
    sizing.pressedWidth = top->Width();
    sizing.pressedHeight = top->Height();
}

}  // namespace

namespace NonClientHit {

TWinControl* RoutePress(TWinControl* Window, UINT Msg, TPoint Screen) {
    if (!IsPress(Msg)) {
        return Window;
    }
    const LPARAM pos = MakeMousePos(Screen.X, Screen.Y);
    TWinControl* asked = Window;
    for (;;) {
        const LRESULT area = asked->Perform(WM_NCHITTEST, 0, pos);
        if (area == HTBOTTOMRIGHT) {
            if (Msg == WM_LBUTTONDOWN) {
                BeginSizing(asked, Screen);
            }
            return nullptr;
        }
        if (area != HTTRANSPARENT) {
            return asked;
        }
        TWinControl* const beneath = WindowBeneath(asked, Screen);
        // Nothing of ours lies under a transparent top-level window: it keeps the press.
        if (beneath == nullptr) {
            return asked;
        }
        asked = beneath;
    }
}

bool HandleSizing(UINT Msg, TPoint Screen) {
    if (sizing.window == nullptr) {
        return false;
    }
    if (sizing.widget.isNull() || Msg == WM_LBUTTONUP) {
        sizing = SizingDrag();
        return true;
    }
    if (Msg == WM_MOUSEMOVE) {
        TWinControl* const window = sizing.window;
        window->SetBounds(window->Left(), window->Top(),
                          std::max(1, sizing.pressedWidth + Screen.X - sizing.pressedAt.X),
                          std::max(1, sizing.pressedHeight + Screen.Y - sizing.pressedAt.Y));
    }
    return true;
}

}  // namespace NonClientHit
