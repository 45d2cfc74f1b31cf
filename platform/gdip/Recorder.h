// A test hook: while a recorder is installed, every fill, draw, clip, text and image call of
// every graphics is reported to it in order, with its world geometry and the brush's or
// pen's colours.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <QtCore/QString>
#include <QtGui/QPainterPath>

#include <string>
#include <vector>

struct GdipRecord {
    std::string operation;  // the flat function's name, e.g. "GdipFillPath"
    QPainterPath geometry;  // world coordinates
    int brushType = -1;     // GpBrushType of the brush or the pen's brush; -1 for none
    GpRectF brushRect;      // a linear gradient's rectangle
    std::vector<ARGB> colors;
    REAL penWidth = 0;
    int dashStyle = 0;
    int combineMode = -1;
    QString text;
};

class ScopedGdipRecorder {
public:
    ScopedGdipRecorder();
    ~ScopedGdipRecorder();
    ScopedGdipRecorder(const ScopedGdipRecorder&) = delete;
    ScopedGdipRecorder& operator=(const ScopedGdipRecorder&) = delete;
    const std::vector<GdipRecord>& Records() const { return records_; }
    // The records of one flat function, in their order.
    std::vector<GdipRecord> RecordsOf(const std::string& Operation) const;

private:
    friend void Record(GdipRecord record);
    std::vector<GdipRecord> records_;
    ScopedGdipRecorder* previous_;
};

bool Recording();
void Record(GdipRecord record);

struct GpBrush;
struct GpPen;
// Record entries for the usual call shapes.
GdipRecord BrushRecord(const char* operation, const QPainterPath& geometry, const GpBrush& brush);
GdipRecord PenRecord(const char* operation, const QPainterPath& geometry, const GpPen& pen);
