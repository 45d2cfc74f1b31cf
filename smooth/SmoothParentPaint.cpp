#include "smooth/SmoothParentPaint.h"

#include "platform/ui/ParentUnder.h"
#include "platform/ui/WinControl.h"

bool PaintOverParent(TWinControl& Control, TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            Message.Result = 1;  // the parent shows beneath: nothing to erase
            return true;
        case WM_PAINT:
            PaintParentUnder(Control, HDC(Message.WParam));
            return false;  // the control's own paint follows
        default:
            return false;
    }
}
