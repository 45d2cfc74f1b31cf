/*
 * Paints edit borders as nested one-pixel rings, with a brush that lives only for the call.
 */
#include "edits/EditBorder.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"

void FrameInColor(HDC Dc, const TRect& Rect, TColor Color) {
    const GdiHandle brush(CreateSolidBrush(ColorToRGB(Color)));
    FrameRect(Dc, &Rect, brush.Get());
}

void DrawPlainEditBorder(HDC Dc, TRect Rect, bool Lit, TColor ParentColor) {
    if (Lit) {
        // BF_ADJUST shrinks Rect past the edge, so the next frame lands one pixel inside it.
        DrawEdge(Dc, &Rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        FrameInColor(Dc, Rect, clBtnFace);
        return;
    }
    // Without the lit look the 3-D border disappears into the parent.
    FrameInColor(Dc, Rect, ParentColor);
    InflateRect(&Rect, -1, -1);
    FrameInColor(Dc, Rect, ParentColor);
}
