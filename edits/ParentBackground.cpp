#include "edits/ParentBackground.h"

#include "platform/graphics/Gdi.h"
#include "platform/ui/WinControl.h"

bool PaintParentBackground(TWinControl& Control, HDC Dc) {
    TWinControl* const parent = Control.Parent();
    if (parent == nullptr || Dc == nullptr) {
        return false;
    }
    const int saved = SaveDC(Dc);
    // The client area starts inside the frame: the parent is shifted so that what lies under
    // each pixel shows there.
    const int frame = Control.WindowFrameWidth();
    OffsetWindowOrgEx(Dc, Control.Left() + frame, Control.Top() + frame, nullptr);
    parent->Perform(WM_ERASEBKGND, WPARAM(Dc));
    // The parent's paint brings its graphic controls along.
    parent->Perform(WM_PAINT, WPARAM(Dc));
    RestoreDC(Dc, saved);
    return true;
}
