/*
 * Breaks the markup into lines, places them down the rectangle and gathers size, plain text and
 * anchor hit. Run prepares the markup and calls LayLine for each line, first to measure and then,
 * unless only measuring, to draw or hit-test. LayLine sends text to Piece and tags to Tag, and
 * both change the shared TRunState, which carries over from line to line. A TLayout serves one
 * Run, because the line counter and the hit flag are not reset.
 */
#include "gdiplus/GDIPHtmlLayout.h"
#include "gdiplus/GDIPHtmlLineCursor.h"

#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPen.h"

#include <algorithm>

namespace HtmlGdip {

TLayout::TLayout(const THtmlGDIPParams& Params, THtmlGDIPResults& Results,
                 THtmlTextMeasurer& Measurer, THtmlGdipRuns* Runs)
    : params_(Params), results_(Results), measurer_(Measurer), runs_(Runs) {}

// "gh" has both an ascender and a descender, so it gives the full height of the font whatever the
// text holds. It is the least height of a line.
int TLayout::GhHeight(const THtmlRunFont& Font) {
    return measurer_.Measure(QStringLiteral("gh"), Font, prefixes_).cy;
}

bool TLayout::Run() {
    results_ = THtmlGDIPResults{};
    if (params_.AFont != nullptr) {
        baseFont_ = THtmlRunFont{params_.AFont->Name(), params_.AFont->Size(),
                                 params_.AFont->Style(), params_.AFont->Color()};
    }
    // One free-standing ampersand turns prefix handling off for every run. Otherwise the text
    // drawing reads "&&", which "&amp;" turns into, as one visible ampersand.
    prefixes_ = !params_.HTMLText.contains(QStringLiteral(" & "));
    markup_ = params_.HTMLText.contains(u'&') ? ReplaceHtmlEntitiesGDIP(params_.HTMLText)
                                              : params_.HTMLText;
    // Line breaks come last, because DropHashTag removes the first ">" after "<#" and could
    // otherwise take it from an inserted "<BR>".
    markup_ = LineBreaksToHtmlGDIP(DropHashTag(markup_));
    if (markup_.isEmpty()) {
        results_.Height = GhHeight(baseFont_) + 2;
        return false;
    }

    const TRect& rect = params_.Rect;
    TRunState state;
    state.font = baseFont_;
    int y = rect.Top;
    int widest = 0;
    int height = 0;
    for (qsizetype position = 0; position < markup_.size(); ++line_) {
        const TRunState lineStart = state;
        const TLineMetrics line = LayLine(state, position, TPass::Measure, nullptr, nullptr);
        const int spacing = line.end < markup_.size() ? params_.LineSpacing : 0;
        // The one pixel kept free here is the one Room subtracts.
        int left = rect.Left + 1;
        // With a width of 100 and a line of 40, 60 are free: a centred line moves 30 to the right,
        // a right-aligned one starts 40 before the right edge. A line wider than the rectangle
        // stays at the left.
        const int free = rect.Width() - line.width;
        if (line.align == TParagraphAlign::Right && free > 0) {
            left = rect.Right - line.width;
        } else if (line.align == TParagraphAlign::Center && free > 0) {
            left += free / 2;
        }
        left += line.indent;
        if (!params_.MeasureOnly) {
            // Drawing and hit-testing stop at the first line that would pass the bottom edge, so
            // the height then covers only the lines before it. Measuring has no such limit.
            if (y + line.above + line.height > rect.Bottom) {
                break;
            }
            // The drawing pass sets what measuring leaves alone (backgrounds), so the next
            // line goes on from its state.
            state = lineStart;
            // The bottom leaves room for superscripts above the text: with y 10, above 6 and
            // height 16 it is 32.
            const TLinePlace place{left, y + line.above + line.height};
            LayLine(state, position, TPass::Draw, &place, &line);
        }
        const int advance = line.above + line.height + line.below + spacing;
        widest = std::max(widest, line.width + line.indent);
        height += advance;
        y += advance;
        position = line.end;
    }
    results_.Width = widest + 2;
    results_.Height = height + 2;
    results_.AnchorCount = state.anchors;
    return hit_;
}

// Fills one line from From and reports where the next begins. Place and Measured must be set in
// the drawing pass, because the line's bottom and its script offsets come from them.
TLineMetrics TLayout::LayLine(TRunState& State, qsizetype From, TPass Pass, const TLinePlace* Place,
                              const TLineMetrics* Measured) {
    TLineCursor line;
    line.pass = Pass;
    line.place = Place;
    line.measured = Measured;
    line.metrics.height = line.metrics.textHeight = GhHeight(State.font);
    const qsizetype size = markup_.size();
    qsizetype position = From;
    while (position < size) {
        if (markup_[position] != u'<') {
            // False means the piece didn't fit. Position is unchanged, so the next line starts
            // with that piece.
            if (!Piece(line, State, position)) {
                break;
            }
            continue;
        }
        // A "<" with fewer than three characters after it ends the markup, and the rest is
        // dropped. A closing "<B>" at the very end has two and so has no effect.
        if (size - position - 1 < 3) {
            position = size;
            break;
        }
        TTag tag;
        tag.closing = markup_[position + 1] == u'/';
        const qsizetype nameStart = position + 1 + (tag.closing ? 1 : 0);
        qsizetype tagEnd = markup_.indexOf(u'>', nameStart);
        if (tagEnd < 0) {
            tagEnd = size;
        }
        tag.text = markup_.mid(nameStart, tagEnd - nameStart);
        const qsizetype space = tag.text.indexOf(u' ');
        tag.name = (space < 0 ? tag.text : tag.text.left(space)).toUpper();
        const TTagEffect effect = Tag(line, State, tag);
        // Position still points at the "<", so the next line reads this same tag again.
        if (effect == TTagEffect::EndLineBefore) {
            break;
        }
        position = std::min(size, tagEnd + 1);
        if (effect == TTagEffect::EndLine) {
            break;
        }
    }
    line.metrics.end = position;
    line.metrics.width = line.x;
    // Alignment and indent are taken from the state at the line's end, so a change in mid-line
    // applies to the whole line, unless a tag has already fixed them.
    if (!line.alignFixed) {
        line.metrics.align = State.align;
        line.metrics.indent = State.indent;
    }
    return line.metrics;
}

int TLayout::Room(const TRunState& State) const {
    return params_.Rect.Width() - 1 - State.indent;
}

// Takes the text up to the next tag or, when wrapping, through the next space. If it doesn't fit,
// it returns false before changing anything. Measuring and drawing run the same steps, which makes
// both break the line at the same place.
bool TLayout::Piece(TLineCursor& Line, TRunState& State, qsizetype& Position) {
    qsizetype end = markup_.indexOf(u'<', Position);
    if (end < 0) {
        end = markup_.size();
    }
    if (params_.WordWrap) {
        const qsizetype space = markup_.indexOf(u' ', Position);
        if (space >= 0 && space < end) {
            // The space stays with the word before it: "big cat" gives "big " and then "cat".
            end = space + 1;
        }
    }
    String piece = markup_.mid(Position, end - Position);
    // These are decoded only after the split, so "&nbsp;" is no place to wrap and "&lt;" never
    // starts a tag.
    piece.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    if (!State.hidden) {
        const TSize size = measurer_.Measure(piece, State.font, prefixes_);
        // The first piece on a line is accepted at any width. Otherwise a word wider than the
        // rectangle would be refused on every line and the layout would never advance.
        if (Line.placed && Line.x + size.cx > Room(State)) {
            return false;
        }
        if (Line.Measuring()) {
            TLineMetrics& m = Line.metrics;
            m.height = std::max(m.height, size.cy);
            m.textHeight = std::max(m.textHeight, size.cy);
            // A subscript 16 high finds 0 below, which is less than 4, and reserves 8. Another of
            // the same height leaves that as it is.
            if (State.subscript && m.below < size.cy / 4) {
                m.below = size.cy / 2;
            }
            if (State.superscript && m.above < size.cy / 4) {
                m.above = size.cy / 2;
            }
        } else {
            int bottom = Line.Bottom();
            if (State.subscript) {
                bottom += Line.measured->below;
            } else if (State.superscript) {
                bottom -= Line.measured->above;
            }
            const int left = Line.place->left + Line.x;
            const TRect box(left, bottom - size.cy, left + size.cx, bottom);
            if (params_.HitTest) {
                HitPiece(Line, State, box);
            } else if (UnderlineGoesOn(State, piece, end)) {
                // A no-break space keeps the underline going under the space to the next word.
                DrawPiece(piece.chopped(1) + QChar(0x00A0), box, State);
            } else {
                DrawPiece(piece, box, State);
            }
        }
        Line.x += size.cx;
        Line.placed = true;
    }
    // Only the measuring pass collects text, or drawn lines would appear twice. Hidden text is
    // included, though it takes no room.
    if (Line.Measuring()) {
        results_.PlainText += piece;
    }
    Position = end;
    return true;
}

bool TLayout::UnderlineGoesOn(const TRunState& State, const String& Piece, qsizetype End) const {
    return State.inAnchor && State.font.Style.Contains(fsUnderline) && Piece.endsWith(u' ') &&
           End < markup_.size() && markup_[End] != u'<';
}

void TLayout::DrawPiece(const String& Text, const TRect& Box, const TRunState& State) {
    // The shadow is drawn first, so that the text lies over it.
    if (State.shadow) {
        THtmlRunFont shadow = State.font;
        shadow.Color = params_.ShadowColor;
        const int offset = params_.ShadowOffset;
        runs_->Draw(
            Text,
            TRect(Box.Left + offset, Box.Top + offset, Box.Right + offset, Box.Bottom + offset),
            shadow, clNone, prefixes_);
    }
    // A blinking text in its off phase over no background shows nothing.
    if (State.font.Color != clNone) {
        runs_->Draw(Text, Box, State.font, State.background, prefixes_);
    }
    if (State.errorMark) {
        DrawErrorMark(Box);
    }
}

void TLayout::DrawErrorMark(const TRect& Box) {
    const TGPPen pen(ColorToOpaqueARGB(clRed), 1);
    // Starts at an even x, also for negative values: 7 gives 6 and -3 gives -4. A single remainder
    // would be -1 for -3.
    int x = Box.Left - (((Box.Left % 2) + 2) % 2);
    bool high = true;
    while (x < Box.Right) {
        // The height alternates between 4 and 2 above the bottom, so each segment starts where the
        // last one ended and the mark forms a zigzag.
        const int y1 = Box.Bottom - (high ? 4 : 2);
        const int y2 = Box.Bottom - (high ? 2 : 4);
        params_.Graphics->DrawLine(&pen, REAL(x), REAL(y1), REAL(x + 2), REAL(y2));
        x += 2;
        high = !high;
    }
}

void TLayout::HitPiece(TLineCursor& Line, const TRunState& State, const TRect& Box) {
    if (!State.inAnchor) {
        return;
    }
    // The first piece of an anchor on this line starts the box and later ones widen it. The cursor
    // is new for each line, so the box never spans two lines.
    if (Line.anchorBoxIndex != State.anchorIndex) {
        Line.anchorBoxIndex = State.anchorIndex;
        Line.anchorBox = Box;
    } else {
        Line.anchorBox = TRect(
            std::min(Line.anchorBox.Left, Box.Left), std::min(Line.anchorBox.Top, Box.Top),
            std::max(Line.anchorBox.Right, Box.Right), std::max(Line.anchorBox.Bottom, Box.Bottom));
    }
    // The hit band is the text height of the whole line, so a point above a small-font piece still
    // counts. The right and bottom edges are excluded, so adjoining pieces don't both claim a
    // point.
    const int bandBottom = Line.Bottom();
    const int bandTop = bandBottom - Line.measured->textHeight;
    if (params_.HitX >= Box.Left && params_.HitX < Box.Right && params_.HitY >= bandTop &&
        params_.HitY < bandBottom) {
        NoteHit(State);
        hitLine_ = line_;
    }
    // This also runs for pieces after the hit one. With pieces at 10 to 40 and 40 to 60 and a hit
    // at 15, HotRect first ends at 40 and then at 60. The line check keeps the anchor's
    // continuation on another line out.
    if (hit_ && hitLine_ == line_ && results_.HotIndex == State.anchorIndex) {
        results_.HotRect = Line.anchorBox;
    }
}

void TLayout::NoteHit(const TRunState& State) {
    hit_ = true;
    results_.HitAnchor = State.anchorRef;
    results_.HitTitle = State.anchorTitle;
    results_.HotIndex = State.anchorIndex;
}

}  // namespace HtmlGdip
