// TGPImageAttributes: colour adjustments for drawing images. Each Set operation enables its
// adjustment; its Clear twin disables it.
#pragma once

#include "gdiplus/AdvGDIPBase.h"
#include "platform/core/String.h"

#include <memory>

// The base template receives the native type and its dispose function, so releasing the handle is
// left to the base and no destructor is declared here.
class TGPImageAttributes : public TGPWrapper<GpImageAttributes, GdipDisposeImageAttributes> {
public:
    TGPImageAttributes();

    // A new wrapper owning the copy, with this one's status.
    std::unique_ptr<TGPImageAttributes> Clone();
    // ColorAdjustTypeDefault, the default throughout this class, covers the categories that have
    // no adjustment of their own.
    Status SetToIdentity(ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status Reset(ColorAdjustType type_ = ColorAdjustTypeDefault);
    // type_ comes last, so a caller who names a type must spell out mode as well.
    Status SetColorMatrix(const ColorMatrix& colorMatrix,
                          ColorMatrixFlags mode = ColorMatrixFlagsDefault,
                          ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type_ = ColorAdjustTypeDefault);
    // Use this form when greys need a matrix of their own; mode decides whether grayMatrix is
    // applied.
    Status SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                            ColorMatrixFlags mode = ColorMatrixFlagsDefault,
                            ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearColorMatrices(ColorAdjustType type_ = ColorAdjustTypeDefault);
    // Expected between 0 and 1, as a fraction of full channel intensity.
    Status SetThreshold(REAL threshold, ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearThreshold(ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status SetGamma(REAL gamma, ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearGamma(ColorAdjustType type_ = ColorAdjustTypeDefault);
    // Suspends the adjustments of the type without discarding them.
    Status SetNoOp(ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearNoOp(ColorAdjustType type_ = ColorAdjustTypeDefault);
    // Colours from colorLow to colorHigh become transparent.
    Status SetColorKey(ARGB colorLow, ARGB colorHigh,
                       ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearColorKey(ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status SetOutputChannel(ColorChannelFlags channelFlags,
                            ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearOutputChannel(ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status SetOutputChannelColorProfile(const String& colorProfileFilename,
                                        ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearOutputChannelColorProfile(ColorAdjustType type_ = ColorAdjustTypeDefault);
    // Each ColorMap entry pairs an old colour with the new one that replaces it.
    Status SetRemapTable(UINT mapSize, const ColorMap* map,
                         ColorAdjustType type_ = ColorAdjustTypeDefault);
    Status ClearRemapTable(ColorAdjustType type_ = ColorAdjustTypeDefault);
    // Affects brushes only; undo it with ClearBrushRemapTable or with ClearRemapTable for the
    // brush type.
    Status SetBrushRemapTable(UINT mapSize, const ColorMap* map);
    Status ClearBrushRemapTable();
    // color fills the area outside the image when wrap is WrapModeClamp; the default is opaque
    // black.
    Status SetWrapMode(WrapMode wrap, ARGB color = 0xFF000000, bool clamp = false);
    // The palette is adjusted in place, so the caller passes a filled one and keeps a copy if the
    // old colours are still needed.
    Status GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType);
    // Constructors cannot return a Status, so this is where their outcome is asked for.
    Status GetLastStatus() { return TakeLastStatus(); }

private:
    // Used by Clone. Takes over the handle, which may be null when status reports a failure.
    TGPImageAttributes(GpImageAttributes* native, Status status) : TGPWrapper(native, status) {}
    // Shared by the four colour-matrix methods; both matrices may be null when enable is false.
    Status ColorMatrices(ColorAdjustType type_, bool enable, const ColorMatrix* colorMatrix,
                         const ColorMatrix* grayMatrix, ColorMatrixFlags mode);
};
