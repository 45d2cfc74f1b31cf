// Our own rasteriser for path gradients on paths other than an ellipse: the colour field of
// the brush, one texel per world unit, ready to be used as a texture over its path.
#pragma once

#include <QtCore/QPointF>
#include <QtGui/QImage>

struct GpPathGradient;

struct GradientField {
    QImage image;    // premultiplied ARGB; transparent outside the path
    QPointF origin;  // the world point whose colour texel (0, 0) holds
};

// Splits the outline into triangles around the centre point; in each, the blend factor is
// an affine function of the position, so every texel costs O(1). Texels whose blend is
// constant (the inner part) are filled as whole spans. Triangles are grown by one texel so
// that anti-aliased edges find their colour. Empty when the path is too large or has no area.
GradientField RasterisePathGradient(const GpPathGradient& brush);
