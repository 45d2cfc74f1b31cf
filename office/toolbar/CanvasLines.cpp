/*
 * Tells which way a line runs and, when it runs left or up, swaps and shifts its ends before the
 * canvas gets it.
 */
#include "office/toolbar/CanvasLines.h"

#include "platform/graphics/Canvas.h"

namespace AdvToolBar {

void DrawCanvasLine(TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    const bool backward = (X1 == X2 && Y2 < Y1) || (Y1 == Y2 && X2 < X1);
    if (backward) {
        // From (5, 0) to (2, 0), dx is 1, so the canvas runs from 3 to 6 and fills 3, 4 and 5.
        const int dx = X1 == X2 ? 0 : 1;
        const int dy = Y1 == Y2 ? 0 : 1;
        Canvas.MoveTo(X2 + dx, Y2 + dy);
        Canvas.LineTo(X1 + dx, Y1 + dy);
    } else {
        Canvas.MoveTo(X1, Y1);
        Canvas.LineTo(X2, Y2);
    }
    Canvas.MoveTo(X2, Y2);
}

}  // namespace AdvToolBar
