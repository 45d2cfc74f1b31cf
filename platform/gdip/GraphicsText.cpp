/*
 * Measures, draws and outlines strings, all from a TextLayout. Measuring and drawing go through
 * Layout, which can keep results per thread, so a caption measured and then drawn with the same
 * arguments need be laid out only once. Drawing also records the text before painting it. Outlines
 * for paths call LayOutText directly and bypass that memo.
 */
#include "platform/gdip/GraphicsText.h"

#include "platform/gdip/Brush.h"
#include "platform/gdip/Check.h"
#include "platform/gdip/Graphics.h"
#include "platform/gdip/Path.h"
#include "platform/gdip/Recorder.h"
#include "platform/gdip/TextLayout.h"
#include "platform/graphics/TextMetrics.h"

#include <QtCore/QHashFunctions>

#include <tuple>
#include <unordered_map>

namespace {

// Everything a layout depends on: the same key always lays out the same way.
struct LayoutKey {
    QString text;
    QString familyName;
    INT style = 0;
    double em = 0;
    GpRectF rect{};
    GpStringFormat format;

    // Works from the key's fields alone. A new input to the layout must become a field and join
    // operator==, or Find would return a layout made for another value.
    static TextLayout LayOut(const LayoutKey& k) {
        return LayOutText(k.text, QtFont(k.familyName, k.style, k.em), k.em, k.rect, k.format);
    }

    bool operator==(const LayoutKey& other) const {
        // The comparison is exact, so rectangles 100 and 100.5 wide have separate entries.
        const auto fields = [](const LayoutKey& k) {
            return std::tie(k.text, k.familyName, k.style, k.em, k.rect.X, k.rect.Y, k.rect.Width,
                            k.rect.Height, k.format);
        };
        return fields(*this) == fields(other);
    }
};

struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& k) const {
        // Of the format only the flags are hashed. Formats that differ elsewhere share a hash and
        // are told apart by operator==, while equal keys still hash alike.
        return qHashMulti(0, k.text, k.familyName, k.style, k.em, k.rect.X, k.rect.Y, k.rect.Width,
                          k.rect.Height, k.format.flags);
    }
};

// A control measures and draws the same captions on every paint; laying them out anew each
// time (font, metrics, line breaks) costs more than the rest of its paint.
class LayoutMemo {
public:
    // The reference stays good until a later call clears the map, so a caller that keeps the
    // layout must copy it.
    const TextLayout& Find(LayoutKey key) {
        if (const auto found = layouts_.find(key); found != layouts_.end()) {
            return found->second;
        }
        // There is no order of use to evict by: with 512 layouts held, the next new key empties
        // the map and starts again.
        if (layouts_.size() >= kMaxLayouts) {
            layouts_.clear();
        }
        // Laid out before the emplace, which moves the key away.
        TextLayout laid = LayoutKey::LayOut(key);
        return layouts_.emplace(std::move(key), std::move(laid)).first->second;
    }

private:
    static constexpr std::size_t kMaxLayouts = 512;
    std::unordered_map<LayoutKey, TextLayout, LayoutKeyHash> layouts_;
};

TextLayout Layout(const QString& text, const GpFont& font, const GpRectF& rect,
                  const GpStringFormat* format) {
    // A null format becomes a default one, so both share an entry. The size is keyed in pixels,
    // after the unit is converted.
    LayoutKey key{text,       font.familyName,
                  font.style, EmPixels(font.emSize, font.unit),
                  rect,       format ? *format : GpStringFormat{}};
    // Here the memo is neither read nor filled; the text is laid out anew.
    if (!TextMetricsAreQts()) {
        return LayoutKey::LayOut(key);
    }
    // Painting runs on the GUI thread only, but the flat API may be called from any.
    thread_local LayoutMemo memo;
    // Returned by value, so the caller's copy outlives a later clearing of the memo.
    return memo.Find(std::move(key));
}

}  // namespace

Status GdipMeasureString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                         const GpRectF* layoutRect, const GpStringFormat* stringFormat,
                         GpRectF* boundingBox, INT* codepointsFitted, INT* linesFilled) {
    GDIP_CHECK(string, font, layoutRect, boundingBox);
    GDIP_CHECK_GRAPHICS(graphics);
    // The graphics is only checked; the result depends on the text, font, rectangle and format.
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
    // The record carries the layout rectangle, not the extent of the glyphs.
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
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(emSize > 0)) {
        return InvalidParameter;
    }
    // The size is already in world units, so it is used without EmPixels.
    const TextLayout layout =
        LayOutText(TextArgument(string, length), QtFont(family->name, style, emSize), emSize,
                   *layoutRect, format ? *format : GpStringFormat{});
    AppendPainterPath(*path, TextOutline(layout));
    return Ok;
}
