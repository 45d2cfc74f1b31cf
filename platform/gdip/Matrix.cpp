/*
 * Implements matrix handles as heap objects around one QTransform, using the row-vector convention
 * in which the left factor of a product acts first. The creating calls build a transform and pass
 * it to one allocator; the caller owns the result until the delete call. The calls that translate,
 * scale, rotate, shear or multiply build a step and hand it to Compose, which alone decides the
 * order of the factors. Point mapping reads just the six affine elements, so the third column has
 * to stay 0, 0, 1.
 */
#include "platform/gdip/Matrix.h"

#include "platform/gdip/Check.h"

#include <cmath>
#include <new>

namespace {

// Ownership of the new object passes to the caller. If allocation fails, the output is set to null
// and OutOfMemory comes back, with no exception from the allocation.
Status NewMatrix(const QTransform& transform, GpMatrix** matrix) {
    GDIP_CHECK(matrix);
    *matrix = new (std::nothrow) GpMatrix{transform};
    return *matrix ? Ok : OutOfMemory;
}

Status ComposeWith(GpMatrix* matrix, const QTransform& step, GpMatrixOrder order) {
    GDIP_CHECK(matrix);
    return Compose(matrix->transform, step, order);
}

// Goes through the unit square: the rectangle is moved to the origin and scaled to 1 by 1, then
// the two edge vectors from p[0] become the axes. For the rectangle (10, 20, 100, 50) and the
// points (0, 0), (200, 0), (0, 100), the corner (110, 20) becomes (1, 0) and then (200, 0). Width
// and height are divisors, so callers must rule out zero first.
QTransform RectToParallelogram(const GpRectF& r, const GpPointF* p) {
    const QTransform toUnit = QTransform::fromTranslate(-r.X, -r.Y) *
                              QTransform::fromScale(1.0 / r.Width, 1.0 / r.Height);
    const QTransform toPlg(p[1].X - p[0].X, p[1].Y - p[0].Y, p[2].X - p[0].X, p[2].Y - p[0].Y,
                           p[0].X, p[0].Y);
    return toUnit * toPlg;
}

template <typename Point>
Status MapPoints(GpMatrix* matrix, Point* pts, INT count, bool vectors) {
    GDIP_CHECK(matrix, pts);
    if (count <= 0) {
        return InvalidParameter;
    }
    // Points are mapped in place; vectors are differences between points, so they take the linear
    // part but not the translation.
    const QTransform& t = matrix->transform;
    for (INT i = 0; i < count; ++i) {
        const double x = pts[i].X, y = pts[i].Y;
        double nx = t.m11() * x + t.m21() * y;
        double ny = t.m12() * x + t.m22() * y;
        if (!vectors) {
            nx += t.dx();
            ny += t.dy();
        }
        // Integer points are rounded to the nearest value, halves away from zero: 2.5 becomes 3
        // and -2.5 becomes -3, where a plain cast would give 2 and -2.
        if constexpr (std::is_integral_v<decltype(pts[i].X)>) {
            pts[i].X = INT(std::lround(nx));
            pts[i].Y = INT(std::lround(ny));
        } else {
            pts[i].X = REAL(nx);
            pts[i].Y = REAL(ny);
        }
    }
    return Ok;
}

}  // namespace

Status Compose(QTransform& target, const QTransform& step, GpMatrixOrder order) {
    if (order != MatrixOrderPrepend && order != MatrixOrderAppend) {
        return InvalidParameter;
    }
    // With a target that moves x by 10 and a step that doubles it, x = 1 becomes 22 when appended
    // (move, then double) and 12 when prepended (double, then move). The product is complete
    // before it is assigned, so step may refer to target itself, as when a matrix is multiplied by
    // itself.
    target = order == MatrixOrderAppend ? target * step : step * target;
    return Ok;
}

Status GdipCreateMatrix(GpMatrix** matrix) {
    return NewMatrix(QTransform(), matrix);
}

Status GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy,
                         GpMatrix** matrix) {
    return NewMatrix(QTransform(m11, m12, m21, m22, dx, dy), matrix);
}

Status GdipCreateMatrix3(const GpRectF* rect, const GpPointF* dstplg, GpMatrix** matrix) {
    GDIP_CHECK(rect, dstplg, matrix);
    // A zero side has no inverse scale. A negative one is accepted and simply gives a negative
    // scale.
    if (rect->Width == 0 || rect->Height == 0) {
        return InvalidParameter;
    }
    return NewMatrix(RectToParallelogram(*rect, dstplg), matrix);
}

Status GdipCreateMatrix3I(const GpRect* rect, const GpPoint* dstplg, GpMatrix** matrix) {
    GDIP_CHECK(rect, dstplg, matrix);
    const GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
    const GpPointF p[3] = {{REAL(dstplg[0].X), REAL(dstplg[0].Y)},
                           {REAL(dstplg[1].X), REAL(dstplg[1].Y)},
                           {REAL(dstplg[2].X), REAL(dstplg[2].Y)}};
    // The converted copies live on the stack, which is enough because the transform is computed
    // before this call returns.
    return GdipCreateMatrix3(&r, p, matrix);
}

Status GdipCloneMatrix(GpMatrix* matrix, GpMatrix** clone) {
    GDIP_CHECK(matrix, clone);
    return NewMatrix(matrix->transform, clone);
}

Status GdipDeleteMatrix(GpMatrix* matrix) {
    GDIP_CHECK(matrix);
    delete matrix;
    return Ok;
}

Status GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx,
                             REAL dy) {
    GDIP_CHECK(matrix);
    // The fixed 0, 0, 1 column keeps the transform affine.
    matrix->transform.setMatrix(m11, m12, 0, m21, m22, 0, dx, dy, 1);
    return Ok;
}

Status GdipGetMatrixElements(const GpMatrix* matrix, REAL* out) {
    GDIP_CHECK(matrix, out);
    const QTransform& t = matrix->transform;
    const double elements[6] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    for (int i = 0; i < 6; ++i) {
        // The transform works in double; callers receive the values narrowed to REAL.
        out[i] = REAL(elements[i]);
    }
    return Ok;
}

Status GdipMultiplyMatrix(GpMatrix* matrix, GpMatrix* matrix2, GpMatrixOrder order) {
    GDIP_CHECK(matrix, matrix2);
    return ComposeWith(matrix, matrix2->transform, order);
}

Status GdipTranslateMatrix(GpMatrix* matrix, REAL offsetX, REAL offsetY, GpMatrixOrder order) {
    return ComposeWith(matrix, QTransform::fromTranslate(offsetX, offsetY), order);
}

Status GdipScaleMatrix(GpMatrix* matrix, REAL scaleX, REAL scaleY, GpMatrixOrder order) {
    return ComposeWith(matrix, QTransform::fromScale(scaleX, scaleY), order);
}

Status GdipRotateMatrix(GpMatrix* matrix, REAL angle, GpMatrixOrder order) {
    return ComposeWith(matrix, QTransform().rotate(angle), order);
}

Status GdipShearMatrix(GpMatrix* matrix, REAL shearX, REAL shearY, GpMatrixOrder order) {
    // shearX sits in m21 and shearY in m12, so x gains shearX * y and y gains shearY * x. With
    // shearX = 2 and shearY = 0, the point (1, 3) goes to (7, 3).
    return ComposeWith(matrix, QTransform(1, shearY, shearX, 1, 0, 0), order);
}

Status GdipInvertMatrix(GpMatrix* matrix) {
    GDIP_CHECK(matrix);
    bool invertible = false;
    const QTransform inverse = matrix->transform.inverted(&invertible);
    // For a singular matrix Qt returns the identity, so the flag must be checked before storing;
    // on failure the caller's matrix keeps its old value.
    if (!invertible) {
        return InvalidParameter;
    }
    matrix->transform = inverse;
    return Ok;
}

Status GdipTransformMatrixPoints(GpMatrix* matrix, GpPointF* pts, INT count) {
    return MapPoints(matrix, pts, count, false);
}

Status GdipTransformMatrixPointsI(GpMatrix* matrix, GpPoint* pts, INT count) {
    return MapPoints(matrix, pts, count, false);
}

Status GdipVectorTransformMatrixPoints(GpMatrix* matrix, GpPointF* pts, INT count) {
    return MapPoints(matrix, pts, count, true);
}

Status GdipVectorTransformMatrixPointsI(GpMatrix* matrix, GpPoint* pts, INT count) {
    return MapPoints(matrix, pts, count, true);
}

Status GdipIsMatrixInvertible(const GpMatrix* matrix, int* result) {
    GDIP_CHECK(matrix, result);
    *result = matrix->transform.isInvertible() ? 1 : 0;
    return Ok;
}

Status GdipIsMatrixIdentity(const GpMatrix* matrix, int* result) {
    GDIP_CHECK(matrix, result);
    *result = matrix->transform.isIdentity() ? 1 : 0;
    return Ok;
}
