#include "platform/ui/NonClientHit.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ServerFocus.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowManagerMove.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The drag that sizes a top-level window from an edge or corner, or moves it (HTCAPTION).
struct SizingDrag {
    QPointer<QWidget> widget;  // the dragged window's, so a window freed mid-drag ends it
    TWinControl* window = nullptr;
    LRESULT hitCode = HTNOWHERE;
    TPoint pressedAt;
    TRect pressedBounds;
    // A move starts once the pointer passed the drag threshold: a click only activates.
    bool moving = false;
    // The window manager moves the window once the pointer passed the threshold, and from the
    // moment it was asked the program leaves the window's place to it.
    bool windowManagerMoves = false;
    bool handedOver = false;
};

SizingDrag sizing;
NonClientHit::TDragStartHook dragStartHook;

// The sides a hit code drags; none of them for a move.
struct DraggedSides {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

bool SidesOf(LRESULT HitCode, DraggedSides& Sides) {
    switch (HitCode) {
        case HTLEFT:
            Sides.left = true;
            return true;
        case HTRIGHT:
            Sides.right = true;
            return true;
        case HTTOP:
            Sides.top = true;
            return true;
        case HTTOPLEFT:
            Sides.top = Sides.left = true;
            return true;
        case HTTOPRIGHT:
            Sides.top = Sides.right = true;
            return true;
        case HTBOTTOM:
            Sides.bottom = true;
            return true;
        case HTBOTTOMLEFT:
            Sides.bottom = Sides.left = true;
            return true;
        case HTBOTTOMRIGHT:
            Sides.bottom = Sides.right = true;
            return true;
        case HTCAPTION:
            return true;
        default:
            return false;
    }
}

bool StartsDrag(LRESULT HitCode) {
    DraggedSides sides;
    return SidesOf(HitCode, sides);
}

// The bounds the drag gives for the cursor moved by (Dx, Dy) since the press.
TRect DraggedBounds(const SizingDrag& Drag, int Dx, int Dy) {
    const TRect& from = Drag.pressedBounds;
    DraggedSides sides;
    SidesOf(Drag.hitCode, sides);
    if (Drag.hitCode == HTCAPTION) {
        return Bounds(from.Left + Dx, from.Top + Dy, from.Width(), from.Height());
    }
    const int width = from.Width() + (sides.right ? Dx : sides.left ? -Dx : 0);
    const int height = from.Height() + (sides.bottom ? Dy : sides.top ? -Dy : 0);
    TPoint size = Drag.window->ConstrainedSize(std::max(1, width), std::max(1, height));
    size = TPoint(std::max(1, size.X), std::max(1, size.Y));
    // The sides not dragged stay where they were.
    const int left = sides.left ? from.Right - size.X : from.Left;
    const int top = sides.top ? from.Bottom - size.Y : from.Top;
    return Bounds(left, top, size.X, size.Y);
}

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
    QWidget* const widget = Window->Widget();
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

// The window a drag on its frame moves: the top-level one, or an MDI child inside its frame.
TWinControl* TopLevelOf(TWinControl* Window) {
    const auto movesItself = [](const TWinControl* Candidate) {
        const auto* const form = dynamic_cast<const TCustomForm*>(Candidate);
        return form != nullptr && form->FormStyle() == fsMDIChild;
    };
    while (!Window->StandsAlone() && !movesItself(Window)) {
        Window = Window->Parent();
    }
    return Window;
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
        if (StartsDrag(area)) {
            if (Msg == WM_LBUTTONDOWN) {
                BeginDrag(asked, area, Screen);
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

bool BeginDrag(TWinControl* Window, LRESULT HitCode, TPoint Screen) {
    if (!StartsDrag(HitCode)) {
        return false;
    }
    TWinControl* const top = TopLevelOf(Window);
    sizing.widget = top->Widget();
    sizing.window = top;
    sizing.hitCode = HitCode;
    sizing.pressedAt = Screen;
    sizing.pressedBounds = top->BoundsRect();
    if (dragStartHook) {
        dragStartHook(top, HitCode);
    }
    return true;
}

void BeginWindowManagerMove(TWinControl* Window, TPoint Screen) {
    BeginDrag(Window, HTCAPTION, Screen);
    sizing.windowManagerMoves = true;
}

// Whether the pointer moved past the drag threshold since the press.
bool PastDragThreshold(const SizingDrag& Drag, TPoint Screen) {
    return std::abs(Screen.X - Drag.pressedAt.X) > GetSystemMetrics(SM_CXDRAG) ||
           std::abs(Screen.Y - Drag.pressedAt.Y) > GetSystemMetrics(SM_CYDRAG);
}

bool HandleSizing(UINT Msg, WPARAM Keys, TPoint Screen) {
    if (sizing.window == nullptr) {
        return false;
    }
    // A drag whose window is gone ends without taking the message: it belongs to whatever
    // window is under the cursor now.
    if (sizing.widget.isNull()) {
        sizing = SizingDrag();
        return false;
    }
    if (Msg == WM_LBUTTONUP) {
        if (sizing.handedOver) {
            // The window manager asked for the pointer after the release, which it never sees:
            // left alone it would move the window with the pointer until the next click.
            CancelWindowManagerMove(sizing.widget, Screen);
        }
        sizing = SizingDrag();
        return true;
    }
    if ((Msg == WM_MOUSEMOVE && (Keys & MK_LBUTTON) == 0) || (sizing.handedOver && IsPress(Msg))) {
        // The button is up, though the release never came here (the window manager took it
        // with the press that activated the window, or with the move it was asked for): the
        // drag is over, the move is a move, and a press is the next click.
        sizing = SizingDrag();
        return false;
    }
    if (Msg == WM_MOUSEMOVE && !sizing.handedOver) {
        const bool starts =
            !sizing.moving && (sizing.hitCode != HTCAPTION || PastDragThreshold(sizing, Screen));
        if (starts && LeftButtonDownOnTheServer() == false) {
            // The release went to the window manager, and the program still believes the
            // button held: the press was a click, and this move is a move.
            sizing = SizingDrag();
            return false;
        }
        sizing.moving = sizing.moving || starts;
        if (sizing.moving && std::exchange(sizing.windowManagerMoves, false)) {
            // With none to ask, the program moves the window itself.
            sizing.handedOver = StartWindowManagerMove(sizing.widget);
        }
        if (sizing.moving && !sizing.handedOver) {
            sizing.window->SetBoundsRect(DraggedBounds(sizing, Screen.X - sizing.pressedAt.X,
                                                       Screen.Y - sizing.pressedAt.Y));
        }
    }
    return true;
}

TDragStartHook SetDragStartHook(TDragStartHook Hook) {
    return std::exchange(dragStartHook, std::move(Hook));
}

}  // namespace NonClientHit
