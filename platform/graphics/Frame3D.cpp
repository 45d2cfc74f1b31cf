/*
 * Draws nested one-pixel rings, each as two open polylines, and hands the rectangle left inside
 * them back through Rect.
 */
#include "platform/graphics/Frame3D.h"

#include "platform/graphics/Canvas.h"

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
    if (Canvas == nullptr) {
        return;
    }
    Canvas->Pen()->SetWidth(1);
    // Work on the last pixel row and column; lines leave out their end pixel.
    TRect r(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1);
    for (int ring = 0; ring < Width; ++ring) {
        Canvas->Pen()->SetColor(TopColor);
        Canvas->Polyline({TPoint(r.Left, r.Bottom), TPoint(r.Left, r.Top), TPoint(r.Right, r.Top)});
        Canvas->Pen()->SetColor(BottomColor);
        // Ends at Left - 1 because the end pixel is left out; the corner at Left is thus still
        // drawn.
        Canvas->Polyline(
            {TPoint(r.Right, r.Top), TPoint(r.Right, r.Bottom), TPoint(r.Left - 1, r.Bottom)});
        InflateRect(&r, -1, -1);
    }
    // Back to exclusive edges: (0, 0, 10, 10) with Width 2 becomes (2, 2, 8, 8).
    Rect = TRect(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
}
