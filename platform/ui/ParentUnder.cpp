#include "platform/ui/ParentUnder.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WinControl.h"

void PaintParentUnder(const TControl& Control, HDC DC, const TRect& Area) {
    TWinControl* const parent = Control.Parent();
    if (parent == nullptr || DC == nullptr) {
        return;
    }
    const int saved = SaveDC(DC);
    if (!Area.IsEmpty()) {
        IntersectClipRect(DC, Area.Left, Area.Top, Area.Right, Area.Bottom);
    }
    OffsetWindowOrgEx(DC, Control.Left(), Control.Top(), nullptr);
    parent->Perform(WM_ERASEBKGND, WPARAM(DC));
    parent->Perform(WM_PAINT, WPARAM(DC));
    RestoreDC(DC, saved);
}
