// TGPGraphicsPath: figures of lines, arcs and curves; an open figure joins each new part to
// its last point.
#pragma once

#include "gdiplus/AdvGDIPBase.h"
#include "platform/core/String.h"

// Forward declarations are enough because this header only uses pointers to these classes. The
// source file includes their headers, since it reads their native handles.
class TGPMatrix;
class TGPPen;
class TGPFontFamily;
class TGPStringFormat;

// The base template is given GdipDeletePath, so freeing the native path is left to it.
class TGPGraphicsPath : public TGPWrapper<GpPath, GdipDeletePath> {
public:
    // In alternate mode an area enclosed twice becomes a hole; winding mode can fill it. The
    // constructor is explicit so that a FillMode does not turn into a path silently.
    explicit TGPGraphicsPath(FillMode fillMode = FillModeAlternate);
    TGPGraphicsPath(const TGPPointF* points, const BYTE* types, INT count,
                    FillMode fillMode = FillModeAlternate);
    // Owns the handle; status Ok.
    explicit TGPGraphicsPath(GpPath* nativePath);

    // 0 when the call fails.
    INT GetPointCount();
    // Call GetPointCount first and allocate that many entries for both arrays.
    Status GetPathPoints(TGPPointF* points, INT count);
    Status GetPathTypes(BYTE* types, INT count);
    // Matrix and pen may be nil.
    Status GetBounds(TGPRectF& bounds, const TGPMatrix* matrix = nullptr,
                     const TGPPen* pen = nullptr);
    Status Reset();
    // Without this call a figure stays open, and the next line or arc is joined to it.
    Status CloseFigure();
    Status AddLine(const TGPPointF& pt1, const TGPPointF& pt2);
    // If a figure is open, a connecting line runs from its last point to (x1, y1) unless the two
    // coincide.
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLines(const TGPPoint* points, INT count);
    Status AddRectangle(const TGPRectF& rect);
    Status AddRectangle(const TGPRect& rect);
    // Degrees, clockwise.
    Status AddArc(const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    // The rectangle is the bounding box, not a centre and radii.
    Status AddEllipse(const TGPRectF& rect);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    // Angles are measured as in AddArc, and the figure closes through the centre of the ellipse.
    Status AddPie(const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddPolygon(const TGPPointF* points, INT count);
    Status AddPolygon(const TGPPoint* points, INT count);
    Status AddCurve(const TGPPointF* points, INT count);
    Status AddCurve(const TGPPoint* points, INT count);
    // The only curve overload with a tension; it takes integer points.
    Status AddCurve(const TGPPoint* points, INT count, REAL tension);
    Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    Status AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                     const TGPPointF& pt4);
    Status AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3,
                     const TGPPoint& pt4);
    // `length` is passed on (-1: the whole text).
    Status AddString(const String& string_, INT length, const TGPFontFamily* family, INT style,
                     REAL emSize, const TGPRectF& layoutRect, const TGPStringFormat* format);
    // origin replaces the layout rectangle; format still controls alignment, relative to that
    // point.
    Status AddString(const String& string_, INT length, const TGPFontFamily* family, INT style,
                     REAL emSize, const TGPPointF& origin, const TGPStringFormat* format);
};

// TGPRegion: an area built from rectangles and paths.
class TGPRegion : public TGPWrapper<GpRegion, GdipDeleteRegion> {
public:
    // Explicit, so a rectangle passed where a region is expected does not convert silently.
    explicit TGPRegion(const TGPRectF& rect);
    explicit TGPRegion(const TGPGraphicsPath* path);
    // Exclude and Union change this region in place, so the order of the calls matters: an area
    // excluded first can come back through a later union.
    Status Exclude(const TGPGraphicsPath* path);
    Status Union(const TGPRegion* region);
};
