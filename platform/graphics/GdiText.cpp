// Text output and measurement on a device context.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/TextRun.h"

#include <QtGui/QPainter>

namespace {

// A negative count means the whole string, and a count past the end is cut to its length: of
// "Hello", 3 gives "Hel" while -1 and 9 both give "Hello".
QString Prefix(const QString& text, int count) {
    return count < 0 ? text : text.left(count);
}

}  // namespace

// The height comes from the font and not from the characters, so an empty run is as tall as a full
// one. dc is dereferenced unchecked; the functions below test it for null first.
TextRunLayout MeasureRun(HDC dc, const QString& text) {
    const QFont& font = dc->CurrentQFont();
    const FontMeasures m = TextMetrics().Measures(font);
    return {TextMetrics().Width(font, text), m.ascent + m.descent, m.ascent};
}

// (x, y) is the top left corner of the run, which becomes the painter's origin; the background,
// text and underline are then placed relative to it and turn together. An underlineIndex outside
// the text, such as -1, draws no underline.
void DrawRun(HDC dc, int x, int y, const QString& text, int underlineIndex, bool opaque) {
    QPainter* painter = dc->Prepare();
    if (painter == nullptr) {
        return;
    }
    const DcState& s = dc->State();
    const TextRunLayout layout = MeasureRun(dc, text);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->translate(x, y);
    // lfEscapement counts tenths of a degree counterclockwise, while QPainter turns clockwise for
    // positive angles, hence the minus: 900 becomes -90 and the text runs upwards.
    if (s.logFont.lfEscapement != 0) {
        painter->rotate(-s.logFont.lfEscapement / 10.0);
    }
    if (opaque) {
        painter->fillRect(QRect(0, 0, layout.width, layout.height),
                          ToQColor(TColor(s.bkColor & 0xFFFFFF)));
    }
    const QColor color = ToQColor(TColor(s.textColor & 0xFFFFFF));
    painter->setFont(dc->CurrentQFont());
    painter->setPen(color);
    // drawText wants the baseline, so the ascent is added to keep the top of the run at the
    // origin.
    painter->drawText(QPoint(0, layout.ascent), text);
    if (underlineIndex >= 0 && underlineIndex < text.size()) {
        const QFont& font = dc->CurrentQFont();
        // The width of the text before the marked character gives the underline's left edge. A
        // character that measures zero still gets a line one pixel wide.
        const int left = TextMetrics().Width(font, text.left(underlineIndex));
        const int width = TextMetrics().Width(font, text.mid(underlineIndex, 1));
        painter->fillRect(QRect(left, layout.ascent + 1, std::max(width, 1), 1), color);
    }
}

// Sizes are measured from the font in use, while weight, style flags and character set are taken
// from the LOGFONT that was asked for.
bool GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    if (dc == nullptr || metrics == nullptr) {
        return false;
    }
    const LOGFONT& f = dc->State().logFont;
    const FontMeasures m = TextMetrics().Measures(dc->CurrentQFont());
    TEXTMETRIC t;
    t.tmAscent = m.ascent;
    t.tmDescent = m.descent;
    t.tmHeight = m.ascent + m.descent;
    t.tmInternalLeading = m.internalLeading;
    t.tmExternalLeading = m.externalLeading;
    t.tmAveCharWidth = m.aveCharWidth;
    t.tmMaxCharWidth = m.maxCharWidth;
    t.tmWeight = f.lfWeight;
    t.tmItalic = f.lfItalic;
    t.tmUnderlined = f.lfUnderline;
    t.tmStruckOut = f.lfStrikeOut;
    // Every face here is a scalable outline face; the pitch bit is set for variable pitch.
    t.tmPitchAndFamily = TMPF_VECTOR | TMPF_TRUETYPE | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH);
    t.tmCharSet = f.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : f.lfCharSet;
    *metrics = t;
    return true;
}

bool GetTextExtentPoint32(HDC dc, const QString& text, int count, SIZE* size) {
    if (dc == nullptr || size == nullptr) {
        return false;
    }
    const TextRunLayout layout = MeasureRun(dc, Prefix(text, count));
    *size = {layout.width, layout.height};
    return true;
}

bool TextOut(HDC dc, int x, int y, const QString& text, int count) {
    if (dc == nullptr) {
        return false;
    }
    DrawRun(dc, x, y, Prefix(text, count), -1, dc->State().bkMode == OPAQUE);
    return true;
}

bool ExtTextOut(HDC dc, int x, int y, unsigned options, const RECT* rect, const QString& text,
                int count) {
    if (dc == nullptr) {
        return false;
    }
    QPainter* painter = dc->Prepare();
    // With no painter there is nothing to draw on, and the call still counts as a success.
    if (painter == nullptr) {
        return true;
    }
    // This fill covers the caller's rectangle whatever bkMode is; OPAQUE mode additionally fills
    // the box behind the text in DrawRun.
    if (rect != nullptr && (options & ETO_OPAQUE) != 0) {
        painter->fillRect(rect->ToQRect(), ToQColor(TColor(dc->State().bkColor & 0xFFFFFF)));
    }
    // The clip is narrowed between SaveDC and RestoreDC, so it applies to this text and not to
    // later drawing.
    const int saved = SaveDC(dc);
    if (rect != nullptr && (options & ETO_CLIPPED) != 0) {
        IntersectClipRect(dc, rect->Left, rect->Top, rect->Right, rect->Bottom);
    }
    DrawRun(dc, x, y, Prefix(text, count), -1, dc->State().bkMode == OPAQUE);
    RestoreDC(dc, saved);
    return true;
}
