// Regions and the clip region of a device context (device coordinates, as in GDI).
#include "platform/graphics/Gdi.h"

#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>

namespace {

// An L-shaped region needs two rectangles and so counts as complex.
int Complexity(const QRegion& region) {
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN NewRegion(QRegion region) {
    return RegisterGdiObject(std::make_unique<GdiRegion>(std::move(region)));
}

// Corners may come in either order: (10, 8, 2, 3) is taken as left 2, top 3, right 10, bottom 8.
QRect NormalRect(int left, int top, int right, int bottom) {
    return TRect(std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom))
        .ToQRect();
}

// A filled shape's pixels as a region (the non-anti-aliased coverage).
QRegion RegionOfPath(const QPainterPath& path, Qt::FillRule rule) {
    QPainterPath p = path;
    p.setFillRule(rule);
    return QRegion(p.toFillPolygon().toPolygon(), rule);
}

// Moves logical coordinates to device ones by adding the offset. Corners are not reordered here,
// unlike in NormalRect.
TRect DeviceRect(HDC dc, int left, int top, int right, int bottom) {
    const TPoint offset = dc->DeviceOffset();
    return TRect(left + offset.X, top + offset.Y, right + offset.X, bottom + offset.Y);
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return NewRegion(QRegion(NormalRect(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
    const QRect r = NormalRect(left, top, right, bottom);
    QPainterPath path;
    // width and height are the full axes of the corner ellipse, so 10 gives a radius of 5; a
    // negative value counts as positive. The path reaches one unit past r on the right and bottom,
    // and the intersection trims the result back to r.
    path.addRoundedRect(QRectF(r.left(), r.top(), r.width() + 1, r.height() + 1),
                        std::abs(width) / 2.0, std::abs(height) / 2.0);
    return NewRegion(RegionOfPath(path, Qt::OddEvenFill).intersected(r));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    return NewRegion(QRegion(NormalRect(left, top, right, bottom), QRegion::Ellipse));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (points == nullptr || count < 3) {
        return nullptr;
    }
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) {
        polygon[i] = QPoint(points[i].X, points[i].Y);
    }
    return NewRegion(QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode) {
    GdiRegion* d = AsRegion(dest);
    const GdiRegion* a = AsRegion(source1);
    const GdiRegion* b = AsRegion(source2);
    // The second source may be missing only for RGN_COPY, which does not read it. The handles are
    // checked before dest is written, and dest may also be a source, since each operation builds
    // its result before storing it.
    if (d == nullptr || a == nullptr || (mode != RGN_COPY && b == nullptr)) {
        return ERROR;
    }
    switch (mode) {
        case RGN_AND:
            d->region = a->region.intersected(b->region);
            break;
        case RGN_OR:
            d->region = a->region.united(b->region);
            break;
        case RGN_XOR:
            d->region = a->region.xored(b->region);
            break;
        case RGN_DIFF:
            d->region = a->region.subtracted(b->region);
            break;
        case RGN_COPY:
            d->region = a->region;
            break;
        default:
            return ERROR;
    }
    return Complexity(d->region);
}

int OffsetRgn(HRGN region, int dx, int dy) {
    GdiRegion* r = AsRegion(region);
    if (r == nullptr) {
        return ERROR;
    }
    r->region.translate(dx, dy);
    return Complexity(r->region);
}

bool PtInRegion(HRGN region, int x, int y) {
    const GdiRegion* r = AsRegion(region);
    return r != nullptr && r->region.contains(QPoint(x, y));
}

int GetRgnBox(HRGN region, RECT* box) {
    const GdiRegion* r = AsRegion(region);
    if (r == nullptr || box == nullptr) {
        return ERROR;
    }
    *box = TRect::FromQRect(r->region.boundingRect());
    return Complexity(r->region);
}

int SelectClipRgn(HDC dc, HRGN region) {
    if (dc == nullptr) {
        return ERROR;
    }
    // No region means no clip at all, which is different from an empty region, where nothing is
    // visible.
    if (region == nullptr) {
        dc->State().clip.reset();
        return SIMPLEREGION;
    }
    const GdiRegion* r = AsRegion(region);
    if (r == nullptr) {
        return ERROR;
    }
    // The clip gets its own copy, so later changes to the region do not reach it. The coordinates
    // are taken as device coordinates, with no offset added.
    dc->State().clip = r->region;
    return Complexity(r->region);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (dc == nullptr) {
        return ERROR;
    }
    auto& clip = dc->State().clip;
    const TRect r = DeviceRect(dc, left, top, right, bottom);
    // A missing clip has no edges to cut from, so the device bounds stand in for it. On an
    // unclipped 100 x 100 surface with no offset, excluding (0, 0, 100, 40) leaves the lower 60
    // rows.
    clip = clip.value_or(dc->DeviceBounds()).subtracted(r.IsEmpty() ? QRegion() : r.ToQRect());
    return Complexity(*clip);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (dc == nullptr) {
        return ERROR;
    }
    auto& clip = dc->State().clip;
    const TRect r = DeviceRect(dc, left, top, right, bottom);
    const QRegion rect = r.IsEmpty() ? QRegion() : QRegion(r.ToQRect());
    // With no clip yet, the rectangle itself becomes the clip and may reach past the surface. An
    // empty rectangle gives an empty clip.
    clip = clip ? clip->intersected(rect) : rect;
    return Complexity(*clip);
}

int GetClipBox(HDC dc, RECT* box) {
    if (dc == nullptr || box == nullptr) {
        return ERROR;
    }
    // The device's own bounds: a clip cut from "everything" (ExcludeClipRect on an
    // unclipped device) still ends at the edges of the surface.
    const QRegion bounds = dc->DeviceBounds();
    const QRegion visible = dc->EffectiveClip().value_or(bounds).intersected(bounds);
    *box = TRect::FromQRect(visible.boundingRect());
    const TPoint offset = dc->DeviceOffset();
    // Back from device to logical coordinates, the reverse of DeviceRect: with an offset of (5,
    // 7), a box starting at device (5, 7) is reported at (0, 0).
    OffsetRect(box, -offset.X, -offset.Y);
    return Complexity(visible);
}

bool RectVisible(HDC dc, const RECT* rect) {
    if (dc == nullptr || rect == nullptr) {
        return false;
    }
    const TRect r = DeviceRect(dc, rect->Left, rect->Top, rect->Right, rect->Bottom);
    if (r.IsEmpty()) {
        return false;
    }
    const QRegion bounds = dc->DeviceBounds();
    // Tested against the region rather than its bounding box, so a rectangle lying wholly in a
    // hole of the clip is not visible.
    return dc->EffectiveClip().value_or(bounds).intersected(bounds).intersects(r.ToQRect());
}
