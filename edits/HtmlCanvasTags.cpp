// The tags of the canvas markup: how each is recognised by its letters and what it changes.
#include "edits/HtmlCanvasLayout.h"

#include "gdiplus/GDIPHtmlHelpers.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"

#include <algorithm>
#include <cstring>

// Position 0 is taken to be the "#" and is not looked at. Letters are expected in upper case, as
// AttributeValue delivers them by default: "F" is 70 - 55 = 15.
TColor HtmlHexColor(const String& Text) {
    const auto pair = [&](qsizetype At) -> unsigned {
        if (At + 1 >= Text.size()) {
            return 0;
        }
        const auto digit = [](QChar c) {
            return c.unicode() < 65 ? c.unicode() - 48 : c.unicode() - 55;
        };
        return unsigned(16 * digit(Text[At]) + digit(Text[At + 1])) & 0xFF;
    };
    // A TColor holds red in its lowest byte, so the pairs go in reversed: "#FF8000" becomes
    // 0x0080FF.
    return TColor(pair(1) | (pair(3) << 8) | (pair(5) << 16));
}

TColor HtmlNamedColor(const String& Name) {
    return HtmlNamedColorGDIP(Name);
}

namespace HtmlCanvas {

namespace {

// Leading decimal digits after blanks ("$" or "0x": hexadecimal); 0 without digits. Kept to
// what a layout can use.
int MarkupNumber(const String& Value) {
    String text = Value.trimmed();
    int base = 10;
    if (text.startsWith(u'$')) {
        text.remove(0, 1);
        base = 16;
    } else if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        text.remove(0, 2);
        base = 16;
    }
    qint64 number = 0;
    for (const QChar c : text) {
        const int digit =
            base == 16 && c.isLetter() ? (c.toUpper().unicode() - u'A' + 10) : c.unicode() - u'0';
        // Stops at the first character that is no digit of the base: "12px" gives 12, "0x1F" gives
        // 31.
        if (digit < 0 || digit >= base || (c.isLetter() && base == 10)) {
            break;
        }
        // Capping at every step, not at the end, keeps a long row of digits from overflowing.
        number = std::min<qint64>(number * base + digit, 1 << 20);
    }
    return int(number);
}

// The value after the first Letter (either case) past the tag's second character.
String LetterAttribute(const String& Tag, char16_t Letter) {
    // Starts past "<" and the tag's letter, so that letter cannot match itself. The empty name
    // makes AttributeValue take the first quoted value from there: in <R A="45"> the letter A
    // leads to 45.
    for (qsizetype i = 2; i < Tag.size(); ++i) {
        if (Tag[i].toUpper() == QChar(Letter)) {
            return AttributeValue(Tag, "", false, i);
        }
    }
    return String();
}

void SetStyle(TCanvas* Canvas, TFontStyle Style, bool On) {
    TFontStyles styles = Canvas->Font()->Style();
    if (On) {
        styles.Include(Style);
    } else {
        styles.Exclude(Style);
    }
    Canvas->Font()->SetStyle(styles);
}

}  // namespace

// The value between the first two double quotes after the attribute's name (searched from
// From, without regard to case); empty without quotes. Upper-cased unless KeepCase.
String AttributeValue(const String& Tag, const char* Name, bool KeepCase, qsizetype From) {
    // The name is matched as plain text anywhere after From, also inside a longer attribute name;
    // callers choose Name and From with that in mind.
    const qsizetype at = Tag.indexOf(QString::fromLatin1(Name), From, Qt::CaseInsensitive);
    if (at < 0) {
        return String();
    }
    const qsizetype open = Tag.indexOf(u'"', at + qsizetype(std::strlen(Name)));
    if (open < 0) {
        return String();
    }
    const qsizetype close = Tag.indexOf(u'"', open + 1);
    // Without a closing quote the value is the whole rest of the tag, its ">" included.
    const String value = close < 0 ? Tag.mid(open + 1) : Tag.mid(open + 1, close - open - 1);
    return KeepCase ? value : value.toUpper();
}

// A colour attribute: "#RRGGBB" or a name; clNone when empty.
TColor MarkupColor(const String& Value) {
    if (Value.isEmpty()) {
        return clNone;
    }
    // AttributeValue hands names over in upper case as a rule; they are looked up in lower case.
    return Value.startsWith(u'#') ? HtmlHexColor(Value) : HtmlNamedColor(Value.toLower());
}

// Picks the handler from the first letter and the character after it, which is ">" for a
// one-letter tag. That is how "<b>", "<br>" and "<body>" are told apart. A tag that no case knows
// is consumed without effect.
TRenderer::TTagResult TRenderer::Tag(TPass& Pass, const String& TagText) {
    if (TagText.size() < 3) {
        return TTagResult::Consumed;
    }
    const bool closing = TagText[1] == u'/' && TagText.size() > 3;
    const qsizetype letterAt = closing ? 2 : 1;
    const QChar letter = TagText[letterAt].toUpper();
    const QChar next = letterAt + 1 < TagText.size() ? TagText[letterAt + 1].toUpper() : QChar();
    return closing ? CloseTag(Pass, TagText, letter, next) : OpenTag(Pass, TagText, letter, next);
}

// Called in both passes. Whatever changes widths, such as face, size and style, must be applied in
// both, or the second pass would not match the measured line; painting waits for Pass.drawing.
// EndLine closes the line after this tag, Overflow before it.
TRenderer::TTagResult TRenderer::OpenTag(TPass& Pass, const String& TagText, QChar Letter,
                                         QChar Next) {
    const bool drawing = Pass.drawing;
    // True once the line holds something; a list that opens on an empty line then needs no line
    // break.
    const bool content = Pass.placed || Pass.width > 0;
    TFont* font = canvas_->Font();
    switch (Letter.unicode()) {
        case u'A':
            OpenAnchor(Pass, TagText);
            break;
        case u'B':
            if (Next == u'>') {
                SetStyle(canvas_, fsBold, true);
            } else if (Next == u'L') {
                // In the off phase the text takes the starting background colour, or is not drawn
                // at all when that is clNone. It keeps its room, so nothing jumps.
                if (!params_.Blink) {
                    font->SetColor(startBrush_);
                }
            } else if (Next == u'O') {
                const TColor color = MarkupColor(AttributeValue(TagText, "BGCOLOR", false, 5));
                const TColor colorTo = MarkupColor(AttributeValue(TagText, "BGCOLORTO", false, 5));
                // A selected text keeps the background it was given; neither pictures nor colours
                // cover it.
                if (drawing && !params_.Selected) {
                    BodyPictures(Pass, TagText);
                }
                if (drawing && !params_.Selected && color != clNone) {
                    const TRect& r = params_.Rect;
                    if (colorTo == clNone) {
                        // The brush stays set after the fill, so the text that follows is drawn on
                        // the same colour.
                        tags_.rememberedBrush = tags_.brush;
                        SetBrush(color);
                        canvas_->FillRect(TRect(r.Left - 2, r.Top, r.Right, r.Bottom));
                    } else {
                        const bool horizontal =
                            AttributeValue(TagText, "DIR", false, 5) != QStringLiteral("V");
                        FillGradient(r, color, colorTo, horizontal);
                        // Text over a gradient needs a clear background, or each piece would paint
                        // a block over it.
                        SetBrush(clNone);
                    }
                }
            } else if (Next == u'R') {
                // In the measuring pass only, so the plain text gets one break for each tag.
                if (Pass.measuring) {
                    results_.StripVal += u'\r';
                }
                return TTagResult::EndLine;
            }
            break;
        case u'E':
            // The mark takes no room, so the measuring pass can ignore it.
            if (drawing) {
                tags_.errorMark = true;
            }
            break;
        case u'F': {
            // Kept for the closing tag. With no brush set, an earlier remembered one stays.
            if (tags_.brush != clNone) {
                tags_.rememberedBrush = tags_.brush;
            }
            const String face = AttributeValue(TagText, "FACE", false, 5);
            if (!face.isEmpty()) {
                font->SetName(face);
            }
            // The leading blank keeps this from finding the end of BGCOLOR.
            const TColor color = MarkupColor(AttributeValue(TagText, " COLOR", false, 5));
            if (color != clNone && drawing && !params_.Selected) {
                // There is one saved colour, not a stack: a FONT inside another replaces it.
                Pass.fonts.saved.color = font->Color();
                font->SetColor(color);
            }
            const TColor background = MarkupColor(AttributeValue(TagText, "BGCOLOR", false, 5));
            if (background != clNone && drawing && !params_.Selected) {
                SetBrush(background);
            }
            const String style = AttributeValue(TagText, "STYLE", false, 5);
            const qsizetype pt = style.indexOf(QStringLiteral("PT"));
            if (style.startsWith(QStringLiteral("FONT-SIZE:")) && pt > 0) {
                // "FONT-SIZE:" is 10 characters long, so in "FONT-SIZE:12PT" the number lies
                // between position 10 and the "PT" at 12. Never less than 1.
                font->SetSize(std::max(1, MarkupNumber(style.mid(10, pt - 10))));
            } else if (TagText.contains(QStringLiteral("SIZE"), Qt::CaseInsensitive)) {
                // Sizes 1 to 5 are steps, so 3 means 12 points; a larger number is itself the
                // point size, up to 1000.
                static constexpr int kSizes[] = {8, 10, 12, 14, 16};
                const int size = MarkupNumber(AttributeValue(TagText, "SIZE", false, 5));
                if (size > 0) {
                    font->SetSize(size <= 5 ? kSizes[size - 1] : std::min(size, 1000));
                }
            }
            break;
        }
        case u'H':
            if (Next == u'I') {
                if (drawing) {
                    // Highlighting has its own saved colours, apart from those FONT uses, so the
                    // two tags can be nested.
                    tags_.hiFontColor = font->Color();
                    tags_.hiBrush = tags_.brush;
                    SetBrush(clHighlight);
                    font->SetColor(clHighlightText);
                }
            } else if (Next == u'R') {
                if (drawing) {
                    TPen* pen = canvas_->Pen();
                    const TColor old = pen->Color();
                    const String value = AttributeValue(TagText, "COLOR", true);
                    pen->SetColor(value.isEmpty() ? clBlack : MarkupColor(value));
                    // Just below the line box, over its full width. The pen colour is put back, as
                    // other marks draw with the same pen.
                    canvas_->MoveTo(Pass.r0.Left, Pass.r0.Bottom + 1);
                    canvas_->LineTo(Pass.r0.Right, Pass.r0.Bottom + 1);
                    pen->SetColor(old);
                }
                return TTagResult::EndLine;
            }
            break;
        case u'I':
            if (Next == u'>') {
                SetStyle(canvas_, fsItalic, true);
            } else if (Next == u'N') {
                // Moves on to a fixed column but never back: with X 100 and 40 used, the next
                // piece starts at 100; with 120 used nothing happens.
                bool ok = false;
                const int x = LetterAttribute(TagText, u'X').toInt(&ok);
                if (ok && Pass.width < x) {
                    Pass.width = x;
                    Pass.p.Left = Pass.r0.Left + x;
                }
            } else if (Next == u'M') {
                return Image(Pass, TagText);
            }
            break;
        case u'L':
            return ListItem(Pass, TagText);
        case u'O':
            if (Next == u'L') {
                // Both passes raise the level, but Run rewinds the state between them, so it rises
                // by one. Numbering starts over with each ordered list.
                ++tags_.listLevel;
                tags_.ordered = true;
                tags_.itemNumber = 1;
                return content ? TTagResult::EndLine : TTagResult::Consumed;
            }
            if (Next == u'F') {
                // Unlike the tag above this also moves back. The offset stays for later lines:
                // RenderHtmlCore starts their pen there and Piece takes it off the room available,
                // until the closing tag resets it.
                const int x = MarkupNumber(LetterAttribute(TagText, u'X'));
                tags_.offset = x;
                Pass.width = x;
                Pass.p.Left = Pass.r0.Left + x;
            }
            break;
        case u'P':
            // The measuring pass closes the line at the tag and leaves the attributes alone. The
            // second pass reads them at the end of that same line, so alignment and indent take
            // hold from the next one.
            if (Pass.measuring) {
                return TTagResult::EndLine;
            }
            {
                // Without a known ALIGN value the alignment stays as it was, but a missing INDENT
                // sets the indent to 0.
                const String align = AttributeValue(TagText, "ALIGN");
                if (align.contains(QStringLiteral("RIGHT"))) {
                    tags_.align = TAlign::Right;
                }
                if (align.contains(QStringLiteral("LEFT"))) {
                    tags_.align = TAlign::Left;
                }
                if (align.contains(QStringLiteral("CENTER"))) {
                    tags_.align = TAlign::Center;
                }
                tags_.indent = MarkupNumber(AttributeValue(TagText, "INDENT"));
                const TColor color = MarkupColor(AttributeValue(TagText, "BGCOLOR"));
                const TColor colorTo = MarkupColor(AttributeValue(TagText, "BGCOLORTO"));
                if (color != clNone && !params_.Selected && drawing) {
                    // Tells RenderHtmlCore to fill the band of each following line, until the
                    // closing tag.
                    tags_.paragraphBackground = true;
                    const TRect band(params_.Rect.Left, Pass.r0.Top, params_.Rect.Right,
                                     Pass.r0.Top + Pass.line->height);
                    if (colorTo == clNone) {
                        tags_.rememberedBrush = tags_.brush;
                        SetBrush(color);
                        canvas_->FillRect(band);
                    } else {
                        FillGradient(TRect(band.Left, band.Top, band.Right, band.Bottom + 2), color,
                                     colorTo, true);
                        SetBrush(clNone);
                    }
                }
            }
            break;
        case u'R':
            Turn(TagText);
            break;
        case u'S':
            if (TagText.startsWith(QStringLiteral("<SUB"), Qt::CaseInsensitive)) {
                tags_.subscript = true;
            } else if (TagText.startsWith(QStringLiteral("<SUP"), Qt::CaseInsensitive)) {
                tags_.superscript = true;
            } else if (Next == u'>' || Next == u'T') {
                SetStyle(canvas_, fsStrikeOut, true);
            } else if (Next == u'H') {
                tags_.shadow = true;
            } else if (Next == u'P') {
                // The value comes in upper case, so "background-color:#ffff00" matches and is read
                // from its "#" on.
                const String style = AttributeValue(TagText, "STYLE", false, 5);
                const qsizetype hash = style.indexOf(u'#');
                if (style.startsWith(QStringLiteral("BACKGROUND-COLOR:")) && hash >= 0) {
                    tags_.rememberedBrush = tags_.brush;
                    SetBrush(HtmlHexColor(style.mid(hash)));
                }
            }
            break;
        case u'U':
            // "<u>" underlines; any other tag starting with U opens a list without numbers.
            if (Next == u'>') {
                SetStyle(canvas_, fsUnderline, true);
                break;
            }
            ++tags_.listLevel;
            tags_.ordered = false;
            return content ? TTagResult::EndLine : TTagResult::Consumed;
        case u'Z':
            // The text up to the closing tag is still added to the plain text, though it is not
            // drawn.
            tags_.hidden = true;
            break;
        default:
            break;
    }
    return TTagResult::Consumed;
}

// Undoes the opening tags from what they saved in Pass.fonts and tags_. Since the saved font
// starts as the canvas font, a closing tag with no opening one falls back to that.
TRenderer::TTagResult TRenderer::CloseTag(TPass& Pass, const String& TagText, QChar Letter,
                                          QChar Next) {
    const bool drawing = Pass.drawing;
    TFont* font = canvas_->Font();
    switch (Letter.unicode()) {
        case u'A':
            CloseAnchor(Pass);
            break;
        case u'B':
            if (Next == u'>') {
                SetStyle(canvas_, fsBold, false);
            } else {
                // Reached by the closing blink tag, and by any other closing tag that starts with
                // B and is longer than that letter.
                font->SetColor(Pass.fonts.saved.color);
            }
            break;
        case u'E':
            if (drawing) {
                tags_.errorMark = false;
            }
            break;
        case u'F':
            // Only the saved colour ever changes, so name and size return to those the canvas had
            // at the start of the call. Bold, italic and the like are left alone.
            font->SetName(Pass.fonts.saved.name);
            font->SetSize(Pass.fonts.saved.size);
            if (drawing && !params_.Selected) {
                font->SetColor(Pass.fonts.saved.color);
                SetBrush(tags_.rememberedBrush);
            }
            break;
        case u'H':
            if (drawing) {
                font->SetColor(tags_.hiFontColor);
                SetBrush(tags_.hiBrush);
            }
            break;
        case u'I':
            SetStyle(canvas_, fsItalic, false);
            break;
        case u'L':
            // The item's closing tag ends the line, so the next item starts on a fresh one without
            // overflowing.
            return TTagResult::EndLine;
        case u'O':
            // Without an open list this closes an offset; otherwise it leaves one list level. The
            // test for 0 keeps the level from going negative.
            if (Next == u'>' || tags_.listLevel == 0) {
                tags_.offset = 0;
            } else {
                --tags_.listLevel;
                if (drawing) {
                    tags_.ordered = false;
                }
            }
            break;
        case u'P':
            if (drawing) {
                tags_.align = TAlign::Left;
                if (!params_.Selected) {
                    SetBrush(tags_.rememberedBrush);
                }
            }
            // Cleared in both passes, so the lines after the paragraph are not filled.
            tags_.paragraphBackground = false;
            return TTagResult::EndLine;
        case u'R':
            Unturn();
            break;
        case u'S':
            if (Next == u'U') {
                tags_.subscript = tags_.superscript = false;
            } else if (Next == u'P') {
                // The remembered brush is used up here, so a later closing tag clears the
                // background.
                SetBrush(tags_.rememberedBrush);
                tags_.rememberedBrush = clNone;
            } else if (Next == u'H') {
                tags_.shadow = false;
            } else {
                SetStyle(canvas_, fsStrikeOut, false);
            }
            break;
        case u'U':
            // The same split as for opening: underline for "</u>" or with no list open, otherwise
            // one level less.
            if (Next == u'>' || tags_.listLevel == 0) {
                SetStyle(canvas_, fsUnderline, false);
            } else {
                --tags_.listLevel;
            }
            break;
        case u'Z':
            tags_.hidden = false;
            break;
        default:
            break;
    }
    return TTagResult::Consumed;
}

void TRenderer::OpenAnchor(TPass& Pass, const String& TagText) {
    TFont* font = canvas_->Font();
    Pass.fonts.saved.color = font->Color();
    // FocusLink counts from 0 and is compared before the increment, HoverLink counts from 1 and is
    // compared after it. For the second anchor the count is 1 here, then 2.
    if (tags_.anchors == params_.FocusLink && Pass.drawing) {
        focusOpen_ = true;
        // Starts empty at the pen; DrawFocus gives it its right side when the anchor or the line
        // ends.
        focusRect_ = TRect(Pass.p.Left, Pass.p.Top, Pass.p.Left, Pass.p.Top);
    }
    ++tags_.anchors;
    // Without HoverStyle every anchor gets the hover look, otherwise only the one under the mouse.
    const bool hover = !params_.HoverStyle || params_.HoverLink == tags_.anchors;
    bool hoverFont = false;
    if (hover && Pass.drawing) {
        SetStyle(canvas_, fsUnderline, true);
        if (params_.HoverColor != clNone) {
            tags_.anchorBrush = tags_.brush;
            SetBrush(params_.HoverColor);
        }
        if (params_.HoverFontColor != clNone) {
            tags_.anchorFontColor = font->Color();
            font->SetColor(params_.HoverFontColor);
            hoverFont = true;
        }
    }
    // The hover colour wins over the link colour, and a selected text keeps its own.
    if (!params_.Selected && !hoverFont) {
        font->SetColor(params_.URLColor);
    }
    const String href = AttributeValue(TagText, "HREF", true);
    // An anchor without HREF is counted and coloured, but cannot be hit.
    if (TagText.contains(QStringLiteral("HREF"), Qt::CaseInsensitive)) {
        tags_.href = href;
        tags_.inAnchor = true;
    }
    tags_.title = AttributeValue(TagText, "TITLE", true);
    // Left edge of the hover rectangle. On a line that an anchor runs into from above,
    // RenderHtmlCore has set it to the start of the line.
    Pass.anchorStart = TPoint(Pass.r0.Left + Pass.width, Pass.r0.Top);
}

void TRenderer::CloseAnchor(TPass& Pass) {
    TFont* font = canvas_->Font();
    // The count has not moved since the anchor opened, so this gives the same answer as there and
    // undoes exactly what was set.
    const bool hover = !params_.HoverStyle || params_.HoverLink == tags_.anchors;
    if (hover && Pass.drawing) {
        SetStyle(canvas_, fsUnderline, false);
        if (params_.HoverColor != clNone) {
            SetBrush(tags_.anchorBrush);
        }
        if (params_.HoverFontColor != clNone) {
            font->SetColor(tags_.anchorFontColor);
        }
    }
    if (!params_.Selected) {
        font->SetColor(Pass.fonts.saved.color);
    }
    tags_.inAnchor = false;
    if (focusOpen_) {
        focusOpen_ = false;
        // The frame is one text height tall and follows the lift, so beside a tall picture it
        // surrounds the words and not the whole line.
        focusRect_.Bottom = Pass.p.Bottom - Pass.line->lift;
        focusRect_.Top = focusRect_.Bottom - GhHeight();
        DrawFocus(Pass);
    }
    // Set by Piece when the point was over this anchor's text. Only now is the right edge known.
    if (Pass.hoverPending) {
        results_.HoverRect = TRect(Pass.anchorStart.X, Pass.anchorStart.Y,
                                   Pass.r0.Left + Pass.width, Pass.r0.Bottom);
        results_.MouseLink = tags_.anchors;
        Pass.hoverPending = false;
    }
}

// Ends the frame at the pen and widens it by 1 on both sides, so it does not touch the letters.
void TRenderer::DrawFocus(const TPass& Pass) {
    focusRect_.Right = Pass.p.Left;
    const TRect frame(focusRect_.Left - 1, focusRect_.Top, focusRect_.Right + 1, focusRect_.Bottom);
    if (Pass.drawing) {
        canvas_->DrawFocusRect(frame);
    }
}

// Paints 64 bands. Dividing by 63 makes the first band exactly From and the last exactly To: from
// 0 to 255, step 21 gives 85.
void TRenderer::FillGradient(const TRect& Rect, TColor From, TColor To, bool Horizontal) {
    constexpr int kSteps = 64;
    const TColor from = ColorToRGB(From);
    const TColor to = ColorToRGB(To);
    const int extent = Horizontal ? Rect.Width() : Rect.Height();
    for (int step = 0; step < kSteps; ++step) {
        const auto channel = [&](int shift) {
            const int a = int((from >> shift) & 0xFF);
            const int b = int((to >> shift) & 0xFF);
            return unsigned(a + (b - a) * step / (kSteps - 1)) << shift;
        };
        canvas_->Brush()->SetColor(TColor(channel(0) | channel(8) | channel(16)));
        // One band's end is the next one's start by the same formula, so rounding leaves no gaps:
        // an extent of 100 gives 0 to 1, then 1 to 3. Below 64 some bands are empty.
        const int start = extent * step / kSteps;
        const int end = extent * (step + 1) / kSteps;
        canvas_->FillRect(Horizontal
                              ? TRect(Rect.Left + start, Rect.Top, Rect.Left + end, Rect.Bottom)
                              : TRect(Rect.Left, Rect.Top + start, Rect.Right, Rect.Top + end));
    }
    // The bands set the canvas brush directly, past tags_.brush, which therefore still holds the
    // colour to return to.
    SetBrush(tags_.brush);
}

void TRenderer::Turn(const String& TagText) {
    // One turned font at a time: the handle of an earlier one would be lost if it were
    // overwritten.
    Unturn();
    LOGFONT logFont = canvas_->Font()->ToLogFont();
    const int angle = MarkupNumber(LetterAttribute(TagText, u'A'));
    // GDI counts these angles in tenths of a degree, so 45 becomes 450.
    logFont.lfEscapement = logFont.lfOrientation = 10 * angle;
    turnedFont_ = CreateFontIndirect(&logFont);
    fontBeforeTurn_ = SelectObject(canvas_->Handle(), turnedFont_);
}

void TRenderer::Unturn() {
    // Also at the end of the call: a turned font left open is put back and freed.
    if (turnedFont_ == nullptr) {
        return;
    }
    // The font must leave the device context before it is deleted. The null handle afterwards
    // makes a further call do nothing.
    SelectObject(canvas_->Handle(), fontBeforeTurn_);
    DeleteObject(turnedFont_);
    turnedFont_ = nullptr;
    fontBeforeTurn_ = nullptr;
}

}  // namespace HtmlCanvas
