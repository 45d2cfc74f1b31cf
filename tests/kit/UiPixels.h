// Rendering controls into images and checking the pixels that matter.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <gtest/gtest.h>
#include <QtGui/QImage>

class TControl;

#include <QtCore/QByteArray>
#include <QtGui/QColor>

namespace UiPixels {

// The control as it looks on the screen (a windowless control cut from its parent's image).
QImage Render(TControl* Control);
// The control painted into a memory context of its size (CreateCompatibleDC with a selected
// bitmap, sent as WM_PAINT's device context), as the context's bitmap holds it afterwards.
QImage PaintIntoMemory(TControl* Control);
// The colour of a pixel as a TColor (0x00BBGGRR).
TColor PixelAt(const QImage& Image, int X, int Y);
// Whether two colours differ by at most Tolerance in each channel.
bool ColorsNear(TColor A, TColor B, int Tolerance = 0);
// Succeeds when the pixel has the colour (after resolving system colours).
::testing::AssertionResult PixelIs(const QImage& Image, int X, int Y, TColor Expected,
                                   int Tolerance = 0);
// The number of pixels in Rect that have the colour.
int CountPixels(const QImage& Image, const TRect& Rect, TColor Color, int Tolerance = 0);

// A PNG file of one colour, for pictures loaded from bytes.
QByteArray SolidPng(int Width, int Height, QColor Color);

// Saves the picture under Name in the folder QV_TEST_IMAGES names, for a look by eye; without
// it nothing is written (tests never write into the working directory).
void KeepForALook(const QImage& Image, const char* Name);

}  // namespace UiPixels
