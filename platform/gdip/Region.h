// Regions: an area that is either everything (infinite) or the inside of some geometry, and
// the set operations of GDI+'s combine modes. Graphics clips are areas of the same kind.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

struct Area {
    bool infinite = true;
    QPainterPath path;
};

Area FiniteArea(const QPainterPath& path);
bool ValidCombineMode(CombineMode mode);
Area Combine(const Area& current, const Area& other, CombineMode mode);
Area Mapped(const Area& area, const QTransform& transform);

struct GpRegion {
    Area area;
};

Status GdipCreateRegion(GpRegion** region);
Status GdipCreateRegionRect(const GpRectF* rect, GpRegion** region);
Status GdipCreateRegionRectI(const GpRect* rect, GpRegion** region);
Status GdipCreateRegionPath(GpPath* path, GpRegion** region);
Status GdipCloneRegion(GpRegion* region, GpRegion** clone);
Status GdipDeleteRegion(GpRegion* region);
Status GdipSetInfinite(GpRegion* region);
Status GdipSetEmpty(GpRegion* region);
Status GdipCombineRegionRect(GpRegion* region, const GpRectF* rect, CombineMode mode);
Status GdipCombineRegionPath(GpRegion* region, GpPath* path, CombineMode mode);
Status GdipCombineRegionRegion(GpRegion* region, GpRegion* region2, CombineMode mode);
Status GdipIsInfiniteRegion(GpRegion* region, GpGraphics* graphics, int* result);
// Whether the point lies in the region (graphics may be null).
Status GdipIsVisibleRegionPoint(GpRegion* region, REAL x, REAL y, GpGraphics* graphics,
                                int* result);
