/*
 * Wraps a native GDI+ image-attributes object: the constructor creates it, and the other methods
 * pass its handle to the flat GDI+ functions and record the status that comes back. Setting and
 * clearing an adjustment use the same native function, told apart by an enable flag of 1 or 0,
 * with filler values for the remaining arguments when clearing. The colour-matrix methods meet in
 * ColorMatrices, and the brush remap pair forwards to the general remap pair. Adjustments are kept
 * per ColorAdjustType, so a clear must name the same type as the set it is meant to undo.
 */
#include "gdiplus/AdvGDIPImageAttributes.h"

TGPImageAttributes::TGPImageAttributes() {
    CreateNative([](GpImageAttributes** a) { return GdipCreateImageAttributes(a); });
}

// The copy and the recorded status go into the new wrapper together, so a failed clone still gives
// a non-null pointer. Callers have to check the status of the result, unlike with
// TGPMatrix::Clone, which returns null on failure.
std::unique_ptr<TGPImageAttributes> TGPImageAttributes::Clone() {
    // Starts as null so that the wrapper never receives an indeterminate handle if the native call
    // fails before writing one.
    GpImageAttributes* copy = nullptr;
    RecordStatus(GdipCloneImageAttributes(NativeHandle(), &copy));
    return std::unique_ptr<TGPImageAttributes>(new TGPImageAttributes(copy, LastResult()));
}

Status TGPImageAttributes::SetToIdentity(ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesToIdentity(NativeHandle(), type_));
}

// Drops the adjustments of the given type altogether, while SetToIdentity puts an identity matrix
// in place for it.
Status TGPImageAttributes::Reset(ColorAdjustType type_) {
    return RecordStatus(GdipResetImageAttributes(NativeHandle(), type_));
}

Status TGPImageAttributes::ColorMatrices(ColorAdjustType type_, bool enable,
                                         const ColorMatrix* colorMatrix,
                                         const ColorMatrix* grayMatrix, ColorMatrixFlags mode) {
    // The native flag is an integer BOOL, hence the 1 or 0. A null grayMatrix leaves the greys to
    // colorMatrix under the default mode.
    return RecordStatus(GdipSetImageAttributesColorMatrix(NativeHandle(), type_, enable ? 1 : 0,
                                                          colorMatrix, grayMatrix, mode));
}

Status TGPImageAttributes::SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode,
                                          ColorAdjustType type_) {
    // No grey matrix is passed, so a mode that treats greys separately belongs with
    // SetColorMatrices.
    return ColorMatrices(type_, true, &colorMatrix, nullptr, mode);
}

Status TGPImageAttributes::ClearColorMatrix(ColorAdjustType type_) {
    return ColorMatrices(type_, false, nullptr, nullptr, ColorMatrixFlagsDefault);
}

Status TGPImageAttributes::SetColorMatrices(const ColorMatrix& colorMatrix,
                                            const ColorMatrix& grayMatrix, ColorMatrixFlags mode,
                                            ColorAdjustType type_) {
    return ColorMatrices(type_, true, &colorMatrix, &grayMatrix, mode);
}

Status TGPImageAttributes::ClearColorMatrices(ColorAdjustType type_) {
    // The same call as in ClearColorMatrix: there is one colour-matrix setting per type, so either
    // clear undoes either set.
    return ColorMatrices(type_, false, nullptr, nullptr, ColorMatrixFlagsDefault);
}

// The threshold is a fraction of full intensity. With 0.5, a channel of 200 (about 0.78) becomes
// 255 and one of 100 (about 0.39) becomes 0.
Status TGPImageAttributes::SetThreshold(REAL threshold, ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesThreshold(NativeHandle(), type_, 1, threshold));
}

Status TGPImageAttributes::ClearThreshold(ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesThreshold(NativeHandle(), type_, 0, 0));
}

Status TGPImageAttributes::SetGamma(REAL gamma, ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesGamma(NativeHandle(), type_, 1, gamma));
}

Status TGPImageAttributes::ClearGamma(ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesGamma(NativeHandle(), type_, 0, 0));
}

// Here the enable flag of 1 switches colour adjustment off for the type. The settings themselves
// are kept, and ClearNoOp brings them back into effect.
Status TGPImageAttributes::SetNoOp(ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesNoOp(NativeHandle(), type_, 1));
}

Status TGPImageAttributes::ClearNoOp(ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesNoOp(NativeHandle(), type_, 0));
}

// A pixel matches only when its red, green and blue each lie within the bounds. With 0xFFF0F0F0 to
// 0xFFFFFFFF, 0xFFFAFAFA matches but 0xFFFAFA80 does not, because its blue is too low.
Status TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type_) {
    return RecordStatus(
        GdipSetImageAttributesColorKeys(NativeHandle(), type_, 1, colorLow, colorHigh));
}

Status TGPImageAttributes::ClearColorKey(ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesColorKeys(NativeHandle(), type_, 0, 0, 0));
}

Status TGPImageAttributes::SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type_) {
    return RecordStatus(
        GdipSetImageAttributesOutputChannel(NativeHandle(), type_, 1, channelFlags));
}

Status TGPImageAttributes::ClearOutputChannel(ColorAdjustType type_) {
    // ColorChannelFlagsLast only fills the argument; with the enable flag at 0 no channel is
    // selected.
    return RecordStatus(
        GdipSetImageAttributesOutputChannel(NativeHandle(), type_, 0, ColorChannelFlagsLast));
}

Status TGPImageAttributes::SetOutputChannelColorProfile(const String& colorProfileFilename,
                                                        ColorAdjustType type_) {
    // The text is converted inside the argument list, so a temporary made there lives until the
    // native call returns.
    return RecordStatus(GdipSetImageAttributesOutputChannelColorProfile(
        NativeHandle(), type_, 1, WideText(colorProfileFilename)));
}

Status TGPImageAttributes::ClearOutputChannelColorProfile(ColorAdjustType type_) {
    return RecordStatus(
        GdipSetImageAttributesOutputChannelColorProfile(NativeHandle(), type_, 0, nullptr));
}

// mapSize counts ColorMap entries, not bytes, and map must hold at least that many.
Status TGPImageAttributes::SetRemapTable(UINT mapSize, const ColorMap* map, ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesRemapTable(NativeHandle(), type_, 1, mapSize, map));
}

Status TGPImageAttributes::ClearRemapTable(ColorAdjustType type_) {
    return RecordStatus(GdipSetImageAttributesRemapTable(NativeHandle(), type_, 0, 0, nullptr));
}

Status TGPImageAttributes::SetBrushRemapTable(UINT mapSize, const ColorMap* map) {
    return SetRemapTable(mapSize, map, ColorAdjustTypeBrush);
}

Status TGPImageAttributes::ClearBrushRemapTable() {
    return ClearRemapTable(ColorAdjustTypeBrush);
}

// Takes no ColorAdjustType: the wrap mode belongs to the whole object.
Status TGPImageAttributes::SetWrapMode(WrapMode wrap, ARGB color, bool clamp) {
    return RecordStatus(GdipSetImageAttributesWrapMode(NativeHandle(), wrap, color, clamp ? 1 : 0));
}

Status TGPImageAttributes::GetAdjustedPalette(ColorPalette* colorPalette,
                                              ColorAdjustType colorAdjustType) {
    return RecordStatus(
        GdipGetImageAttributesAdjustedPalette(NativeHandle(), colorPalette, colorAdjustType));
}
