/*
 * Builds GDI+ paths and regions. Path methods pass the native handle and their geometry to one
 * flat GDI+ call, or forward to an overload that does, and record the status. Overloads taking a
 * rectangle or points mostly unpack them into the coordinate form. Parts accumulate in call order,
 * and CloseFigure ends the current figure. A finished path can then define a region or be cut out
 * of one.
 */
#include "gdiplus/AdvGDIPPath.h"

#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPMatrix.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPStringFormat.h"

TGPGraphicsPath::TGPGraphicsPath(FillMode fillMode) {
    CreateNative([&](GpPath** p) { return GdipCreatePath(fillMode, p); });
}

// points and types run in parallel, each with count entries; a type byte says whether its point
// starts a figure, ends a line or belongs to a Bezier curve.
TGPGraphicsPath::TGPGraphicsPath(const TGPPointF* points, const BYTE* types, INT count,
                                 FillMode fillMode) {
    CreateNative([&](GpPath** p) { return GdipCreatePath2(points, types, count, fillMode, p); });
}

TGPGraphicsPath::TGPGraphicsPath(GpPath* nativePath) : TGPWrapper(nativePath, Ok) {}

// Gives the size for the arrays passed to GetPathPoints and GetPathTypes. A result of 0 can mean
// an empty path or a failed call.
INT TGPGraphicsPath::GetPointCount() {
    INT count = 0;
    return RecordStatus(GdipGetPointCount(NativeHandle(), &count)) == Ok ? count : 0;
}

// points must have room for count entries. Entry i here belongs with entry i from GetPathTypes.
Status TGPGraphicsPath::GetPathPoints(TGPPointF* points, INT count) {
    return RecordStatus(GdipGetPathPoints(NativeHandle(), points, count));
}

Status TGPGraphicsPath::GetPathTypes(BYTE* types, INT count) {
    return RecordStatus(GdipGetPathTypes(NativeHandle(), types, count));
}

// The matrix, if given, is applied to the path before measuring, and the pen widens the result to
// allow for its stroke. The path itself does not change.
Status TGPGraphicsPath::GetBounds(TGPRectF& bounds, const TGPMatrix* matrix, const TGPPen* pen) {
    return RecordStatus(
        GdipGetPathWorldBounds(NativeHandle(), &bounds, NativeOf(matrix), NativeOf(pen)));
}

// Empties the path and also sets the fill mode back to alternate, so a path created with winding
// mode loses it.
Status TGPGraphicsPath::Reset() {
    return RecordStatus(GdipResetPath(NativeHandle()));
}

// Draws a line from the current point back to the figure's start; the next part added begins a new
// figure.
Status TGPGraphicsPath::CloseFigure() {
    return RecordStatus(GdipClosePathFigure(NativeHandle()));
}

Status TGPGraphicsPath::AddLine(const TGPPointF& pt1, const TGPPointF& pt2) {
    return AddLine(pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status TGPGraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
    return RecordStatus(GdipAddPathLine(NativeHandle(), x1, y1, x2, y2));
}

// count is the number of points, so 4 points give 3 connected segments.
Status TGPGraphicsPath::AddLines(const TGPPoint* points, INT count) {
    return RecordStatus(GdipAddPathLine2I(NativeHandle(), points, count));
}

Status TGPGraphicsPath::AddRectangle(const TGPRectF& rect) {
    return RecordStatus(
        GdipAddPathRectangle(NativeHandle(), rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddRectangle(const TGPRect& rect) {
    return RecordStatus(
        GdipAddPathRectangleI(NativeHandle(), rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddArc(const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
    return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

// The rectangle bounds the whole ellipse, of which the arc is a part. In a 100 x 100 box at the
// origin, a start of 0 and a sweep of 90 run from (100, 50) to (50, 100).
Status TGPGraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                               REAL sweepAngle) {
    return RecordStatus(
        GdipAddPathArc(NativeHandle(), x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddEllipse(const TGPRectF& rect) {
    return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
    return RecordStatus(GdipAddPathEllipse(NativeHandle(), x, y, width, height));
}

Status TGPGraphicsPath::AddPie(const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
    return AddPie(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

// Adds the arc together with the two radii to the centre, as a closed figure.
Status TGPGraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                               REAL sweepAngle) {
    return RecordStatus(
        GdipAddPathPie(NativeHandle(), x, y, width, height, startAngle, sweepAngle));
}

// The polygon is closed automatically, so the first point need not be repeated at the end.
Status TGPGraphicsPath::AddPolygon(const TGPPointF* points, INT count) {
    return RecordStatus(GdipAddPathPolygon(NativeHandle(), points, count));
}

Status TGPGraphicsPath::AddPolygon(const TGPPoint* points, INT count) {
    return RecordStatus(GdipAddPathPolygonI(NativeHandle(), points, count));
}

// The curve passes through every given point, with the library's default tension of 0.5.
Status TGPGraphicsPath::AddCurve(const TGPPointF* points, INT count) {
    return RecordStatus(GdipAddPathCurve(NativeHandle(), points, count));
}

Status TGPGraphicsPath::AddCurve(const TGPPoint* points, INT count) {
    return RecordStatus(GdipAddPathCurveI(NativeHandle(), points, count));
}

// A tension of 0 gives straight segments; larger values bend the curve more.
Status TGPGraphicsPath::AddCurve(const TGPPoint* points, INT count, REAL tension) {
    return RecordStatus(GdipAddPathCurve2I(NativeHandle(), points, count, tension));
}

// The curve starts at the first point and ends at the fourth; the second and third are control
// points that it generally does not touch.
Status TGPGraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
                                  REAL y4) {
    return RecordStatus(GdipAddPathBezier(NativeHandle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

Status TGPGraphicsPath::AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                                  const TGPPointF& pt4) {
    return AddBezier(pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

Status TGPGraphicsPath::AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3,
                                  const TGPPoint& pt4) {
    // Integer coordinates are converted so that the floating-point overload does the work; a
    // 32-bit float holds whole numbers exactly up to 16777216.
    return AddBezier(REAL(pt1.X), REAL(pt1.Y), REAL(pt2.X), REAL(pt2.Y), REAL(pt3.X), REAL(pt3.Y),
                     REAL(pt4.X), REAL(pt4.Y));
}

// Adds the outlines of the glyphs, not text, so later changes to the string or font have no
// effect. length counts wide characters, and emSize is in the units of the path's coordinates.
Status TGPGraphicsPath::AddString(const String& string_, INT length, const TGPFontFamily* family,
                                  INT style, REAL emSize, const TGPRectF& layoutRect,
                                  const TGPStringFormat* format) {
    return RecordStatus(GdipAddPathString(NativeHandle(), WideText(string_), length,
                                          NativeOf(family), style, emSize, &layoutRect,
                                          NativeOf(format)));
}

Status TGPGraphicsPath::AddString(const String& string_, INT length, const TGPFontFamily* family,
                                  INT style, REAL emSize, const TGPPointF& origin,
                                  const TGPStringFormat* format) {
    // A layout rectangle of zero width and height sets no limits, so the text starts at origin and
    // is not wrapped to a width.
    return AddString(string_, length, family, style, emSize, MakeGPRectF(origin.X, origin.Y, 0, 0),
                     format);
}

TGPRegion::TGPRegion(const TGPRectF& rect) {
    CreateNative([&](GpRegion** r) { return GdipCreateRegionRect(&rect, r); });
}

// The region covers the interior of the path, as decided by the path's fill mode.
TGPRegion::TGPRegion(const TGPGraphicsPath* path) {
    CreateNative([&](GpRegion** r) { return GdipCreateRegionPath(NativeOf(path), r); });
}

// Takes the interior of the path away from this region and leaves the path unchanged.
Status TGPRegion::Exclude(const TGPGraphicsPath* path) {
    return RecordStatus(GdipCombineRegionPath(NativeHandle(), NativeOf(path), CombineModeExclude));
}

// This region grows to cover both areas; the argument keeps its own.
Status TGPRegion::Union(const TGPRegion* region) {
    return RecordStatus(
        GdipCombineRegionRegion(NativeHandle(), NativeOf(region), CombineModeUnion));
}
