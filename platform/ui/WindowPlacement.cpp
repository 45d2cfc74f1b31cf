/*
 * Turns window calls on handles into operations on the control and its host. Handles are looked up
 * again on entry, so a stale one is refused before its control is used. SetWindowPos and
 * SetWindowRgn may be put off while the window paints: they answer true at once and run again from
 * the start afterwards. Window regions are kept in the host in widget coordinates and shifted on
 * the way in and out.
 */
#include "platform/ui/WindowPlacement.h"

#include "platform/graphics/GdiObjects.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowApi.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace {

// The control of a live window, or nullptr.
TWinControl* LiveControl(HWND Window) {
    return WindowHandles::ControlOf(Window);
}

// A window that holds changes during its paint gets Change after that paint; true when it was
// held.
bool HeldUntilPainted(HWND Window, const std::function<void()>& Change) {
    ControlHost* const host = WindowHandles::HostOf(Window);
    // Only a control that paints its frame first has its changes held; for the others the caller
    // goes on and applies the change during the paint.
    if (host == nullptr || !host->Painting() || !host->Control()->PaintsFrameFirst()) {
        return false;
    }
    host->AfterPaint(Change);
    return true;
}

}  // namespace

bool IsWindow(HWND Window) {
    return LiveControl(Window) != nullptr;
}

bool GetWindowRect(HWND Window, RECT* Rect) {
    const TWinControl* const control = LiveControl(Window);
    if (control == nullptr || Rect == nullptr) {
        return false;
    }
    if (control->StandsAlone()) {
        *Rect = control->BoundsRect();
    } else {
        // Left and Top count from the parent's client area: a child at (10, 20) in a parent whose
        // client area starts at (300, 200) on the screen gets origin (310, 220).
        const TPoint origin =
            control->Parent()->ClientToScreen(TPoint(control->Left(), control->Top()));
        *Rect = Bounds(origin.X, origin.Y, control->Width(), control->Height());
    }
    return true;
}

bool GetClientRect(HWND Window, RECT* Rect) {
    const TWinControl* const control = LiveControl(Window);
    if (control == nullptr || Rect == nullptr) {
        return false;
    }
    *Rect = TRect(0, 0, control->ClientWidth(), control->ClientHeight());
    return true;
}

HWND GetParent(HWND Window) {
    TWinControl* const control = LiveControl(Window);
    // Tested before StandsAlone, so a menu window answers its own link. The cast of a null control
    // gives null, which the next test catches.
    if (const auto* const menuWindow = dynamic_cast<const TMenuWindow*>(control)) {
        // A sub-menu's parent menu window, a drop-down's form, none for a popup menu.
        return IsWindow(menuWindow->ParentWindow()) ? menuWindow->ParentWindow() : nullptr;
    }
    if (control == nullptr || control->StandsAlone()) {
        return nullptr;
    }
    return control->Parent()->Handle();
}

bool IsChild(HWND Parent, HWND Window) {
    // Starts at the parent, so a window is not its own child; a null Parent matches nothing.
    for (HWND above = GetParent(Window); above != nullptr; above = GetParent(above)) {
        if (above == Parent) {
            return true;
        }
    }
    return false;
}

bool SetWindowPos(HWND Window, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) {
    TWinControl* const control = LiveControl(Window);
    if (control == nullptr) {
        return false;
    }
    if (HeldUntilPainted(Window,
                         [=] { SetWindowPos(Window, InsertAfter, X, Y, Width, Height, Flags); })) {
        return true;
    }
    // One SetBounds covers both changes, with the current values for the part held fixed:
    // SWP_NOSIZE with (5, 8) on a 100 by 50 control sets (5, 8, 100, 50).
    if ((Flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
        const bool move = (Flags & SWP_NOMOVE) == 0;
        const bool size = (Flags & SWP_NOSIZE) == 0;
        control->SetBounds(move ? X : control->Left(), move ? Y : control->Top(),
                           size ? Width : control->Width(), size ? Height : control->Height());
    }
    // Another window's handle as InsertAfter leaves the order unchanged.
    if ((Flags & SWP_NOZORDER) == 0 && (InsertAfter == HWND_TOP || InsertAfter == HWND_BOTTOM)) {
        InsertAfter == HWND_TOP ? control->BringToFront() : control->SendToBack();
    }
    // Hiding wins when both flags are given.
    if ((Flags & SWP_HIDEWINDOW) != 0) {
        ShowWindow(Window, SW_HIDE);
    } else if ((Flags & SWP_SHOWWINDOW) != 0) {
        ShowWindow(Window, (Flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNOACTIVATE : SW_SHOW);
    }
    // The handle is tested again because the steps above can run code that ends the window.
    if ((Flags & SWP_NOREDRAW) == 0 && IsWindow(Window)) {
        WindowHandles::HostOf(Window)->Invalidate(QRegion(control->Widget()->rect()));
    }
    return true;
}

bool MoveWindow(HWND Window, int X, int Y, int Width, int Height, bool Repaint) {
    return SetWindowPos(Window, HWND_TOP, X, Y, Width, Height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (Repaint ? 0 : SWP_NOREDRAW));
}

bool SetWindowRgn(HWND Window, HRGN Region, bool Redraw) {
    auto* const region = dynamic_cast<GdiRegion*>(Region);
    TWinControl* const control = LiveControl(Window);
    // A refusal here comes before ownership is taken, so the caller still owns the region.
    if (control == nullptr || (Region != nullptr && region == nullptr)) {
        return false;
    }
    // The region is the system's once the call succeeds.
    auto owned = std::make_shared<GdiHandle>(Region);
    // std::function needs a copyable callable, so the copies share one owner. Release hands the
    // region to the second call, which owns it only on success; otherwise it is freed here.
    const auto later = [=] {
        const HRGN region = owned->Release();
        if (!SetWindowRgn(Window, region, Redraw)) {
            DeleteObject(region);
        }
    };
    if (HeldUntilPainted(Window, later)) {
        return true;
    }
    QWidget* const widget = control->Widget();
    ControlHost* const host = WindowHandles::HostOf(Window);
    if (region != nullptr) {
        const TPoint origin = control->WidgetOrigin();
        host->SetWindowRegion(region->region.translated(-origin.X, -origin.Y));
    } else {
        host->SetWindowRegion(std::nullopt);
    }
    if (Redraw) {
        host->Invalidate(QRegion(widget->rect()));
    }
    return true;
}

int GetWindowRgn(HWND Window, HRGN Region) {
    TWinControl* const control = LiveControl(Window);
    auto* const region = dynamic_cast<GdiRegion*>(Region);
    if (control == nullptr || region == nullptr) {
        return ERROR;
    }
    const std::optional<QRegion>& shape = WindowHandles::HostOf(Window)->WindowRegion();
    // No region answers ERROR and leaves the caller's untouched, while a set but empty one answers
    // NULLREGION.
    if (!shape.has_value()) {
        return ERROR;
    }
    const TPoint origin = control->WidgetOrigin();
    region->region =
        shape->translated(origin.X, origin.Y) & QRegion(0, 0, control->Width(), control->Height());
    const int rects = region->region.rectCount();
    return rects == 0 ? NULLREGION : rects == 1 ? SIMPLEREGION : COMPLEXREGION;
}
