// Paths: figures of lines and cubic Bézier segments as GDI+ keeps them (points with their
// types), and the flat functions that build and read them. Arcs, ellipses and curves are
// stored as Bézier segments; an open figure joins each new part to its last point.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <QtGui/QPainterPath>

#include <optional>
#include <vector>

struct GpPath {
    std::vector<GpPointF> points;
    std::vector<BYTE> types;
    GpFillMode fillMode = FillModeAlternate;
    bool figureOpen = false;
    // Set while the path holds exactly one ellipse (path gradients draw it as a radial one).
    std::optional<GpRectF> soleEllipse;
};

// The path as Qt geometry, with its fill mode.
QPainterPath ToPainterPath(const GpPath& path);
// Appends the outline of a figure kind to a path (shared by the drawing calls).
void AppendArc(GpPath& path, const GpRectF& box, REAL startAngle, REAL sweepAngle);
void AppendEllipse(GpPath& path, const GpRectF& box);
void AppendRectangle(GpPath& path, const GpRectF& rect);
void AppendPolygon(GpPath& path, const GpPointF* points, INT count);
void AppendLines(GpPath& path, const GpPointF* points, INT count);
void AppendBeziers(GpPath& path, const GpPointF* points, INT count);
void AppendPie(GpPath& path, const GpRectF& box, REAL startAngle, REAL sweepAngle);
void AppendCurve(GpPath& path, const GpPointF* points, INT count, REAL tension);
void CloseFigure(GpPath& path);
// Appends Qt geometry as closed figures of lines and Bézier segments.
void AppendPainterPath(GpPath& path, const QPainterPath& geometry);

Status GdipCreatePath(GpFillMode fillMode, GpPath** path);
Status GdipCreatePath2(const GpPointF* points, const BYTE* types, INT count, GpFillMode fillMode,
                       GpPath** path);
Status GdipClonePath(GpPath* path, GpPath** clone);
Status GdipDeletePath(GpPath* path);
Status GdipResetPath(GpPath* path);
Status GdipGetPointCount(GpPath* path, INT* count);
Status GdipGetPathPoints(GpPath* path, GpPointF* points, INT count);
Status GdipGetPathTypes(GpPath* path, BYTE* types, INT count);
Status GdipGetPathFillMode(GpPath* path, GpFillMode* fillMode);
Status GdipSetPathFillMode(GpPath* path, GpFillMode fillMode);
// The bounds after the matrix (may be null), grown by half the pen's width (may be null).
Status GdipGetPathWorldBounds(GpPath* path, GpRectF* bounds, const GpMatrix* matrix,
                              const GpPen* pen);
Status GdipStartPathFigure(GpPath* path);
Status GdipClosePathFigure(GpPath* path);
Status GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2);
Status GdipAddPathLine2(GpPath* path, const GpPointF* points, INT count);
Status GdipAddPathLine2I(GpPath* path, const GpPoint* points, INT count);
Status GdipAddPathRectangle(GpPath* path, REAL x, REAL y, REAL width, REAL height);
Status GdipAddPathRectangleI(GpPath* path, INT x, INT y, INT width, INT height);
// Angles in degrees, clockwise; a box of width or height <= 0 adds nothing.
Status GdipAddPathArc(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                      REAL sweepAngle);
Status GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height);
Status GdipAddPathPie(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                      REAL sweepAngle);
Status GdipAddPathPolygon(GpPath* path, const GpPointF* points, INT count);
Status GdipAddPathPolygonI(GpPath* path, const GpPoint* points, INT count);
// Cardinal splines through the points; the plain forms use tension 0.5.
Status GdipAddPathCurve(GpPath* path, const GpPointF* points, INT count);
Status GdipAddPathCurveI(GpPath* path, const GpPoint* points, INT count);
Status GdipAddPathCurve2(GpPath* path, const GpPointF* points, INT count, REAL tension);
Status GdipAddPathCurve2I(GpPath* path, const GpPoint* points, INT count, REAL tension);
Status GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3,
                         REAL x4, REAL y4);
Status GdipAddPathBeziers(GpPath* path, const GpPointF* points, INT count);

// Integer points as REAL points (for the ...I forms).
std::vector<GpPointF> ToPointsF(const GpPoint* points, INT count);
