#include "platform/gdip/GraphicsText.h"

#include "platform/gdip/Brush.h"
#include "platform/gdip/Check.h"
#include "platform/gdip/Graphics.h"
#include "platform/gdip/Path.h"
#include "platform/gdip/Recorder.h"
#include "platform/gdip/TextLayout.h"

namespace {

TextLayout Layout(const QString& text, const GpFont& font, const GpRectF& rect,
                  const GpStringFormat* format) {
    const double em = EmPixels(font.emSize, font.unit);
    return LayOutText(text, QtFont(font.familyName, font.style, em), em, rect,
                      format ? *format : GpStringFormat{});
}

}  // namespace

Status GdipMeasureString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                         const GpRectF* layoutRect, const GpStringFormat* stringFormat,
                         GpRectF* boundingBox, INT* codepointsFitted, INT* linesFilled) {
    GDIP_CHECK(string, font, layoutRect, boundingBox);
    GDIP_CHECK_GRAPHICS(graphics);
    const TextLayout layout =
        Layout(TextArgument(string, length), *font, *layoutRect, stringFormat);
    *boundingBox = layout.box;
    if (codepointsFitted != nullptr) {
        *codepointsFitted = layout.codepointsFitted;
    }
    if (linesFilled != nullptr) {
        *linesFilled = layout.linesFilled;
    }
    return Ok;
}

Status GdipDrawString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                      const GpRectF* layoutRect, const GpStringFormat* stringFormat,
                      const GpBrush* brush) {
    GDIP_CHECK(string, font, layoutRect, brush);
    GDIP_CHECK_GRAPHICS(graphics);
    const QString text = TextArgument(string, length);
    const TextLayout layout = Layout(text, *font, *layoutRect, stringFormat);
    QPainterPath area;
    area.addRect(QRectF(layoutRect->X, layoutRect->Y, layoutRect->Width, layoutRect->Height));
    GdipRecord record = BrushRecord("GdipDrawString", area, *brush);
    record.text = text;
    Record(std::move(record));
    PaintText(*graphics, layout, *brush);
    return Ok;
}

Status GdipAddPathString(GpPath* path, const WCHAR* string, INT length, const GpFontFamily* family,
                         INT style, REAL emSize, const GpRectF* layoutRect,
                         const GpStringFormat* format) {
    GDIP_CHECK(path, string, family, layoutRect);
    if (!(emSize > 0)) {
        return InvalidParameter;
    }
    const TextLayout layout =
        LayOutText(TextArgument(string, length), QtFont(family->name, style, emSize), emSize,
                   *layoutRect, format ? *format : GpStringFormat{});
    AppendPainterPath(*path, TextOutline(layout));
    return Ok;
}
