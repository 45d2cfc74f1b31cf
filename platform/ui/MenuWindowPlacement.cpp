/*
 * Works out the corners of menu windows by arithmetic alone: a preferred spot, a flip to the other
 * side where a flip is provided and room runs out, and KeptInside last on both axes.
 */
#include "platform/ui/MenuWindowPlacement.h"

#include <algorithm>

namespace {

// Moves Start back so that [Start, Start + Length) lies inside [Low, High); a length that does
// not fit starts at Low.
int KeptInside(int Start, int Length, int Low, int High) {
    // Low is applied last and wins: in [0, 100), Start 90 with Length 30 gives 70, while Length
    // 120 gives -20 and then 0.
    return std::max(std::min(Start, High - Length), Low);
}

}  // namespace

TPoint PlacePopupMenu(TPoint At, TSize Size, TPopupAlignment Alignment, const TRect& WorkArea) {
    int x = At.X;
    if (Alignment == paRight) {
        x -= Size.cx;
    } else if (Alignment == paCenter) {
        x -= Size.cx / 2;
    }
    if (x + Size.cx > WorkArea.Right) {
        x = At.X - Size.cx;
    }
    int y = At.Y;
    if (y + Size.cy > WorkArea.Bottom) {
        y = At.Y - Size.cy;
    }
    return TPoint(KeptInside(x, Size.cx, WorkArea.Left, WorkArea.Right),
                  KeptInside(y, Size.cy, WorkArea.Top, WorkArea.Bottom));
}

TPoint PlaceSubMenu(const TRect& ParentWindow, const TRect& Item, TSize Size, int FrameWidth,
                    const TRect& WorkArea) {
    int x = ParentWindow.Right - 2 * FrameWidth;
    if (x + Size.cx > WorkArea.Right) {
        x = ParentWindow.Left - Size.cx;
    }
    return TPoint(KeptInside(x, Size.cx, WorkArea.Left, WorkArea.Right),
                  KeptInside(Item.Top - FrameWidth, Size.cy, WorkArea.Top, WorkArea.Bottom));
}
