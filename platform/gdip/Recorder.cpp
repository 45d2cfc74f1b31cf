/*
 * Collects drawing records for the recorder installed last. Constructor and destructor swap the
 * shared pointer current, so recorders nest: the inner one receives the records and the outer one
 * resumes afterwards. With none installed, Record drops its argument.
 */
#include "platform/gdip/Recorder.h"

#include "platform/gdip/Brush.h"
#include "platform/gdip/LineBrush.h"
#include "platform/gdip/Pen.h"

namespace {

ScopedGdipRecorder* current = nullptr;

}  // namespace

ScopedGdipRecorder::ScopedGdipRecorder() : previous_(current) {
    current = this;
}

// Recorders must be destroyed in reverse order of creation, or current would point to one that is
// gone.
ScopedGdipRecorder::~ScopedGdipRecorder() {
    current = previous_;
}

bool Recording() {
    return current != nullptr;
}

void Record(GdipRecord record) {
    if (current != nullptr) {
        current->records_.push_back(std::move(record));
    }
}

GdipRecord BrushRecord(const char* operation, const QPainterPath& geometry, const GpBrush& brush) {
    GdipRecord record;
    record.operation = operation;
    record.geometry = geometry;
    record.brushType = brush.Type();
    record.colors = brush.Colors();
    if (const auto* line = dynamic_cast<const GpLineGradient*>(&brush)) {
        record.brushRect = line->rect;
    }
    return record;
}

// The pen must have a brush, which supplies the type and colours.
GdipRecord PenRecord(const char* operation, const QPainterPath& geometry, const GpPen& pen) {
    GdipRecord record = BrushRecord(operation, geometry, *pen.brush);
    record.penWidth = pen.width;
    record.dashStyle = pen.dashStyle;
    return record;
}

std::vector<GdipRecord> ScopedGdipRecorder::RecordsOf(const std::string& Operation) const {
    std::vector<GdipRecord> found;
    for (const GdipRecord& record : records_) {
        if (record.operation == Operation) {
            found.push_back(record);
        }
    }
    return found;
}
