/*
 * Turns GDI pen, brush and raster-mode settings into their QPainter equivalents. BeginFigure is
 * where they meet: it reads the device state, picks the composition mode, asks the device for a
 * painter and only then applies pen and brush. PaintBrush fills a rectangle by itself from the
 * brush and state it is given. The null tests guard the conversions, so a clear style or a clNone
 * colour ends up as Qt's no-pen or no-brush.
 */
#include "platform/graphics/PainterStyle.h"

#include "platform/graphics/Colors.h"

bool IsNullPen(const PenSpec& pen) {
    return pen.style == psClear || pen.color == clNone;
}

bool IsNullBrush(const BrushSpec& brush) {
    return brush.style == bsClear || brush.color == clNone;
}

bool IsThinPen(const PenSpec& pen) {
    return pen.width <= 1;
}

std::vector<int> ThinPenPattern(TPenStyle style) {
    switch (style) {
        case psDash:
            return {18, 6};
        case psDot:
            return {3, 3};
        case psDashDot:
            return {9, 6, 3, 6};
        case psDashDotDot:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

QPen ToQPen(const PenSpec& spec) {
    if (IsNullPen(spec)) {
        return QPen(Qt::NoPen);
    }
    QPen pen(ToQColor(spec.color));
    const bool thin = IsThinPen(spec);
    // Width 0 becomes 1 because Qt counts dash lengths in pen widths: with width 1, the run of 18
    // in the psDash pattern is 18 pixels.
    pen.setWidth(thin ? 1 : spec.width);
    pen.setCapStyle(thin ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(thin ? Qt::MiterJoin : Qt::RoundJoin);
    // Styled pens are cosmetic patterns of one pixel; a wider styled pen draws solid.
    if (thin) {
        if (const std::vector<int> pattern = ThinPenPattern(spec.style); !pattern.empty()) {
            pen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
        }
    }
    return pen;
}

QBrush ToQBrush(const BrushSpec& spec) {
    if (IsNullBrush(spec)) {
        return QBrush(Qt::NoBrush);
    }
    const QColor color = ToQColor(spec.color);
    switch (spec.style) {
        case bsHorizontal:
            return QBrush(color, Qt::HorPattern);
        case bsVertical:
            return QBrush(color, Qt::VerPattern);
        case bsFDiagonal:
            return QBrush(color, Qt::FDiagPattern);
        case bsBDiagonal:
            return QBrush(color, Qt::BDiagPattern);
        case bsCross:
            return QBrush(color, Qt::CrossPattern);
        case bsDiagCross:
            return QBrush(color, Qt::DiagCrossPattern);
        default:
            return QBrush(color);
    }
}

std::optional<QPainter::CompositionMode> CompositionOf(int rop2) {
    using M = QPainter::CompositionMode;
    switch (rop2) {
        case R2_NOP:
            return std::nullopt;
        case R2_XORPEN:
            return M::RasterOp_SourceXorDestination;
        case R2_NOTXORPEN:
            return M::RasterOp_NotSourceXorDestination;
        case R2_NOT:
            return M::RasterOp_NotDestination;
        case R2_MASKPEN:
            return M::RasterOp_SourceAndDestination;
        case R2_MERGEPEN:
            return M::RasterOp_SourceOrDestination;
        case R2_NOTCOPYPEN:
            return M::RasterOp_NotSource;
        case R2_MASKPENNOT:
            return M::RasterOp_SourceAndNotDestination;
        case R2_MASKNOTPEN:
            return M::RasterOp_NotSourceAndDestination;
        case R2_NOTMASKPEN:
            return M::RasterOp_NotSourceOrNotDestination;
        case R2_NOTMERGEPEN:
            return M::RasterOp_NotSourceAndNotDestination;
        case R2_MERGENOTPEN:
            return M::RasterOp_NotSourceOrDestination;
        case R2_MERGEPENNOT:
            return M::RasterOp_SourceOrNotDestination;
        // R2_COPYPEN, R2_BLACK, R2_WHITE and unknown modes paint plainly; for black and white,
        // BeginFigure swaps the colours itself.
        default:
            return M::CompositionMode_SourceOver;
    }
}

QPainter* BeginFigure(HDC dc, bool withBrush) {
    if (dc == nullptr) {
        return nullptr;
    }
    const DcState& s = dc->State();
    const auto mode = CompositionOf(s.rop2);
    // With no mode (R2_NOP) the device is not even asked for a painter.
    QPainter* painter = mode ? dc->Prepare() : nullptr;
    if (painter == nullptr) {
        return nullptr;
    }
    painter->setCompositionMode(*mode);
    PenSpec pen = s.penSpec;
    BrushSpec brush = s.brushSpec;
    // The two constant modes draw in black or white whatever the pen's colour.
    if (s.rop2 == R2_BLACK || s.rop2 == R2_WHITE) {
        const TColor c = s.rop2 == R2_BLACK ? clBlack : clWhite;
        // A null pen or brush keeps its colour: clNone is one of the two null marks, and
        // overwriting it with black or white would make an invisible outline or fill appear.
        pen.color = IsNullPen(pen) ? pen.color : c;
        brush.color = IsNullBrush(brush) ? brush.color : c;
    }
    painter->setPen(ToQPen(pen));
    painter->setBrush(withBrush ? ToQBrush(brush) : QBrush(Qt::NoBrush));
    return painter;
}

// Unlike BeginFigure, this reads the state at once, so dc must not be null.
bool NeedsHatchBackground(HDC dc) {
    const DcState& s = dc->State();
    return s.bkMode == OPAQUE && !IsNullBrush(s.brushSpec) && s.brushSpec.style != bsSolid;
}

void PaintBrush(QPainter* painter, const QRect& r, const BrushSpec& brush, const DcState& state) {
    if (IsNullBrush(brush) || r.isEmpty()) {
        return;
    }
    if (brush.style != bsSolid && state.bkMode == OPAQUE) {
        // The background goes down first, so that the hatch lines land on top of it. The mask
        // keeps the three colour bytes: 0x02112233 becomes 0x112233.
        painter->fillRect(r, ToQColor(TColor(state.bkColor & 0xFFFFFF)));
    }
    painter->fillRect(r, ToQBrush(brush));
}
