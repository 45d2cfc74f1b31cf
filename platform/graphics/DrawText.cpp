// DrawText: prefixes, line breaks, word wrapping, ellipsis, alignment and measuring.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/TextRun.h"

#include <vector>

namespace {

// The text as it is measured and drawn, with the prefix characters taken out. An underline of -1
// means that no character is marked.
struct PreparedText {
    QString text;
    int underline = -1;  // index of the prefixed character in text
};

// "&x" marks x as the access key (the last one counts), "&&" is a literal "&".
PreparedText StripPrefixes(const QString& source, unsigned format) {
    if ((format & DT_NOPREFIX) != 0) {
        return {source, -1};
    }
    PreparedText result;
    result.text.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] != u'&') {
            result.text.append(source[i]);
        } else if (i + 1 < source.size()) {
            // Steps to the character after the prefix. A single "&" at the very end of the text
            // never gets here and is dropped.
            ++i;
            if (source[i] != u'&') {
                // Taken before the append, so it is the place the character is about to fill:
                // "A&&B&C" gives "A&BC" with underline 3.
                result.underline = int(result.text.size());
            }
            result.text.append(source[i]);
        }
    }
    // The prefixes are still removed; only the mark is given up.
    if ((format & DT_HIDEPREFIX) != 0) {
        result.underline = -1;
    }
    return result;
}

// Replaces tabs by spaces up to the next multiple of eight columns. Columns count characters, not
// pixels, and start again after a line break.
QString ExpandTabs(const QString& text) {
    QString out;
    int column = 0;
    for (const QChar c : text) {
        if (c == u'\t') {
            // Between 1 and 8 spaces: in "ab\tc" the tab stands at column 2 and becomes 6 spaces,
            // so c lands in column 8.
            const int spaces = 8 - column % 8;
            out.append(QString(spaces, u' '));
            column += spaces;
        } else {
            out.append(c);
            column = (c == u'\n' || c == u'\r') ? 0 : column + 1;
        }
    }
    return out;
}

struct Line {
    int start = 0;  // offset in the prepared text
    QString text;
};

// Splits text into lines and measures them for one DrawText call, in the font dc has at the moment
// of each measurement. The width is the limit for both word wrap and ellipsis.
class Layout {
public:
    Layout(HDC dc, unsigned format, int width) : dc_(dc), format_(format), width_(width) {}

    int Width(const QString& s) const { return TextMetrics().Width(dc_->CurrentQFont(), s); }

    // Cuts the text at its hard breaks and passes each piece to Wrap. Empty text still gives one
    // empty line, and a break at the very end gives an empty last line. With DT_SINGLELINE, break
    // characters stay in the text and nothing is wrapped.
    std::vector<Line> Lines(const QString& text) const {
        std::vector<Line> lines;
        if ((format_ & DT_SINGLELINE) != 0) {
            lines.push_back({0, text});
            return lines;
        }
        int start = 0;
        while (true) {
            int end = start;
            while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
                ++end;
            Wrap(text, start, end, lines);
            if (end >= text.size())
                break;
            // CR followed by LF is one break: in "a\r\nb" the next line starts at 3, not at 2,
            // which would add an empty line.
            start =
                end +
                ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
        }
        return lines;
    }

    // The longest start of the line that fits the width with "..." after it (found by
    // bisection: widths grow with the length).
    QString WithEllipsis(const QString& line) const {
        if (Width(line) <= width_) {
            return line;
        }
        const QString dots = QStringLiteral("...");
        // The loop keeps tooLong at a length known not to fit with the dots, and fits at one that
        // does, or at 0, which is never measured. A width too small even for the dots therefore
        // gives just "...". With ten characters of which six fit, mid goes 5, 7, 6 and the loop
        // stops at 6.
        qsizetype fits = 0;
        qsizetype tooLong = line.size();
        while (tooLong - fits > 1) {
            const qsizetype mid = (fits + tooLong) / 2;
            (Width(line.left(mid) + dots) <= width_ ? fits : tooLong) = mid;
        }
        return line.left(fits) + dots;
    }

private:
    // Greedy word wrap of text[start, end) at spaces; a word wider than the width stays
    // whole on its own line.
    void Wrap(const QString& text, int start, int end, std::vector<Line>& lines) const {
        if ((format_ & DT_WORDBREAK) == 0) {
            lines.push_back({start, text.mid(start, end - start)});
            return;
        }
        int lineStart = start;
        // Runs at least once, so an empty paragraph still gets its line.
        do {
            int fitEnd = -1;  // end of the last word that fits
            int pos = lineStart;
            while (pos < end) {
                // The candidate takes the spaces before a word along with it, so a paragraph's
                // leading spaces are kept and count towards the width.
                int wordEnd = pos;
                while (wordEnd < end && text[wordEnd] == u' ')
                    ++wordEnd;
                while (wordEnd < end && text[wordEnd] != u' ')
                    ++wordEnd;
                // The test on fitEnd accepts the first word without measuring it, so every pass
                // moves forward. When "one two three" has room for "one two", the words end at 3,
                // 7 and 13; the third is too wide, the line ends at 7 and the next one starts at
                // 8.
                if (fitEnd >= 0 && Width(text.mid(lineStart, wordEnd - lineStart)) > width_) {
                    break;
                }
                fitEnd = wordEnd;
                pos = wordEnd;
            }
            // Happens only for an empty range, where the loop above never ran.
            if (fitEnd < 0)
                fitEnd = end;
            lines.push_back({lineStart, text.mid(lineStart, fitEnd - lineStart)});
            lineStart = fitEnd;
            // Spaces at the point of the wrap belong to neither line; if nothing but spaces is
            // left, no further line is made.
            while (lineStart < end && text[lineStart] == u' ')
                ++lineStart;
        } while (lineStart < end);
    }

    HDC dc_;
    unsigned format_;
    int width_;
};

}  // namespace

// Prefixes are stripped before tabs are expanded and lines are measured, so a "&" takes up neither
// a column nor any width. A negative count means the whole string.
int DrawText(HDC dc, const QString& source, int count, RECT* rect, unsigned format) {
    if (dc == nullptr || rect == nullptr) {
        return 0;
    }
    PreparedText prepared = StripPrefixes(count < 0 ? source : source.left(count), format);
    if ((format & DT_EXPANDTABS) != 0) {
        prepared.text = ExpandTabs(prepared.text);
    }
    const Layout layout(dc, format, rect->Width());
    std::vector<Line> lines = layout.Lines(prepared.text);
    const FontMeasures m = TextMetrics().Measures(dc->CurrentQFont());
    const int lineHeight =
        m.ascent + m.descent + ((format & DT_EXTERNALLEADING) != 0 ? m.externalLeading : 0);
    const int totalHeight = lineHeight * int(lines.size());

    // Leaves before anything is drawn or shortened. The rectangle's incoming width has already set
    // the word wrap; Right then moves to the widest line, inwards or outwards, while Left and Top
    // stay.
    if ((format & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const Line& line : lines) {
            widest = std::max(widest, layout.Width(line.text));
        }
        rect->Right = rect->Left + widest;
        rect->Bottom = rect->Top + totalHeight;
        return totalHeight;
    }

    int y = rect->Top;
    // Only single-line text is aligned vertically; other text starts at the top. With Top 10,
    // height 30 and a line height of 16, centring gives y = 17.
    if ((format & DT_SINGLELINE) != 0) {
        if ((format & DT_VCENTER) != 0) {
            y = rect->Top + (rect->Height() - lineHeight) / 2;
        } else if ((format & DT_BOTTOM) != 0) {
            y = rect->Bottom - lineHeight;
        }
    }
    // The clip set below must not outlast this call, so every path from here has to reach
    // RestoreDC.
    const int saved = SaveDC(dc);
    if ((format & DT_NOCLIP) == 0) {
        IntersectClipRect(dc, rect->Left, rect->Top, rect->Right, rect->Bottom);
    }
    const bool opaque = dc->State().bkMode == OPAQUE;
    for (Line& line : lines) {
        // The three flags are handled alike, by cutting the end of the line. This comes before the
        // width is measured, so that alignment uses the shortened text.
        if ((format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0) {
            line.text = layout.WithEllipsis(line.text);
        }
        const int width = layout.Width(line.text);
        int x = rect->Left;
        // DT_CENTER wins when both flags are set. A line wider than the rectangle starts to the
        // left of it in either case.
        if ((format & DT_CENTER) != 0) {
            x = rect->Left + (rect->Width() - width) / 2;
        } else if ((format & DT_RIGHT) != 0) {
            x = rect->Right - width;
        }
        // Turns the index in the whole text into one in this line. It is out of range when the
        // marked character stands in another line, and it is also ignored when it falls on the
        // closing dots, which have taken that character's place.
        const int underline = prepared.underline - line.start;
        const bool marked =
            prepared.underline >= 0 && underline >= 0 && underline < line.text.size() &&
            !(line.text.endsWith(QStringLiteral("...")) && underline >= line.text.size() - 3);
        DrawRun(dc, x, y, line.text, marked ? underline : -1, opaque);
        y += lineHeight;
    }
    RestoreDC(dc, saved);
    // Measured from the rectangle's top, so the offset of a vertically aligned line is included:
    // in the centring example above it is 7 + 16 = 23.
    return y - rect->Top;
}
