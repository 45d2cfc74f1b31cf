// Recolouring: one kind of use's adjustments applied to colours in GDI+'s order (remap table,
// colour key, colour matrix, threshold, gamma, output channel).
#pragma once

#include "platform/gdip/ImageAttributes.h"

#include <QtGui/QImage>

#include <array>

class ColorAdjuster {
public:
    // Keeps a reference: the adjustments must outlive the adjuster.
    explicit ColorAdjuster(const ColorAdjustments& adjustments);

    // An unpremultiplied colour adjusted; a keyed colour comes out transparent (0).
    ARGB operator()(ARGB color) const;

private:
    ARGB ThroughMatrix(ARGB color) const;

    const ColorAdjustments& adjustments_;
    // Threshold then gamma, which act on each colour channel alone, as one table of levels.
    std::array<BYTE, 256> levels_{};
};

// Premultiplied pixels with every pixel adjusted, in one pass.
QImage AdjustedPixels(const QImage& pixels, const ColorAdjustments& adjustments);
