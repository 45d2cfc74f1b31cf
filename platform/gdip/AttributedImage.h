// What an image drawn through attributes shows: the part of it the source rectangle reads, the
// outside of the image filled by the attributes' wrap mode, recoloured by the bitmap
// adjustments in force.
#pragma once

#include "platform/gdip/ImageAttributes.h"

#include <QtCore/QRectF>
#include <QtGui/QImage>

#include <optional>

// A wrapped source larger than this many pixels, or reaching farther from the image's origin,
// is not built (its drawing answers OutOfMemory).
inline constexpr double kMaxWrappedSourcePixels = 1 << 24;
inline constexpr double kFarthestSource = 1 << 30;

// The pixels to draw; `source` is moved into their coordinates. None when the wrapped source
// would be too large.
std::optional<QImage> AttributedSource(const QImage& pixels, QRectF& source,
                                       const GpImageAttributes& attributes);
