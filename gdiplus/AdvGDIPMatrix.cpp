/*
 * Implements an affine transform over a native GDI+ matrix: the constructors create the handle,
 * and the methods pass it to flat GDI+ calls and record their status. The six elements run m11,
 * m12, m21, m22, dx, dy, and a point maps to x' = m11*x + m21*y + dx, y' = m12*x + m22*y + dy.
 * Reset, the offsets and RotateAt are built from the other methods here.
 */
#include "gdiplus/AdvGDIPMatrix.h"

TGPMatrix::TGPMatrix() {
    CreateNative([](GpMatrix** m) { return GdipCreateMatrix(m); });
}

TGPMatrix::TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
    CreateNative([&](GpMatrix** m) { return GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, m); });
}

// dstplg must point to three points: the targets of the upper-left, upper-right and lower-left
// corners. The fourth corner follows from them.
TGPMatrix::TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg) {
    CreateNative([&](GpMatrix** m) { return GdipCreateMatrix3(&rect, dstplg, m); });
}

TGPMatrix::TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg) {
    CreateNative([&](GpMatrix** m) { return GdipCreateMatrix3I(&rect, dstplg, m); });
}

std::unique_ptr<TGPMatrix> TGPMatrix::Clone() {
    GpMatrix* copy = nullptr;
    RecordStatus(GdipCloneMatrix(NativeHandle(), &copy));
    // A copy may exist even though the recorded status is a failure, so it is deleted here before
    // null is returned; otherwise it would leak.
    if (LastResult() != Ok) {
        if (copy != nullptr) {
            GdipDeleteMatrix(copy);
        }
        return nullptr;
    }
    return std::unique_ptr<TGPMatrix>(new TGPMatrix(copy, Ok));
}

Status TGPMatrix::GetElements(TMatrixArray& m) {
    return RecordStatus(GdipGetMatrixElements(NativeHandle(), m.data()));
}

Status TGPMatrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
    return RecordStatus(GdipSetMatrixElements(NativeHandle(), m11, m12, m21, m22, dx, dy));
}

// index must be 0 to 5. A failed read also gives 0, so a caller who must tell it from a real zero
// should use GetElements.
REAL TGPMatrix::Element(int index) {
    TMatrixArray m{};
    return GetElements(m) == Ok ? m[std::size_t(index)] : 0;
}

REAL TGPMatrix::OffsetX() {
    return Element(4);
}

REAL TGPMatrix::OffsetY() {
    return Element(5);
}

Status TGPMatrix::Reset() {
    return SetElements(1, 0, 0, 1, 0, 0);
}

// With MatrixOrderPrepend the other matrix acts on points before this one; with MatrixOrderAppend
// it acts after.
Status TGPMatrix::Multiply(const TGPMatrix* matrix, MatrixOrder order) {
    return RecordStatus(GdipMultiplyMatrix(NativeHandle(), NativeOf(matrix), order));
}

Status TGPMatrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order) {
    return RecordStatus(GdipTranslateMatrix(NativeHandle(), offsetX, offsetY, order));
}

Status TGPMatrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order) {
    return RecordStatus(GdipScaleMatrix(NativeHandle(), scaleX, scaleY, order));
}

Status TGPMatrix::Rotate(REAL angle, MatrixOrder order) {
    return RecordStatus(GdipRotateMatrix(NativeHandle(), angle, order));
}

Status TGPMatrix::RotateAt(REAL angle, const TGPPointF& center, MatrixOrder order) {
    // Appended steps apply in call order, prepended ones in reverse: either way the point
    // moves to the origin first and back last.
    const REAL sign = order == MatrixOrderAppend ? -1 : 1;
    // Appending about (10, 20) translates by (-10, -20), rotates, then translates by (10, 20). At
    // 90 degrees the point (11, 20) goes to (1, 0), then (0, 1), and ends at (10, 21).
    Translate(sign * center.X, sign * center.Y, order);
    Rotate(angle, order);
    return Translate(-sign * center.X, -sign * center.Y, order);
}

Status TGPMatrix::Shear(REAL shearX, REAL shearY, MatrixOrder order) {
    return RecordStatus(GdipShearMatrix(NativeHandle(), shearX, shearY, order));
}

// Fails for a matrix that has no inverse; IsInvertible tells beforehand.
Status TGPMatrix::Invert() {
    return RecordStatus(GdipInvertMatrix(NativeHandle()));
}

Status TGPMatrix::TransformPoints(TGPPointF* pts, INT count) {
    return RecordStatus(GdipTransformMatrixPoints(NativeHandle(), pts, count));
}

// Points are overwritten in place as whole numbers, so fractions of the result are lost.
Status TGPMatrix::TransformPoints(TGPPoint* pts, INT count) {
    return RecordStatus(GdipTransformMatrixPointsI(NativeHandle(), pts, count));
}

// Vectors ignore dx and dy: a pure translation leaves them as they are, while TransformPoints
// would move them.
Status TGPMatrix::TransformVectors(TGPPointF* pts, INT count) {
    return RecordStatus(GdipVectorTransformMatrixPoints(NativeHandle(), pts, count));
}

Status TGPMatrix::TransformVectors(TGPPoint* pts, INT count) {
    return RecordStatus(GdipVectorTransformMatrixPointsI(NativeHandle(), pts, count));
}

bool TGPMatrix::IsInvertible() {
    int result = 0;
    // A failed call also gives false, so false alone does not prove that the matrix is singular.
    return RecordStatus(GdipIsMatrixInvertible(NativeHandle(), &result)) == Ok && result != 0;
}

bool TGPMatrix::IsIdentity() {
    int result = 0;
    return RecordStatus(GdipIsMatrixIdentity(NativeHandle(), &result)) == Ok && result != 0;
}
