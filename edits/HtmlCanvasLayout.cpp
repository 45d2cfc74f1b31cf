/*
 * Turns the markup into lines, top to bottom, on a GDI canvas. Run prepares the text, then takes a
 * line at a time: RenderHtmlCore measures and cuts off what fits, and unless only sizes are wanted
 * goes over that same markup again to draw or hit test it. Within a pass the text between tags
 * goes to Piece and DrawPiece, the rest to Tag. Both passes change the canvas font and tags_, so
 * Run rewinds tags_ between them and carries a separate font chain for each kind of pass.
 */
#include "edits/HtmlCanvasLayout.h"

#include "gdiplus/GDIPHtmlHelpers.h"
#include "platform/core/SysLocale.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"

#include <algorithm>

namespace HtmlCanvas {

namespace {

// DT_BOTTOM works only together with DT_SINGLELINE; it lets pieces of different sizes share the
// lower edge of the line.
constexpr unsigned kLineFlags = DT_BOTTOM | DT_SINGLELINE | DT_EXPANDTABS | DT_EXTERNALLEADING;

// Blanks and control characters off both ends.
String TrimControls(const String& Text) {
    qsizetype start = 0;
    qsizetype end = Text.size();
    while (start < end && Text[start].unicode() <= u' ') {
        ++start;
    }
    while (end > start && Text[end - 1].unicode() <= u' ') {
        --end;
    }
    return Text.mid(start, end - start);
}

// Every "<#" loses its "<" and the first ">" after it goes.
String DropHashTags(const String& Text) {
    String result = Text;
    qsizetype at = 0;
    // The search goes on from the same index, now at the "#", so a "<#" formed by the removal
    // itself is not taken again. "a<#b>c" becomes "a#bc".
    while ((at = result.indexOf(QStringLiteral("<#"), at)) >= 0) {
        result.remove(at, 1);
        const qsizetype close = result.indexOf(u'>', at);
        if (close >= 0) {
            result.remove(close, 1);
        }
    }
    return result;
}

String PieceEntities(String Piece) {
    // Runs on a piece already split off at "<", so a bracket made here is text and cannot open a
    // tag: "&lt;b&gt;" shows as "<b>".
    return Piece.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive)
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive)
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
}

}  // namespace

// Both structs are held by reference and must outlive the renderer. Params.Canvas must not be
// null, as Run uses it at once.
TRenderer::TRenderer(const THtmlCanvasParams& Params, THtmlCanvasResults& Results)
    : params_(Params), results_(Results), canvas_(Params.Canvas) {}

TRenderer::~TRenderer() = default;

TFontState TRenderer::CanvasFont() const {
    const TFont* font = canvas_->Font();
    return TFontState{font->Name(), font->Size(), font->Style(), font->Color()};
}

// Counterpart of CanvasFont: sets just the four properties a TFontState carries.
void TRenderer::ApplyFont(const TFontState& Font) {
    TFont* font = canvas_->Font();
    font->SetName(Font.name);
    font->SetSize(Font.size);
    font->SetStyle(Font.style);
    font->SetColor(Font.color);
}

// Height of a letter with an ascender and one with a descender in the current font; it serves as
// the least height of a line.
int TRenderer::GhHeight() {
    return canvas_->TextHeight(QStringLiteral("gh"));
}

// Brush changes that later tags must see go through here, because tags_.brush is what they
// remember and put back. clNone means no background behind the text.
void TRenderer::SetBrush(TColor Color) {
    tags_.brush = Color;
    if (Color == clNone) {
        canvas_->Brush()->SetStyle(bsClear);
    } else {
        canvas_->Brush()->SetColor(Color);
    }
}

bool TRenderer::Run() {
    results_.StripVal.clear();
    results_.FocusAnchor.clear();
    results_.XSize = results_.YSize = results_.HyperLinks = 0;
    results_.MouseLink = -1;
    // The chains start equal but drift apart, since FONT colours are applied only while drawing.
    // Each pass goes on from where the last pass of its kind stopped.
    const TFontState start = CanvasFont();
    TFonts measureFonts{start, start};
    TFonts drawFonts{start, start};
    // Read before the brush is cleared below; Run puts it back at the end and the blink tag uses
    // it as a text colour.
    startBrush_ = canvas_->Brush()->Style() == bsClear ? clNone : canvas_->Brush()->Color();
    SetBrush(clNone);

    flags_ = kLineFlags;
    if (SysLocale().MiddleEast) {
        if (params_.RightToLeft == 1) {
            if ((flags_ & DT_RIGHT) != 0) {
                flags_ &= ~DT_RIGHT;
            } else if ((flags_ & DT_CENTER) == 0) {
                flags_ |= DT_RIGHT;
            }
        }
        if (params_.RightToLeft != 0) {
            flags_ |= DT_RTLREADING;
        }
    }
    // Without DT_NOPREFIX, DrawText takes "&" as the mark of an underlined letter and does not
    // show it.
    if (params_.Text.contains(QStringLiteral(" & "))) {
        flags_ |= DT_NOPREFIX;
    }
    if (!params_.WordWrap) {
        flags_ |= DT_END_ELLIPSIS;
    }
    String text =
        params_.Text.contains(u'&') ? ReplaceHtmlEntitiesGDIP(params_.Text) : params_.Text;
    text = LineBreaksToHtmlGDIP(DropHashTags(text));

    const TRect& rect = params_.Rect;
    int top = rect.Top;
    bool hit = false;
    while (!text.isEmpty()) {
        // The previous line's second pass left its own font on the canvas.
        ApplyFont(measureFonts.font);
        const bool inAnchor = tags_.inAnchor;
        const String href = tags_.href;
        const bool shadow = tags_.shadow;
        // Sub- and superscript end with the line, while other tag states may run on into the next.
        tags_.subscript = tags_.superscript = false;
        TLine line;
        line.height = GhHeight();
        const int h0 = line.height;
        text = TrimControls(text);
        if (text.isEmpty()) {
            break;
        }
        const TTagState before = tags_;
        TPass measure;
        measure.fonts = measureFonts;
        measure.line = &line;
        measure.r0 = TRect(rect.Left, top, rect.Right, top + line.height);
        const qsizetype left = text.size();
        RenderHtmlCore(measure, text);
        if (text.size() == left) {
            // Nothing taken (cannot happen with well-formed rules): drop a character so the
            // call always ends.
            text.remove(0, 1);
        }
        measureFonts = measure.fonts;
        tags_.inAnchor = inAnchor;
        tags_.href = href;
        tags_.shadow = shadow;
        // Added after measuring, so only the second pass sees it. Text is bottom aligned, which
        // puts the spacing above it.
        line.height += params_.LineSpacing;

        TRect lineRect(rect.Left, top, rect.Right, 0);
        if (tags_.align == TAlign::Right && lineRect.Right - line.width > lineRect.Left) {
            lineRect.Left = lineRect.Right - line.width;
        } else if (tags_.align == TAlign::Center) {
            const int shift = (lineRect.Right - lineRect.Left - line.width) / 2;
            if (shift > 0) {
                lineRect.Left += shift;
            }
        }
        lineRect.Left += tags_.indent;
        lineRect.Bottom = top + line.height + line.subExtra + line.supExtra;
        if (!params_.Calc) {
            // Back to the state at the start of the line, so that the second pass meets the tags
            // as the first did; otherwise anchors and list levels would count twice.
            tags_ = before;
            TPass second;
            second.measuring = false;
            second.drawing = !params_.NoPaint;
            second.fonts = drawFonts;
            second.line = &line;
            second.r0 = lineRect;
            ApplyFont(drawFonts.font);
            // A copy, since the pass eats the text it is given.
            String markup = line.markup;
            RenderHtmlCore(second, markup);
            drawFonts = second.fonts;
            // A text hit also needs the point inside one text height above the line's lower edge:
            // with the bottom at 40, no lift and a height of 16, Y must be 25 to 39. A picture hit
            // was already tested against the picture's box.
            const int bandBottom = lineRect.Bottom - line.lift;
            if (second.pictureHit ||
                (second.textHit && bandBottom - GhHeight() < params_.Y && params_.Y < bandBottom)) {
                hit = true;
            }
        }
        const int advance = line.height + line.subExtra + line.supExtra;
        top += advance;
        results_.YSize += advance;
        // Stops when another line of the same starting height would not fit: top 40, height 16 and
        // bottom 50 give 56, so no more. With Calc the loop runs on to get the full height.
        if (!params_.Calc && top + h0 > rect.Bottom) {
            break;
        }
    }
    // Text that gave no line still reports the height of one.
    if (results_.YSize == 0) {
        results_.YSize = GhHeight();
    }
    results_.HyperLinks = tags_.anchors;
    Unturn();
    SetBrush(startBrush_);
    // Name, size and style return to their starting values; the colour comes from the saved font
    // of the last pass, which anchors and drawn FONT tags update.
    TFontState end = start;
    end.color = (params_.Calc ? measureFonts : drawFonts).saved.color;
    ApplyFont(end);
    return !params_.Calc && hit;
}

void TRenderer::RenderHtmlCore(TPass& Pass, String& Text) {
    TLine& line = *Pass.line;
    // The line's box less the room below it for subscripts.
    Pass.r0.Bottom = Pass.r0.Top + line.height + line.supExtra;
    Pass.p = Pass.r0;
    Pass.anchorStart = Pass.r0.TopLeft();
    if (Pass.drawing) {
        Pass.p.Left += tags_.offset;
    }
    tags_.title.clear();
    // Lines after the one holding the P tag get their background here, before their text is drawn.
    if (Pass.drawing && tags_.paragraphBackground) {
        const TRect band(params_.Rect.Left, Pass.r0.Top, params_.Rect.Right,
                         Pass.r0.Top + line.height);
        canvas_->FillRect(band);
    }
    while (!Text.isEmpty() && !Pass.ended && !Pass.overflow) {
        if (Text[0] != u'<') {
            if (!Piece(Pass, Text)) {
                break;
            }
            continue;
        }
        if (Text.size() <= 2) {
            Text.clear();
            break;
        }
        // A "<" that is never closed ends the markup: the remainder is thrown away, not shown.
        const qsizetype close = Text.indexOf(u'>');
        if (close < 0) {
            Text.clear();
            break;
        }
        const String tag = Text.left(close + 1);
        const TTagResult result = Tag(Pass, tag);
        // The tag stays in Text and becomes the first thing on the next line.
        if (result == TTagResult::Overflow) {
            Pass.overflow = true;
            break;
        }
        Pass.consumed += tag;
        Text.remove(0, close + 1);
        Pass.ended = result == TTagResult::EndLine;
    }
    // A blank at the end does not count, so aligned lines are placed by their visible text.
    Pass.width -= Pass.trailingSpace;
    if (focusOpen_ && Pass.drawing) {
        // The focused anchor goes on on the next line: this line's part is framed now.
        focusRect_.Bottom = Pass.p.Bottom;
        DrawFocus(Pass);
        // The 1 added cancels the 1 by which DrawFocus widens the frame to the left.
        focusRect_.Left = Pass.r0.Left + 1;
        focusRect_.Top = focusRect_.Bottom;
    }
    // The 2 is added only when a line beats the value so far: a line of 100 gives 102, and one of
    // 101 after it changes nothing.
    if (results_.XSize < Pass.width) {
        results_.XSize = Pass.width + 2;
    }
    Pass.fonts.font = CanvasFont();
    if (Pass.measuring) {
        line.markup = Pass.consumed;
        line.width = Pass.width;
    }
}

// Takes the text up to the next tag or, when wrapping, through the first blank: "one two<b>" gives
// "one " and then "two". Returns false, with the piece left in Text, when it belongs on the next
// line.
bool TRenderer::Piece(TPass& Pass, String& Text) {
    TLine& line = *Pass.line;
    qsizetype end = Text.indexOf(u'<');
    if (end < 0) {
        end = Text.size();
    }
    if (params_.WordWrap) {
        const qsizetype space = Text.indexOf(u' ');
        if (space >= 0 && space < end) {
            end = space + 1;
        }
    }
    const String raw = Text.left(end);
    const String piece = PieceEntities(raw);
    // The raw text is kept, entities undecoded, because the second pass parses it again.
    const auto take = [&] {
        Pass.consumed += raw;
        Text.remove(0, end);
    };
    if (piece.isEmpty()) {
        take();
        return true;
    }
    const int t = canvas_->TextHeight(piece);
    // Sub- and superscript ask for a quarter of their height as extra room: 4 for text 16 high.
    if (Pass.measuring) {
        if (tags_.subscript) {
            line.subExtra = std::max(line.subExtra, t / 4);
        }
        if (tags_.superscript) {
            line.supExtra = std::max(line.supExtra, t / 4);
        }
        line.height = std::max(line.height, t);
        // Once per piece: the second pass goes over the same text.
        results_.StripVal += piece;
    }
    // Hidden text has by now counted for the plain text and the line height, but takes no width.
    if (tags_.hidden) {
        take();
        return true;
    }
    TRect measured = Pass.measuring ? Pass.r0 : Pass.p;
    DrawText(canvas_->Handle(), piece, -1, &measured, flags_ | DT_CALCRECT);
    const int w = measured.Width();
    Pass.width += w;
    const TRect& r0 = Pass.r0;
    // The point relative to the left edge of this piece. With the line at 10, X at 75, 40 already
    // used and a piece 30 wide, x is 65 - 40 = 25: a hit.
    const int x = (params_.X - r0.Left) - (Pass.width - w);
    if (tags_.inAnchor && x >= 0 && x <= w) {
        Pass.textHit = true;
        if (params_.Y > r0.Top) {
            results_.AnchorVal = tags_.href;
            results_.FocusAnchor = tags_.title;
            Pass.hoverPending = true;
        }
    }
    if (Pass.drawing) {
        DrawPiece(Pass, piece, w);
    }
    // With 100 available and 80 used, a piece of 30 is refused and goes to the next line. One of
    // 120 is taken where it stands, since no line could hold it; refusing it would stop the layout
    // from moving on.
    const int available = r0.Width() - tags_.offset;
    if (available > Pass.width || available <= w || !params_.WordWrap) {
        take();
        Pass.placed = true;
        Pass.trailingSpace = raw.endsWith(u' ') ? canvas_->TextWidth(QStringLiteral(" ")) : 0;
        return true;
    }
    Pass.width -= w;
    Pass.ended = true;
    return false;
}

void TRenderer::DrawPiece(TPass& Pass, const String& Piece, int Width) {
    const TLine& line = *Pass.line;
    const TRect& r0 = Pass.r0;
    TRect p = Pass.p;
    // Plain text ends supExtra above nothing but the line box: with top 0, height 16 and supExtra
    // 4 it ends at 20, superscript at 16. Subscript reaches below the box into the room Run adds.
    if (tags_.superscript) {
        p.Bottom -= line.supExtra;
    }
    if (tags_.subscript) {
        p.Bottom += line.subExtra;
    }
    p.Bottom -= line.lift;
    const unsigned flags = flags_ & ~unsigned(DT_EXTERNALLEADING);
    // Drawn first so that the text lies over its shadow.
    if (tags_.shadow) {
        const TColor color = canvas_->Font()->Color();
        canvas_->Font()->SetColor(params_.ShadowColor);
        TRect shadow(p.Left + params_.ShadowOffset, p.Top + params_.ShadowOffset,
                     p.Right + params_.ShadowOffset, p.Bottom + params_.ShadowOffset);
        DrawText(canvas_->Handle(), Piece, -1, &shadow, flags);
        canvas_->Font()->SetColor(color);
    }
    TRect box = p;
    // Leaves room for the slant of the last letter, which the box would clip.
    if (canvas_->Font()->Style().Contains(fsItalic)) {
        box.Right += 2;
    }
    const bool visible = canvas_->Font()->Color() != clNone;
    if (visible &&
        (params_.WordWrap || p.Left < r0.Right - canvas_->TextWidth(QStringLiteral("l")))) {
        DrawText(canvas_->Handle(), Piece, -1, &box, flags);
    }
    // The opening tag has already raised the count, hence the - 1: the first anchor has count 1
    // and focus number 0.
    if (tags_.inAnchor && tags_.anchors - 1 == params_.FocusLink) {
        results_.FocusAnchor = tags_.href;
    }
    if (tags_.errorMark) {
        DrawErrorMark(p.Left, p.Left + Width, r0.Bottom);
    }
    // In right-to-left reading the pen box shrinks from the right instead of from the left.
    if (params_.RightToLeft != 0 && (flags_ & DT_RTLREADING) != 0) {
        Pass.p.Right -= Width;
    } else {
        Pass.p.Left = p.Left + Width;
        Pass.p.Right = r0.Right;
    }
}

void TRenderer::DrawErrorMark(int Left, int Right, int Bottom) {
    TPen* pen = canvas_->Pen();
    const TColor color = pen->Color();
    pen->SetColor(clRed);
    // Rounds down to an even x, also for negative values: 7 gives 6, -3 gives -4. The height of
    // the first point follows from x itself, so the waves of neighbouring pieces join.
    int x = Left - (((Left % 2) + 2) % 2);
    bool low = x % 4 == 0;
    canvas_->MoveTo(x, low ? Bottom + 1 : Bottom - 1);
    while (x < Right) {
        x += 2;
        low = !low;
        canvas_->LineTo(x, low ? Bottom + 1 : Bottom - 1);
    }
    pen->SetColor(color);
}

}  // namespace HtmlCanvas
