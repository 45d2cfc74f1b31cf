// The tags of the mini-HTML markup and what each does to the run state and the line.
#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/GDIPHtmlLayout.h"
#include "gdiplus/GDIPHtmlLineCursor.h"
#include "gdiplus/GDIPPictureContainer.h"

#include <algorithm>
#include <cstring>

namespace HtmlGdip {

namespace {

// Offsets and sizes written in the markup, kept to what a layout can use.
int MarkupNumber(const String& Text, int Fallback = 0) {
    bool ok = false;
    // Text that is not a whole number, empty text included, or one past the int range gives
    // Fallback. A negative number becomes 0 and a larger one stops at 1048576.
    const int value = Text.trimmed().toInt(&ok);
    return ok ? std::clamp(value, 0, 1 << 20) : Fallback;
}

// FONT SIZE: 1 to 5 are the HTML sizes, any other number that many points.
int FontSizeOf(const String& Text, int Current) {
    // SIZE=3 gives 12 and SIZE=11 gives 11, while SIZE=0 and negative sizes, which are clamped to
    // 0, keep Current.
    const int size = MarkupNumber(Text, Current);
    switch (size) {
        case 0:
            return Current;
        case 1:
            return 8;
        case 2:
            return 10;
        case 3:
            return 12;
        case 4:
            return 14;
        case 5:
            return 16;
        default:
            return std::min(size, 1000);
    }
}

void SetStyle(THtmlRunFont& Font, TFontStyle Style, bool On) {
    if (On) {
        Font.Style.Include(Style);
    } else {
        Font.Style.Exclude(Style);
    }
}

}  // namespace

// Gives the position of the attribute's name in the tag's text, or -1. Looking for BGCOLOR passes
// over BGCOLORTO, and COLOR is not found inside BGCOLOR. The search starts at 1, so the character
// before a hit can be read without a check.
qsizetype TTag::Find(const char* Name) const {
    const String name = QString::fromLatin1(Name);
    // The name must be a word of its own after the tag's name.
    for (qsizetype at = text.indexOf(name, 1, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + name.size();
        if (text[at - 1] == u' ' &&
            (after == text.size() || text[after] == u'=' || text[after] == u' ')) {
            return at;
        }
    }
    return -1;
}

bool TTag::Has(const char* Name) const {
    return Find(Name) >= 0;
}

// A name that is absent or has no '=' directly after it gives an empty string, so callers see a
// missing attribute and an empty value alike. A quoted value may hold spaces; an unquoted one
// stops at the first space.
String TTag::Attribute(const char* Name) const {
    const qsizetype at = Find(Name);
    qsizetype start = at + qsizetype(std::strlen(Name));
    // With at at -1, start points nowhere useful, so at is tested before the text is indexed.
    if (at < 0 || start >= text.size() || text[start] != u'=') {
        return String();
    }
    ++start;
    qsizetype end = -1;
    if (start < text.size() && text[start] == u'"') {
        ++start;
        end = text.indexOf(u'"', start);
    } else {
        end = text.indexOf(u' ', start);
    }
    // Without a closing quote or a further space the value is the rest of the text.
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

TColor TLayout::ColorValue(const String& Value) const {
    return Value.startsWith(u'#') ? HtmlHexColorGDIP(Value) : HtmlNamedColorGDIP(Value);
}

// Anything but RIGHT and CENTER, an empty value included, means left.
TParagraphAlign TLayout::AlignOf(const String& Value) const {
    const String upper = Value.toUpper();
    if (upper == QStringLiteral("RIGHT")) {
        return TParagraphAlign::Right;
    }
    if (upper == QStringLiteral("CENTER")) {
        return TParagraphAlign::Center;
    }
    return TParagraphAlign::Left;
}

// Applies one tag to the run state and tells the caller whether the line goes on. Names are
// compared in upper case, and unknown ones change nothing. No stack of open tags is kept: a
// closing tag clears its style, restores what its opening tag saved or goes back to the base font,
// so one closing B ends bold however many B tags are open.
TTagEffect TLayout::Tag(TLineCursor& Line, TRunState& State, const TTag& Tag) {
    if (!Tag.closing) {
        return OpenTag(Line, State, Tag);
    }
    const String& name = Tag.name;
    // Soft line ends: a line that holds nothing yet goes on.
    const TTagEffect softEnd = Line.placed ? TTagEffect::EndLine : TTagEffect::Continue;
    if (name == u"A") {
        State.inAnchor = false;
        SetStyle(State.font, fsUnderline, false);
        State.font.Color = State.colorBeforeAnchor;
        State.background = State.backgroundBeforeAnchor;
    } else if (name == u"B") {
        SetStyle(State.font, fsBold, false);
    } else if (name.startsWith(u'B')) {
        // Reached by closing BLINK, BODY and BR, as B itself is handled above. The color goes back
        // to the base font's, not to that of an enclosing tag.
        State.font.Color = baseFont_.Color;
    } else if (name == u"E") {
        State.errorMark = false;
    } else if (name == u"FONT") {
        // Name, size and color return to the base font even inside an outer FONT; only the
        // background comes from what the last opening FONT saved.
        State.font.Name = baseFont_.Name;
        State.font.Size = baseFont_.Size;
        State.font.Color = baseFont_.Color;
        State.background = State.backgroundBeforeFont;
    } else if (name == u"HI") {
        State.font.Color = State.colorBeforeHighlight;
        State.background = State.backgroundBeforeHighlight;
    } else if (name == u"I") {
        SetStyle(State.font, fsItalic, false);
    } else if (name == u"LI" || name == u"P") {
        return softEnd;
    } else if (name == u"S") {
        SetStyle(State.font, fsStrikeOut, false);
    } else if (name == u"SHAD") {
        State.shadow = false;
    } else if (name == u"SUB" || name == u"SUP") {
        State.subscript = State.superscript = false;
    } else if (name.startsWith(u'U')) {
        // A closing UL leaves one list level. With no list open it takes the underline branch
        // instead, which keeps listDepth from dropping below 0.
        if (State.listDepth == 0 || name == u"U") {
            SetStyle(State.font, fsUnderline, false);
        } else {
            --State.listDepth;
        }
    } else if (name == u"Z") {
        State.hidden = false;
    }
    return TTagEffect::Continue;
}

// Runs both while measuring and for lines that already have a place. Whatever changes widths or
// line ends must happen in both cases, or the drawn lines would not match the measured ones.
// Line.place is used, and backgrounds are set, only when not measuring.
TTagEffect TLayout::OpenTag(TLineCursor& Line, TRunState& State, const TTag& Tag) {
    const String& name = Tag.name;
    const bool measuring = Line.Measuring();
    const TTagEffect softEnd = Line.placed ? TTagEffect::EndLine : TTagEffect::Continue;
    if (name == u"A") {
        StartAnchor(State, Tag, !measuring);
    } else if (name == u"B") {
        SetStyle(State.font, fsBold, true);
    } else if (name == u"BLINK") {
        if (!params_.BlinkOn) {
            // The text keeps its room in the layout and only takes the run's background color.
            State.font.Color = State.background;
        }
    } else if (name == u"BODY") {
        const String color = Tag.Attribute("BGCOLOR");
        if (!measuring && !params_.Selected && !color.isEmpty()) {
            // With BGCOLORTO present the runs get no background of their own.
            State.background = Tag.Attribute("BGCOLORTO").isEmpty() ? ColorValue(color) : clNone;
        }
    } else if (name == u"BR") {
        if (measuring) {
            // Added only while measuring, so that drawing the same markup adds no second break.
            results_.PlainText += u'\r';
        }
        return TTagEffect::EndLine;
    } else if (name == u"E") {
        State.errorMark = true;
    } else if (name == u"FONT") {
        // Saved even when the tag has no BGCOLOR, because the closing FONT restores it in any
        // case.
        State.backgroundBeforeFont = State.background;
        const String face = Tag.Attribute("FACE");
        if (!face.isEmpty()) {
            State.font.Name = face;
        }
        const String color = Tag.Attribute("COLOR");
        // Selected text keeps its colors, so COLOR and BGCOLOR are ignored; FACE and SIZE still
        // apply.
        if (!color.isEmpty() && !params_.Selected) {
            State.font.Color = ColorValue(color);
        }
        const String background = Tag.Attribute("BGCOLOR");
        if (!background.isEmpty() && !measuring && !params_.Selected) {
            State.background = ColorValue(background);
        }
        const String size = Tag.Attribute("SIZE");
        if (!size.isEmpty()) {
            State.font.Size = FontSizeOf(size, State.font.Size);
        }
    } else if (name == u"HI") {
        State.colorBeforeHighlight = State.font.Color;
        State.backgroundBeforeHighlight = State.background;
        State.font.Color = clHighlightText;
        if (!measuring) {
            State.background = clHighlight;
        }
    } else if (name == u"HR") {
        if (!measuring && !params_.HitTest) {
            const TGPPen pen(ColorToOpaqueARGB(clBlack), 1);
            // The rule lies one pixel below the line's bottom and spans the whole of Rect,
            // whatever the indent.
            const REAL y = REAL(Line.place->bottom + 1);
            params_.Graphics->DrawLine(&pen, REAL(params_.Rect.Left), y, REAL(params_.Rect.Right),
                                       y);
        }
        return TTagEffect::EndLine;
    } else if (name == u"I") {
        SetStyle(State.font, fsItalic, true);
    } else if (name == u"IND") {
        // IND only moves to the right: with x at 50, X=30 leaves 50 and X=80 gives 80. OF below
        // sets x outright and can also move back.
        Line.x = std::max(Line.x, MarkupNumber(Tag.Attribute("X")));
    } else if (name == u"IMG") {
        return Image(Line, State, Tag);
    } else if (name == u"LI") {
        return ListItem(Line, State, Tag);
    } else if (name == u"OF") {
        Line.x = MarkupNumber(Tag.Attribute("X"));
    } else if (name == u"P") {
        if (Line.placed) {
            // This line keeps its look; the paragraph's lines take the new one.
            Line.metrics.align = State.align;
            Line.metrics.indent = State.indent;
            Line.alignFixed = true;
        }
        // Alignment and indent stay in force after the closing P, which only ends the line.
        State.align = AlignOf(Tag.Attribute("ALIGN"));
        State.indent = MarkupNumber(Tag.Attribute("INDENT"));
        return softEnd;
    } else if (name == u"S") {
        SetStyle(State.font, fsStrikeOut, true);
    } else if (name == u"SHAD") {
        State.shadow = true;
    } else if (name == u"SUB") {
        State.subscript = true;
    } else if (name == u"SUP") {
        State.superscript = true;
    } else if (name == u"U") {
        SetStyle(State.font, fsUnderline, true);
    } else if (name == u"UL") {
        ++State.listDepth;
        return softEnd;
    } else if (name == u"Z") {
        State.hidden = true;
    }
    return TTagEffect::Continue;
}

// Numbers the anchors in the order they are met; HotAnchor and FocusAnchor are compared with that
// number.
void TLayout::StartAnchor(TRunState& State, const TTag& Tag, bool Drawing) {
    State.inAnchor = true;
    State.anchorIndex = State.anchors++;
    State.anchorRef = Tag.Attribute("HREF");
    State.anchorTitle = Tag.Attribute("TITLE");
    // Both must be saved before the changes below, since the closing A puts them back.
    State.colorBeforeAnchor = State.font.Color;
    State.backgroundBeforeAnchor = State.background;
    if (!params_.Selected) {
        State.font.Color = params_.URLColor;
    }
    // Without HotOnly this holds for each anchor, with it only for the one numbered HotAnchor.
    // HotFontColor is set last and so replaces URLColor.
    if (!params_.HotOnly || State.anchorIndex == params_.HotAnchor) {
        SetStyle(State.font, fsUnderline, true);
        if (Drawing && params_.HotBrushColor != clNone) {
            State.background = params_.HotBrushColor;
        }
        if (Drawing && params_.HotFontColor != clNone) {
            State.font.Color = params_.HotFontColor;
        }
    }
    if (State.anchorIndex == params_.FocusAnchor) {
        results_.HitTitle = State.anchorRef;
    }
}

// Places one image on the line or asks for the line to end first. Measuring adjusts the line's
// metrics, a hit test compares the image's box with the point, and otherwise the image is drawn.
// All three move x by the same width.
TTagEffect TLayout::Image(TLineCursor& Line, TRunState& State, const TTag& Tag) {
    const THtmlImageSource image =
        ResolveHtmlImage(Tag.Attribute("SRC"), params_, MarkupNumber(Tag.Attribute("WIDTH")),
                         MarkupNumber(Tag.Attribute("HEIGHT")));
    if (image.Empty()) {
        // An image that gives nothing takes no room but still counts.
        ++State.images;
        return TTagEffect::Continue;
    }
    const TSize size = image.size;
    // Only a line that already holds something ends before an image too wide for it, so that
    // every line takes at least one element.
    if (Line.placed && Line.x + size.cx > Room(State) && size.cx < params_.Rect.Width()) {
        return TTagEffect::EndLineBefore;
    }
    // Counted only once the image stays on this line, so the early return above leaves the count
    // alone.
    ++State.images;
    if (Line.Measuring()) {
        TLineMetrics& m = Line.metrics;
        m.height = std::max(m.height, size.cy);
        const String align = Tag.Attribute("ALIGN").toUpper();
        if (align.startsWith(QStringLiteral("TOP"))) {
            m.textLift = m.height - m.textHeight;
        } else if (align.startsWith(QStringLiteral("MIDDLE"))) {
            m.textLift = (m.height - m.textHeight) / 2;
        }
        if (Tag.Has("WRAP")) {
            // Done after the lift, which needs the full height; the line then counts only its
            // text's height.
            m.height = m.textHeight;
        }
    } else {
        const TRect box(Line.place->left + Line.x, Line.Top(), Line.place->left + Line.x + size.cx,
                        Line.Top() + size.cy);
        if (params_.HitTest) {
            // Only an image inside an anchor can be hit, and its own box becomes the hot
            // rectangle.
            if (State.inAnchor && box.Contains(TPoint(params_.HitX, params_.HitY))) {
                NoteHit(State);
                hitLine_ = line_;
                results_.HotRect = box;
            }
        } else {
            DrawHtmlImage(image, params_, box);
        }
    }
    Line.x += size.cx;
    Line.placed = true;
    return TTagEffect::Continue;
}

// A line holds one item, so a second LI ends the line before itself. The first marks the line as
// placed, which lets even an item without text take a line.
TTagEffect TLayout::ListItem(TLineCursor& Line, TRunState& State, const TTag& Tag) {
    if (Line.itemSeen) {
        return TTagEffect::EndLineBefore;
    }
    Line.itemSeen = true;
    Line.placed = true;
    // An LI outside any list counts as depth 1. At depth 2, starting from x 0, the bullet stands
    // at 12 and the text begins at 24.
    const int depth = std::max(State.listDepth, 1);
    const int itemX = Line.x + 12 * (depth - 1);
    Line.x += 12 * depth;
    const String type = Tag.Attribute("TYPE").toUpper();
    const String colorText = Tag.Attribute("COLOR");
    TAdvGDIPPicture* picture = nullptr;
    if (type == u"IMAGE" && params_.PictureContainer != nullptr) {
        picture = params_.PictureContainer->FindPicture(Tag.Attribute("NAME"));
        if (picture != nullptr && picture->Empty()) {
            picture = nullptr;
        }
        // The width is needed for the layout below, so a picture without one is decoded now.
        if (picture != nullptr && picture->Width() == 0) {
            picture->GetImageSizes();
        }
        if (picture != nullptr && picture->Width() > 12) {
            // The 12 pixels already added count towards the picture: one 20 wide moves the text 8
            // further.
            Line.x += picture->Width() - 12;
        }
    }
    // Leaving only after x has moved keeps the text at the same place whether or not a bullet is
    // painted.
    if (Line.Measuring() || State.hidden || params_.HitTest) {
        return TTagEffect::Continue;
    }
    const int left = Line.place->left + itemX;
    const int top = Line.Top() + 2;
    // White serves squares and circles; a text bullet without COLOR keeps the run's own color.
    const TColor color = colorText.isEmpty() ? clWhite : ColorValue(colorText);
    if (type == u"SQUARE") {
        const TGPSolidBrush brush(ColorToOpaqueARGB(color));
        params_.Graphics->FillRectangle(&brush, REAL(left), REAL(top), REAL(8), REAL(8));
    } else if (type == u"CIRCLE") {
        const TGPSolidBrush brush(ColorToOpaqueARGB(color));
        params_.Graphics->FillEllipse(&brush, REAL(left), REAL(top), REAL(8), REAL(8));
    } else if (type == u"IMAGE") {
        if (picture != nullptr) {
            picture->GDIPDraw(params_.Graphics,
                              TRect(left, top, left + picture->Width(), top + picture->Height()));
        }
    } else {
        // No "Symbol" face here: its bullets in the base font.
        THtmlRunFont font = State.font;
        if (!colorText.isEmpty()) {
            font.Color = color;
        }
        const String bullet = depth % 2 == 1 ? QStringLiteral("\u2022") : QStringLiteral("o");
        const TSize size = measurer_.Measure(bullet, font, prefixes_);
        // A text bullet stands on the line's bottom, while the shapes and pictures hang 2 pixels
        // below its top.
        runs_->Draw(bullet, TRect(left, Line.Bottom() - size.cy, left + size.cx, Line.Bottom()),
                    font, clNone, prefixes_);
    }
    return TTagEffect::Continue;
}

}  // namespace HtmlGdip
