#include "platform/gdip/TextLayout.h"

#include "platform/gdip/Graphics.h"
#include "platform/gdip/PaintBackend.h"
#include "platform/gdip/SolidBrush.h"
#include "platform/graphics/FontMapping.h"
#include "platform/graphics/TextMetrics.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The text as displayed after the hot-key prefix mode, with where each displayed character
// came from and which one a shown prefix marks.
struct Displayed {
    QString text;
    std::vector<int> source;  // index in the given text of each displayed character
    int marked = -1;
};

Displayed ApplyPrefix(const QString& text, HotkeyPrefix mode) {
    Displayed shown;
    for (int i = 0; i < text.size(); ++i) {
        if (mode != HotkeyPrefixNone && text[i] == u'&' && i + 1 < text.size()) {
            ++i;  // "&&" shows one "&"; "&x" shows x, marked
            if (text[i] != u'&' && mode == HotkeyPrefixShow && shown.marked < 0) {
                shown.marked = int(shown.text.size());
            }
        }
        shown.text.append(text[i]);
        shown.source.push_back(i);
    }
    return shown;
}

struct Measure {
    const QFont& font;
    double operator()(const QString& text) const { return TextMetrics().WidthF(font, text); }
};

QString WithoutTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    return text.left(end);
}

struct RawLine {
    int start = 0;  // in the displayed text
    int length = 0;
};

// Breaks one paragraph (from `start`, `length` characters) into lines no wider than `width`:
// at spaces, and inside a word only when the word alone does not fit.
void BreakParagraph(const QString& text, int start, int length, double width,
                    const Measure& measure, std::vector<RawLine>& lines) {
    const int end = start + length;
    int lineStart = start;
    int pos = start;
    while (pos < end) {
        int wordEnd = pos;
        while (wordEnd < end && text[wordEnd] != u' ')
            ++wordEnd;
        while (wordEnd < end && text[wordEnd] == u' ')
            ++wordEnd;
        const QString candidate = text.mid(lineStart, wordEnd - lineStart);
        if (measure(WithoutTrailingSpaces(candidate)) <= width) {
            pos = wordEnd;
            continue;
        }
        if (pos > lineStart) {
            lines.push_back({lineStart, pos - lineStart});
            lineStart = pos;
            continue;
        }
        // The word alone is too wide: as many characters as fit, at least one.
        int fit = pos + 1;
        while (fit < wordEnd && measure(text.mid(lineStart, fit + 1 - lineStart)) <= width)
            ++fit;
        lines.push_back({lineStart, fit - lineStart});
        lineStart = pos = fit;
    }
    if (pos > lineStart || lineStart == start) {
        lines.push_back({lineStart, end - lineStart});
    }
}

QString Trimmed(const QString& line, double width, StringTrimming trimming, bool forceEllipsis,
                const Measure& measure) {
    const bool ellipsis = trimming == StringTrimmingEllipsisCharacter ||
                          trimming == StringTrimmingEllipsisWord ||
                          trimming == StringTrimmingEllipsisPath;
    if (trimming == StringTrimmingNone || (!forceEllipsis && measure(line) <= width)) {
        return line;
    }
    const bool byWord = trimming == StringTrimmingWord || trimming == StringTrimmingEllipsisWord;
    QString kept = line;
    const auto fits = [&](const QString& s) {
        return measure(ellipsis ? s + kEllipsis : s) <= width;
    };
    while (!kept.isEmpty() && !fits(kept)) {
        const qsizetype space = byWord ? kept.lastIndexOf(u' ') : -1;
        kept = WithoutTrailingSpaces(space > 0 ? kept.left(space) : kept.left(kept.size() - 1));
    }
    return ellipsis ? kept + kEllipsis : kept;
}

double Aligned(StringAlignment align, double start, double room, double size) {
    switch (align) {
        case StringAlignmentCenter:
            return start + (room - size) / 2;
        case StringAlignmentFar:
            return start + room - size;
        default:
            return start;
    }
}

}  // namespace

QFont QtFont(const QString& familyName, INT style, double emPixels) {
    QFont font(ResolveFontFamily(familyName));
    font.setPixelSize(std::max(1, int(std::lround(emPixels))));
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    font.setKerning(false);
    return font;
}

TextLayout LayOutText(const QString& text, const QFont& font, double emPixels, const GpRectF& rect,
                      const GpStringFormat& format) {
    TextLayout layout;
    layout.font = font;
    const Measure measure{font};
    const FontMeasures metrics = TextMetrics().Measures(font);
    const double lineHeight = metrics.ascent + metrics.descent + metrics.externalLeading;
    const double pad = emPixels / 6;
    const bool bounded = rect.Width > 0;
    const double room =
        bounded ? std::max(0.0, rect.Width - 2 * pad) : std::numeric_limits<double>::infinity();
    const bool wrap = bounded && !(format.flags & StringFormatFlagsNoWrap);
    const bool trailing = format.flags & StringFormatFlagsMeasureTrailingSpaces;

    const Displayed shown = ApplyPrefix(text, format.hotkeyPrefix);
    std::vector<RawLine> raw;
    int start = 0;
    while (start <= shown.text.size()) {
        qsizetype newline = shown.text.indexOf(u'\n', start);
        if (newline < 0)
            newline = shown.text.size();
        int length = int(newline) - start;
        if (length > 0 && shown.text[start + length - 1] == u'\r')
            --length;
        if (wrap) {
            BreakParagraph(shown.text, start, length, room, measure, raw);
        } else {
            raw.push_back({start, length});
        }
        start = int(newline) + 1;
    }
    if (shown.text.isEmpty()) {
        raw.clear();
    }

    // Lines that show: all, or those that start (with the line limit: end) inside the height.
    std::size_t visible = raw.size();
    if (rect.Height > 0) {
        const bool whole = format.flags & StringFormatFlagsLineLimit;
        visible = 0;
        while (visible < raw.size() && (whole ? (visible + 1) * lineHeight <= rect.Height + 1e-6
                                              : visible * lineHeight < rect.Height)) {
            ++visible;
        }
    }
    double widest = 0;
    for (std::size_t i = 0; i < visible; ++i) {
        QString line = shown.text.mid(raw[i].start, raw[i].length);
        if (!trailing)
            line = WithoutTrailingSpaces(line);
        if (bounded) {
            const bool cutBelow = i + 1 == visible && visible < raw.size();
            line = Trimmed(line, room, format.trimming, cutBelow, measure);
        }
        LaidLine laid;
        laid.text = line;
        laid.width = measure(line);
        if (shown.marked >= raw[i].start && shown.marked < raw[i].start + line.size()) {
            laid.underlined = shown.marked - raw[i].start;
        }
        widest = std::max(widest, laid.width);
        layout.lines.push_back(laid);
    }
    layout.linesFilled = INT(visible);
    if (visible > 0) {
        const RawLine& last = raw[visible - 1];
        const int end = last.start + last.length;
        layout.codepointsFitted =
            end < int(shown.source.size()) ? shown.source[std::size_t(end)] : int(text.size());
        // A line break that was consumed counts as fitted.
        if (visible < raw.size()) {
            layout.codepointsFitted = shown.source[std::size_t(raw[visible].start)];
        }
    }

    double boxWidth = layout.lines.empty() ? 0 : widest + 2 * pad;
    double boxHeight = double(visible) * lineHeight;
    if (bounded)
        boxWidth = std::min<double>(boxWidth, rect.Width);
    if (rect.Height > 0)
        boxHeight = std::min<double>(boxHeight, rect.Height);
    const double boxX = bounded ? Aligned(format.alignment, rect.X, rect.Width, boxWidth)
                                : Aligned(format.alignment, rect.X, 0, boxWidth);
    const double boxY = rect.Height > 0
                            ? Aligned(format.lineAlignment, rect.Y, rect.Height, boxHeight)
                            : Aligned(format.lineAlignment, rect.Y, 0, boxHeight);
    layout.box = {REAL(boxX), REAL(boxY), REAL(boxWidth), REAL(boxHeight)};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        LaidLine& line = layout.lines[i];
        line.x = Aligned(format.alignment, boxX + pad, boxWidth - 2 * pad, line.width);
        line.baseline = boxY + double(i) * lineHeight + metrics.ascent;
    }
    layout.clipped = rect.Width > 0 && rect.Height > 0 && !(format.flags & StringFormatFlagsNoClip);
    layout.clip = rect;
    return layout;
}

void PaintText(const GpGraphics& graphics, const TextLayout& layout, const GpBrush& brush) {
    const PaintScope scope(graphics);
    QPainter* painter = scope.Painter();
    if (painter == nullptr) {
        return;
    }
    const int hint = graphics.textRenderingHint;
    const bool smooth = hint != TextRenderingHintSingleBitPerPixelGridFit &&
                        hint != TextRenderingHintSingleBitPerPixel;
    QFont font = layout.font;
    font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    painter->setRenderHint(QPainter::TextAntialiasing, smooth);
    painter->setFont(font);
    if (layout.clipped) {
        const GpRectF& r = layout.clip;
        painter->setClipRect(QRectF(r.X, r.Y, r.Width, r.Height), Qt::IntersectClip);
    }
    const QtFill fill = ToQtFill(brush, painter->transform(), graphics.AntiAliased());
    const bool solid = brush.Type() == BrushTypeSolidColor;
    const FontMeasures metrics = TextMetrics().Measures(font);
    for (const LaidLine& line : layout.lines) {
        if (solid) {
            painter->setPen(QPen(fill.brush.color()));
            painter->drawText(QPointF(line.x, line.baseline), line.text);
        } else {
            QPainterPath glyphs;
            glyphs.addText(QPointF(line.x, line.baseline), font, line.text);
            FillOnPainter(painter, glyphs, fill);
        }
        if (line.underlined >= 0) {
            const double x = line.x + TextMetrics().WidthF(font, line.text.left(line.underlined));
            const double width = TextMetrics().WidthF(font, line.text.mid(line.underlined, 1));
            const double thickness = std::max(1.0, font.pixelSize() / 14.0);
            QPainterPath underline;
            underline.addRect(
                QRectF(x, line.baseline + std::max(1.0, metrics.descent / 2.0), width, thickness));
            FillOnPainter(painter, underline, fill);
        }
    }
}

QPainterPath TextOutline(const TextLayout& layout) {
    QPainterPath outline;
    for (const LaidLine& line : layout.lines) {
        outline.addText(QPointF(line.x, line.baseline), layout.font, line.text);
    }
    return outline;
}
