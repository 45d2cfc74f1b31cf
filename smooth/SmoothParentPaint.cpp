#include "smooth/SmoothParentPaint.h"

#include "platform/graphics/Gdi.h"
#include "platform/ui/WinControl.h"

namespace {

void PaintParentInto(TWinControl& Control, HDC DC) {
    TWinControl* const parent = Control.Parent();
    if (parent == nullptr || DC == nullptr)
        return;
    const int saved = SaveDC(DC);
    OffsetWindowOrgEx(DC, Control.Left(), Control.Top(), nullptr);
    parent->Perform(WM_ERASEBKGND, WPARAM(DC));
    parent->Perform(WM_PAINT, WPARAM(DC));
    RestoreDC(DC, saved);
}

}  // namespace

bool PaintOverParent(TWinControl& Control, TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            Message.Result = 1;  // the parent shows beneath: nothing to erase
            return true;
        case WM_PAINT:
            PaintParentInto(Control, HDC(Message.WParam));
            return false;  // the control's own paint follows
        default:
            return false;
    }
}
