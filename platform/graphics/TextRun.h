// Internal: one line of text drawn in the device context's font, colours and background
// mode, as TextOut and DrawText draw it.
#pragma once

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/TextMetrics.h"

#include <QtCore/QString>

struct TextRunLayout {
    int width = 0;
    int height = 0;
    int ascent = 0;
};

TextRunLayout MeasureRun(HDC dc, const QString& text);
// Draws the run with the top-left of its box at (x, y), turned about that point by the
// font's escapement; underlineIndex marks a prefixed character (-1: none); opaque fills
// the box with the background colour first.
void DrawRun(HDC dc, int x, int y, const QString& text, int underlineIndex, bool opaque);
