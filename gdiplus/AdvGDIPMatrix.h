// TGPMatrix: an affine transform.
#pragma once

#include "gdiplus/AdvGDIPBase.h"

#include <memory>

class TGPMatrix : public TGPWrapper<GpMatrix, GdipDeleteMatrix> {
public:
    // The identity.
    TGPMatrix();
    TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    // Maps the rectangle onto the parallelogram of three points.
    TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg);
    TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg);

    // Nil when any call on this matrix has failed (the clone's own included).
    std::unique_ptr<TGPMatrix> Clone();
    Status GetElements(TMatrixArray& m);
    Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    // 0 when the call fails.
    REAL OffsetX();
    REAL OffsetY();
    Status Reset();
    Status Multiply(const TGPMatrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status Translate(REAL offsetX, REAL offsetY, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(REAL scaleX, REAL scaleY, MatrixOrder order = MatrixOrderPrepend);
    Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    // A rotation about a point: translate, rotate and translate back in the given order.
    Status RotateAt(REAL angle, const TGPPointF& center, MatrixOrder order = MatrixOrderPrepend);
    Status Shear(REAL shearX, REAL shearY, MatrixOrder order = MatrixOrderPrepend);
    Status Invert();
    Status TransformPoints(TGPPointF* pts, INT count = 1);
    Status TransformPoints(TGPPoint* pts, INT count = 1);
    Status TransformVectors(TGPPointF* pts, INT count = 1);
    Status TransformVectors(TGPPoint* pts, INT count = 1);
    bool IsInvertible();
    bool IsIdentity();
    Status GetLastStatus() { return TakeLastStatus(); }

private:
    TGPMatrix(GpMatrix* native, Status status) : TGPWrapper(native, status) {}
    REAL Element(int index);
};
