/*
 * Implements regions on top of Area, which is either everything, marked by a flag, or a finite
 * painter path. The create and combine functions turn a rectangle or path into an Area and pass it
 * to NewRegion or CombineWith. Combine does the set arithmetic and returns a new Area without
 * changing its operands.
 */
#include "platform/gdip/Region.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/Path.h"

namespace {

// Stands for "everything" where a set operation needs geometry.
QPainterPath Everything() {
    QPainterPath path;
    // 1 << 22 is 4,194,304, so the square reaches that far from the origin in each direction.
    const double big = 1 << 22;
    path.addRect(QRectF(-big, -big, 2 * big, 2 * big));
    return path;
}

QPainterPath Geometry(const Area& area) {
    return area.infinite ? Everything() : area.path;
}

QPainterPath RectPath(const GpRectF& r) {
    QPainterPath path;
    path.addRect(QRectF(r.X, r.Y, r.Width, r.Height));
    return path;
}

// Checks the output pointer on behalf of the create and clone functions; GdipDeleteRegion frees
// what is made here.
Status NewRegion(Area area, GpRegion** region) {
    GDIP_CHECK(region);
    *region = new GpRegion{std::move(area)};
    return Ok;
}

Status CombineWith(GpRegion* region, const Area& other, CombineMode mode) {
    GDIP_CHECK(region);
    if (!ValidCombineMode(mode)) {
        return InvalidParameter;
    }
    // other may be this region's own area: the result is complete before it is assigned.
    region->area = Combine(region->area, other, mode);
    return Ok;
}

}  // namespace

Area FiniteArea(const QPainterPath& path) {
    return Area{false, path};
}

bool ValidCombineMode(CombineMode mode) {
    return mode >= CombineModeReplace && mode <= CombineModeComplement;
}

Area Combine(const Area& current, const Area& other, CombineMode mode) {
    switch (mode) {
        case CombineModeReplace:
            return other;
        case CombineModeIntersect:
            if (current.infinite || other.infinite) {
                // Everything intersected with an area is that area; two infinite operands give an
                // infinite result.
                return current.infinite ? other : current;
            }
            return FiniteArea(current.path.intersected(other.path));
        case CombineModeUnion:
            if (current.infinite || other.infinite) {
                return Area{};
            }
            return FiniteArea(current.path.united(other.path));
        // What only a covers, united with what only b covers. An infinite operand enters as the
        // large square, so the result is marked finite; two infinite ones cancel out to nothing.
        case CombineModeXor: {
            const QPainterPath a = Geometry(current), b = Geometry(other);
            return FiniteArea(a.subtracted(b).united(b.subtracted(a)));
        }
        case CombineModeExclude:
            // Taking a rectangle out of an infinite region leaves the large square with a hole,
            // and GdipIsInfiniteRegion reports 0 from then on.
            return FiniteArea(other.infinite ? QPainterPath()
                                             : Geometry(current).subtracted(other.path));
        case CombineModeComplement:
            // Exclude with the operands swapped: what other covers and current does not.
            return FiniteArea(current.infinite ? QPainterPath()
                                               : Geometry(other).subtracted(current.path));
    }
    return current;
}

// Everything stays everything under a transform, so the flag is kept and no path is mapped.
Area Mapped(const Area& area, const QTransform& transform) {
    return area.infinite ? area : FiniteArea(transform.map(area.path));
}

Status GdipCreateRegion(GpRegion** region) {
    return NewRegion(Area{}, region);
}

Status GdipCreateRegionRect(const GpRectF* rect, GpRegion** region) {
    GDIP_CHECK(rect);
    return NewRegion(FiniteArea(RectPath(*rect)), region);
}

Status GdipCreateRegionRectI(const GpRect* rect, GpRegion** region) {
    GDIP_CHECK(rect);
    const GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
    return GdipCreateRegionRect(&r, region);
}

Status GdipCreateRegionPath(GpPath* path, GpRegion** region) {
    GDIP_CHECK(path);
    return NewRegion(FiniteArea(ToPainterPath(*path)), region);
}

Status GdipCloneRegion(GpRegion* region, GpRegion** clone) {
    GDIP_CHECK(region);
    return NewRegion(region->area, clone);
}

Status GdipDeleteRegion(GpRegion* region) {
    GDIP_CHECK(region);
    delete region;
    return Ok;
}

Status GdipSetInfinite(GpRegion* region) {
    GDIP_CHECK(region);
    region->area = Area{};
    return Ok;
}

Status GdipSetEmpty(GpRegion* region) {
    GDIP_CHECK(region);
    // The finite flag makes this empty; a plain Area{} would mean everything.
    region->area = FiniteArea(QPainterPath());
    return Ok;
}

Status GdipCombineRegionRect(GpRegion* region, const GpRectF* rect, CombineMode mode) {
    GDIP_CHECK(region, rect);
    return CombineWith(region, FiniteArea(RectPath(*rect)), mode);
}

Status GdipCombineRegionPath(GpRegion* region, GpPath* path, CombineMode mode) {
    GDIP_CHECK(region, path);
    return CombineWith(region, FiniteArea(ToPainterPath(*path)), mode);
}

Status GdipCombineRegionRegion(GpRegion* region, GpRegion* region2, CombineMode mode) {
    GDIP_CHECK(region, region2);
    return CombineWith(region, region2->area, mode);
}

Status GdipIsInfiniteRegion(GpRegion* region, GpGraphics*, int* result) {
    GDIP_CHECK(region, result);
    *result = region->area.infinite ? 1 : 0;
    return Ok;
}

// The flag is tested first because an infinite area is not described by its path. The graphics
// argument has no influence.
Status GdipIsVisibleRegionPoint(GpRegion* region, REAL x, REAL y, GpGraphics*, int* result) {
    GDIP_CHECK(region, result);
    *result = (region->area.infinite || region->area.path.contains(QPointF(x, y))) ? 1 : 0;
    return Ok;
}
