// Internal: colour keys, the one colour of an opaque image that stands for "transparent".
#pragma once

#include "platform/graphics/Colors.h"

#include <QtGui/QImage>

// The image as ARGB32 with every pixel of the key's RGB made fully transparent.
QImage WithoutKeyColour(const QImage& image, TColor key);

// A two-colour (1-bit) image as ARGB32: its dark pixels in SetColour, its light ones in
// ClearColour, or left out (fully transparent) when ClearColour is clNone.
QImage MonochromeInColours(const QImage& image, TColor setColour, TColor clearColour);
