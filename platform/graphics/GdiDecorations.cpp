// Classic 3D edges, focus rectangles and rectangle gradients.
#include "platform/graphics/Gdi.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace {

// Strips do come out empty: in a rectangle one pixel wide, DrawRing's top strip has no width.
void FillSolid(QPainter* painter, const TRect& r, TColor color) {
    if (!r.IsEmpty()) {
        painter->fillRect(r.ToQRect(), ToQColor(color));
    }
}

struct EdgeColors {
    TColor topLeft;
    TColor bottomRight;
};

// One pixel ring of the edge; shrinks r by one on the sides drawn.
void DrawRing(QPainter* painter, TRect& r, EdgeColors colors, unsigned flags) {
    // The top and left strips stop one pixel short, leaving the top right and bottom left corners
    // to the bottomRight colour. For (0, 0, 10, 10) the top covers columns 0 to 8 and the bottom
    // columns 0 to 9.
    if (flags & BF_TOP)
        FillSolid(painter, {r.Left, r.Top, r.Right - 1, r.Top + 1}, colors.topLeft);
    if (flags & BF_LEFT)
        FillSolid(painter, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, colors.topLeft);
    if (flags & BF_BOTTOM)
        FillSolid(painter, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, colors.bottomRight);
    if (flags & BF_RIGHT)
        FillSolid(painter, {r.Right - 1, r.Top, r.Right, r.Bottom}, colors.bottomRight);
    // Shrinking waits until the four strips are drawn, as they are all measured from the same
    // rectangle. A side left out does not move, so the next ring and the middle run right up to
    // it.
    if (flags & BF_LEFT)
        ++r.Left;
    if (flags & BF_TOP)
        ++r.Top;
    if (flags & BF_RIGHT)
        --r.Right;
    if (flags & BF_BOTTOM)
        --r.Bottom;
}

EdgeColors OuterColors(unsigned edge, unsigned flags) {
    // Tested before BF_FLAT, so BF_MONO wins when both are set; InnerColors keeps the same order.
    if (flags & BF_MONO)
        return {clWindowFrame, clWindowFrame};
    if (flags & BF_FLAT)
        return {clBtnShadow, clBtnShadow};
    return (edge & BDR_RAISEDOUTER) ? EdgeColors{cl3DLight, cl3DDkShadow}
                                    : EdgeColors{clBtnShadow, clBtnHighlight};
}

EdgeColors InnerColors(unsigned edge, unsigned flags) {
    if (flags & BF_MONO)
        return {clWindow, clWindow};
    if (flags & BF_FLAT)
        return {clBtnFace, clBtnFace};
    // The two rings are chosen separately, which is what makes grooves: a sunken outer ring with a
    // raised inner one gives shadow then highlight at the top left, and highlight then shadow at
    // the bottom right.
    return (edge & BDR_RAISEDINNER) ? EdgeColors{clBtnHighlight, clBtnShadow}
                                    : EdgeColors{cl3DDkShadow, cl3DLight};
}

QColor VertexColor(const TRIVERTEX& v) {
    // Vertex channels have 16 bits and the high byte is the 8-bit value: 0x8000 becomes 128. The
    // vertex's alpha is not used.
    return QColor(v.Red >> 8, v.Green >> 8, v.Blue >> 8);
}

}  // namespace

bool DrawEdge(HDC dc, RECT* rect, unsigned edge, unsigned flags) {
    QPainter* painter = dc && rect ? dc->Prepare() : nullptr;
    if (painter == nullptr) {
        return false;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Works on a copy, so the caller's rectangle changes only under BF_ADJUST.
    TRect r = *rect;
    if (edge & BDR_OUTER)
        DrawRing(painter, r, OuterColors(edge, flags), flags);
    if (edge & BDR_INNER)
        DrawRing(painter, r, InnerColors(edge, flags), flags);
    if (flags & BF_MIDDLE)
        FillSolid(painter, r, (flags & BF_MONO) ? clWindow : clBtnFace);
    // What is handed back is the area inside the rings: (0, 0, 20, 10) with both rings on all four
    // sides comes back as (2, 2, 18, 8).
    if (flags & BF_ADJUST)
        *rect = r;
    return true;
}

bool DrawFocusRect(HDC dc, const RECT* rect) {
    QPainter* painter = dc && rect ? dc->Prepare() : nullptr;
    // An empty rectangle counts as success with nothing drawn; only a missing context, rectangle
    // or painter fails.
    if (painter == nullptr || rect->IsEmpty()) {
        return painter != nullptr;
    }
    // Every other pixel of the frame, each once, so that a second call undoes the first.
    QPolygon dots;
    const TRect& r = *rect;
    for (int x = r.Left; x < r.Right; ++x) {
        // The parity of x + y decides on all four sides, so the dots keep their rhythm round the
        // corners. For (0, 0, 5, 4) the top row gets columns 0, 2 and 4, the bottom row 1 and 3,
        // and each side column only row 2.
        if ((x + r.Top) % 2 == 0)
            dots << QPoint(x, r.Top);
        // In a rectangle one pixel high the top and bottom rows are the same; listing its dots
        // twice would make the XOR cancel them. The right column has the same guard for a width of
        // one.
        if ((x + r.Bottom - 1) % 2 == 0 && r.Bottom - 1 > r.Top)
            dots << QPoint(x, r.Bottom - 1);
    }
    // Leaves out the first and last rows, whose corner pixels the loop above has dealt with.
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        if ((r.Left + y) % 2 == 0)
            dots << QPoint(r.Left, y);
        if ((r.Right - 1 + y) % 2 == 0 && r.Right - 1 > r.Left)
            dots << QPoint(r.Right - 1, y);
    }
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // XOR with white flips every colour bit, so the dots differ from whatever lies under them.
    painter->setPen(QPen(Qt::white, 1));
    painter->drawPoints(dots);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

bool GradientFill(HDC dc, const TRIVERTEX* vertices, unsigned vertexCount,
                  const GRADIENT_RECT* rects, unsigned rectCount, unsigned mode) {
    if (dc == nullptr || vertices == nullptr || rects == nullptr ||
        (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)) {
        return false;
    }
    QPainter* painter = dc->Prepare();
    if (painter == nullptr) {
        return false;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (unsigned i = 0; i < rectCount; ++i) {
        // The indices are unsigned, so one bound is enough. A bad one ends the call with false,
        // but rectangles before it in the list are already painted.
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount) {
            return false;
        }
        const TRIVERTEX& a = vertices[rects[i].UpperLeft];
        const TRIVERTEX& b = vertices[rects[i].LowerRight];
        // The two vertices may be any opposite corners, so the edges are sorted first; unsorted
        // ones could make the rectangle look empty.
        const TRect r(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y));
        if (r.IsEmpty())
            continue;
        const bool horizontal = mode == GRADIENT_FILL_RECT_H;
        // The first pixel has the first colour and the last pixel the second.
        const QPointF start(r.Left + 0.5, r.Top + 0.5);
        // The ends lie on pixel centres: ten columns from 0 run from 0.5 to 9.5, so column 0 is at
        // position 0, column 9 at 1, and each step between is a ninth.
        const QPointF end = horizontal ? QPointF(r.Right - 0.5, r.Top + 0.5)
                                       : QPointF(r.Left + 0.5, r.Bottom - 0.5);
        QLinearGradient gradient(start, end);
        gradient.setColorAt(0, VertexColor(a));
        gradient.setColorAt(1, VertexColor(b));
        painter->fillRect(r.ToQRect(), gradient);
    }
    return true;
}
