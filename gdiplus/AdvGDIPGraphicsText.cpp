// The text calls of TGPGraphics and its helpers over platform fonts.
#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "platform/core/Rounding.h"

namespace {

// "&&" as the one "&" it shows; any other character stays.
String CollapseDoubledAmpersands(const String& text) {
    String result;
    // The result is never longer than the text, so one reservation is enough.
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        // Skipping the second "&" keeps it from starting a new pair: "&&&" gives "&&" and "&&&&"
        // also gives "&&". The bound check lets a lone "&" at the end through unchanged.
        if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] == u'&') {
            ++i;
        }
    }
    return result;
}

// How much narrower than GDI+'s measured box a GDI line of the font is.
int WidthPad(int points) {
    // Dividing by 1.5 keeps the fraction until the rounding: 8 points or fewer give 2, 9 points
    // give 1 + 2 = 3, 12 points give 3 + 2 = 5.
    return points > 8 ? int(Round((points - 8) / 1.5)) + 2 : 2;
}

}  // namespace

Status TGPGraphics::MeasureString(const String& string_, INT length, const TGPFont* font,
                                  const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                                  TGPRectF& boundingBox, INT* codepointsFitted, INT* linesFilled) {
    return RecordStatus(GdipMeasureString(NativeHandle(), WideText(string_), length, NativeOf(font),
                                          &layoutRect, NativeOf(stringFormat), &boundingBox,
                                          codepointsFitted, linesFilled));
}

Status TGPGraphics::MeasureString(const String& string_, INT length, const TGPFont* font,
                                  const TGPPointF& origin, const TGPStringFormat* stringFormat,
                                  TGPRectF& boundingBox) {
    // A layout rectangle of zero width and height sets no limits in GDI+, so the text is measured
    // from the origin without wrapping.
    return MeasureString(string_, length, font, MakeGPRectF(origin.X, origin.Y, 0, 0), stringFormat,
                         boundingBox);
}

Status TGPGraphics::MeasureString(const String& string_, INT length, const TGPFont* font,
                                  const TGPRectF& layoutRect, TGPRectF& boundingBox) {
    return MeasureString(string_, length, font, layoutRect, nullptr, boundingBox);
}

Status TGPGraphics::DrawString(const String& string_, INT, const TGPFont* font,
                               const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                               const TGPBrush* brush) {
    // The full size is passed here, so shortening the text is the only way to draw less of it.
    return RecordStatus(GdipDrawString(NativeHandle(), WideText(string_), INT(string_.size()),
                                       NativeOf(font), &layoutRect, NativeOf(stringFormat),
                                       NativeOf(brush)));
}

Status TGPGraphics::DrawString(const String& string_, INT length, const TGPFont* font,
                               const TGPPointF& origin, const TGPStringFormat* stringFormat,
                               const TGPBrush* brush) {
    return DrawString(string_, length, font, MakeGPRectF(origin.X, origin.Y, 0, 0), stringFormat,
                      brush);
}

Status TGPGraphics::DrawString(const String& string_, INT length, const TGPFont* font,
                               const TGPPointF& origin, const TGPBrush* brush) {
    return DrawString(string_, length, font, origin, nullptr, brush);
}

// The font must not be null. Only the two "not found" statuses lead to the second family; after
// another failure the first one is still used, and the trouble shows in the status of the returned
// font.
std::unique_ptr<TGPFont> TGPGraphics::MakeFont(const TFont* font) {
    auto family = std::make_unique<TGPFontFamily>(font->Name());
    if (family->Status() == FontFamilyNotFound || family->Status() == FontStyleNotFound) {
        family = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
    }
    // The style bits go to GDI+ unchanged, so both sides must number them alike: bold and italic
    // together are 3. The family is released on return, after the font has been made from it.
    return std::make_unique<TGPFont>(family.get(), REAL(font->Size()), INT(font->Style().Bits()),
                                     UnitPoint);
}

// Returns the box instead of the status, so a failed measurement is seen only in the recorded
// status.
TGPRectF TGPGraphics::Measured(const String& text, INT length, const TGPFont* font,
                               const TGPRectF& layoutRect) {
    TGPRectF box;
    MeasureString(text, length, font, layoutRect, box);
    return box;
}

// Makes a font on each call, which is costly in loops. Unlike DrawText, it keeps GDI+'s side
// padding in the width and counts "&&" as two characters.
INT TGPGraphics::TextWidth(const String& string_, const TFont* font) {
    const std::unique_ptr<TGPFont> f = MakeFont(font);
    return INT(Round(Measured(string_, -1, f.get(), MakeGPRectF(0, 0, 10000, 10000)).Width));
}

INT TGPGraphics::TextHeight(const String& string_, const TFont* font) {
    const std::unique_ptr<TGPFont> f = MakeFont(font);
    return INT(Round(Measured(string_, -1, f.get(), MakeGPRectF(0, 0, 10000, 10000)).Height));
}

// Takes size and colour from the platform font, as the overload it forwards to cannot read them
// from a GDI+ font.
INT TGPGraphics::DrawText(const String& string_, INT len, TRect& rect, const TFont* font,
                          unsigned style, TColor bkColor) {
    const std::unique_ptr<TGPFont> f = MakeFont(font);
    return DrawText(string_, len, rect, f.get(), font->Size(), font->Color(), style, bkColor);
}

INT TGPGraphics::DrawText(const String& string_, INT len, TRect& rect, const TGPFont* f, int points,
                          TColor color, unsigned style, TColor bkColor) {
    const bool prefixes = (style & DT_NOPREFIX) == 0;
    const String text = prefixes ? CollapseDoubledAmpersands(string_) : string_;
    // Measuring is needed for a caller who wants the size and for the box behind the text;
    // otherwise it is skipped and rect stays as it came.
    if ((style & DT_CALCRECT) != 0 || bkColor != clNone) {
        String s = text;
        INT measuredLength = len;
        if (prefixes && len >= 0) {
            // The length counts characters of the original text, but the collapsed one is
            // measured. For "a&&b" and length 3, "a&&" collapses to "a&", so 2 is passed. A
            // negative length skips this and still means the whole text.
            measuredLength = INT(CollapseDoubledAmpersands(string_.left(len)).size());
        }
        const int pad = WidthPad(points);
        // A trailing space would not be measured; an "i" stands in for it.
        if (s.size() > 1 && s.back() == u' ') {
            // Only the copy changes; the text drawn below keeps its space.
            s.back() = u'i';
        }
        // The extra 1000 units of width keep a line from wrapping when rect is narrow or empty.
        const TGPRectF box = Measured(
            s, measuredLength, f,
            MakeGPRectF(REAL(rect.Left), REAL(rect.Top), REAL(rect.Right - rect.Left + 1000),
                        REAL(rect.Bottom - rect.Top)));
        // At 12 points the pad is 5: a box 50.4 wide with Left 10 gives 45.4, rounded to 45, so
        // Right becomes 55.
        rect.Right = rect.Left + int(Round(box.Width - pad));
        rect.Bottom = rect.Top + int(Round(box.Height));
        if (bkColor != clNone) {
            // Painted before the text, which it would otherwise cover. It uses the unrounded size.
            const TGPSolidBrush background(ColorToOpaqueARGB(bkColor));
            FillRectangle(&background, REAL(rect.Left + 1), REAL(rect.Top), box.Width - pad + 1,
                          box.Height);
        }
    }
    if ((style & DT_CALCRECT) == 0) {
        const TGPSolidBrush ink(ColorToOpaqueARGB(color));
        // The origin form has no layout width, so the text is not wrapped or cut at rect's edges.
        DrawString(text, -1, f, MakeGPPointF(REAL(rect.Left), REAL(rect.Top)), &ink);
    }
    // Without measuring this is the height the caller passed in, not that of the text.
    return rect.Bottom - rect.Top;
}
