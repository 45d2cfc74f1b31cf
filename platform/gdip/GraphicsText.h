// Measuring and drawing strings on a graphics. Both run on a context without a painter
// (drawing then draws nothing). A zero layout width or height is unbounded.
#pragma once

#include "platform/gdip/StringFormat.h"

// `length` -1 measures up to the terminating null; no count reads past a null. The format,
// the fitted-character count and the line count may be null.
Status GdipMeasureString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                         const GpRectF* layoutRect, const GpStringFormat* stringFormat,
                         GpRectF* boundingBox, INT* codepointsFitted, INT* linesFilled);
Status GdipDrawString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                      const GpRectF* layoutRect, const GpStringFormat* stringFormat,
                      const GpBrush* brush);
// The glyph outlines of a string, laid out as DrawString would; emSize is in world units.
Status GdipAddPathString(GpPath* path, const WCHAR* string, INT length, const GpFontFamily* family,
                         INT style, REAL emSize, const GpRectF* layoutRect,
                         const GpStringFormat* format);
