// The text back end: laying a string out in a rectangle (wrapping, trimming, alignments,
// hot-key prefixes, 1/6 em padding per side) with the metrics of platform/graphics'
// TextMetricsProvider, and drawing or outlining the result through Qt.
#pragma once

#include "platform/gdip/StringFormat.h"

#include <QtGui/QFont>
#include <QtGui/QPainterPath>

#include <vector>

struct GpGraphics;
struct GpBrush;

struct LaidLine {
    QString text;
    double x = 0;         // world position of the line's left end
    double baseline = 0;  // world position of its baseline
    double width = 0;
    int underlined = -1;  // index of the character a shown hot-key prefix marks
};

struct TextLayout {
    QFont font;
    std::vector<LaidLine> lines;
    GpRectF box;
    INT codepointsFitted = 0;
    INT linesFilled = 0;
    GpRectF clip;  // the layout rectangle, when drawing clips to it
    bool clipped = false;
};

// The Qt font of a family name, style bits and em size in pixels.
QFont QtFont(const QString& familyName, INT style, double emPixels);
TextLayout LayOutText(const QString& text, const QFont& font, double emPixels,
                      const GpRectF& layoutRect, const GpStringFormat& format);
void PaintText(const GpGraphics& graphics, const TextLayout& layout, const GpBrush& brush);
// The glyph outlines of the laid-out text, in world coordinates.
QPainterPath TextOutline(const TextLayout& layout);
