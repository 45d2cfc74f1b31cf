// Matrices: an affine transform with GDI+'s element order (m11, m12, m21, m22, dx, dy) and
// GDI+'s composition orders.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <QtGui/QTransform>

struct GpMatrix {
    QTransform transform;
};

// Composes step with target: prepended (step first) or appended (step last); InvalidParameter
// (target unchanged) for another order.
Status Compose(QTransform& target, const QTransform& step, GpMatrixOrder order);

Status GdipCreateMatrix(GpMatrix** matrix);
Status GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy,
                         GpMatrix** matrix);
// Maps the rectangle onto the parallelogram of three points: its top-left, top-right and
// bottom-left corners.
Status GdipCreateMatrix3(const GpRectF* rect, const GpPointF* dstplg, GpMatrix** matrix);
Status GdipCreateMatrix3I(const GpRect* rect, const GpPoint* dstplg, GpMatrix** matrix);
Status GdipCloneMatrix(GpMatrix* matrix, GpMatrix** clone);
Status GdipDeleteMatrix(GpMatrix* matrix);
Status GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx,
                             REAL dy);
// Fills six REALs: m11, m12, m21, m22, dx, dy.
Status GdipGetMatrixElements(const GpMatrix* matrix, REAL* matrixOut);
Status GdipMultiplyMatrix(GpMatrix* matrix, GpMatrix* matrix2, GpMatrixOrder order);
Status GdipTranslateMatrix(GpMatrix* matrix, REAL offsetX, REAL offsetY, GpMatrixOrder order);
Status GdipScaleMatrix(GpMatrix* matrix, REAL scaleX, REAL scaleY, GpMatrixOrder order);
// Degrees, clockwise on the screen.
Status GdipRotateMatrix(GpMatrix* matrix, REAL angle, GpMatrixOrder order);
Status GdipShearMatrix(GpMatrix* matrix, REAL shearX, REAL shearY, GpMatrixOrder order);
Status GdipInvertMatrix(GpMatrix* matrix);
Status GdipTransformMatrixPoints(GpMatrix* matrix, GpPointF* pts, INT count);
Status GdipTransformMatrixPointsI(GpMatrix* matrix, GpPoint* pts, INT count);
Status GdipVectorTransformMatrixPoints(GpMatrix* matrix, GpPointF* pts, INT count);
Status GdipVectorTransformMatrixPointsI(GpMatrix* matrix, GpPoint* pts, INT count);
Status GdipIsMatrixInvertible(const GpMatrix* matrix, int* result);
Status GdipIsMatrixIdentity(const GpMatrix* matrix, int* result);
