// The inner workings of DrawHtmlTextGDIP: the markup is laid out line by line, each line in a
// measuring pass and, unless only measuring, again in a pass that draws it or tests it
// against the hit point. Both passes start from the same state, so they consume the same
// markup.
#pragma once

#include "gdiplus/GDIPHtmlRuns.h"
#include "gdiplus/GDIPHtmlText.h"

#include <cstdint>

namespace HtmlGdip {

enum class TParagraphAlign : std::uint8_t { Left, Center, Right };

// Everything a tag can change; copied at the start of each line so that the second pass
// starts where the first did.
struct TRunState {
    THtmlRunFont font;
    TColor background = clNone;
    TColor backgroundBeforeFont = clNone;
    TColor colorBeforeHighlight = clNone;
    TColor backgroundBeforeHighlight = clNone;
    TColor colorBeforeAnchor = clNone;
    TColor backgroundBeforeAnchor = clNone;
    bool inAnchor = false;
    int anchorIndex = -1;
    String anchorRef;
    String anchorTitle;
    bool hidden = false;
    bool shadow = false;
    bool subscript = false;
    bool superscript = false;
    bool errorMark = false;
    int listDepth = 0;
    TParagraphAlign align = TParagraphAlign::Left;
    int indent = 0;
    int anchors = 0;
    int images = 0;
};

// What the measuring pass finds out about a line.
struct TLineMetrics {
    qsizetype end = 0;  // where the next line's markup starts
    int width = 0;
    int height = 0;
    int textHeight = 0;
    int above = 0;     // room for superscripts
    int below = 0;     // room for subscripts
    int textLift = 0;  // text moved up by a TOP or MIDDLE image
    TParagraphAlign align = TParagraphAlign::Left;
    int indent = 0;
};

// Where the drawing pass puts a line.
struct TLinePlace {
    int left = 0;
    int bottom = 0;  // of the text band, before any lift
};

enum class TPass : std::uint8_t { Measure, Draw };

// How a tag affects the line.
enum class TTagEffect : std::uint8_t { Continue, EndLine, EndLineBefore, EndMarkup };

// One tag as written: its name (upper case, without "/") and the text after it.
struct TTag {
    String name;
    bool closing = false;
    String text;
    // The value of an attribute, or an empty string. Names compare without regard to case.
    String Attribute(const char* Name) const;
    // Whether the attribute is written, with or without a value.
    bool Has(const char* Name) const;

private:
    // Where the attribute's name starts in the text; -1 when absent.
    qsizetype Find(const char* Name) const;
};

class TLayout {
public:
    TLayout(const THtmlGDIPParams& Params, THtmlGDIPResults& Results, THtmlTextMeasurer& Measurer,
            THtmlGdipRuns* Runs);
    bool Run();

private:
    struct TLineCursor;

    TLineMetrics LayLine(TRunState& State, qsizetype From, TPass Pass, const TLinePlace* Place,
                         const TLineMetrics* Measured);
    bool Piece(TLineCursor& Line, TRunState& State, qsizetype& Position);
    TTagEffect Tag(TLineCursor& Line, TRunState& State, const TTag& Tag);
    TTagEffect OpenTag(TLineCursor& Line, TRunState& State, const TTag& Tag);
    void CloseTag(TRunState& State, const TTag& Tag);
    TTagEffect Image(TLineCursor& Line, TRunState& State, const TTag& Tag);
    TTagEffect ListItem(TLineCursor& Line, TRunState& State, const TTag& Tag);
    void StartAnchor(TRunState& State, const TTag& Tag, bool Drawing);
    void DrawPiece(const String& Text, const TRect& Box, const TRunState& State);
    // An underlined anchor run that ends in a space with more of the anchor's text after it.
    bool UnderlineGoesOn(const TRunState& State, const String& Piece, qsizetype End) const;
    void HitPiece(TLineCursor& Line, const TRunState& State, const TRect& Box);
    void NoteHit(const TRunState& State);
    int Room(const TRunState& State) const;
    void DrawErrorMark(const TRect& Box);
    TColor ColorValue(const String& Value) const;
    int GhHeight(const THtmlRunFont& Font);
    TParagraphAlign AlignOf(const String& Value) const;

    const THtmlGDIPParams& params_;
    THtmlGDIPResults& results_;
    THtmlTextMeasurer& measurer_;
    THtmlGdipRuns* runs_;  // nil when only measuring
    String markup_;
    bool prefixes_ = true;
    THtmlRunFont baseFont_;
    bool hit_ = false;
    int hitLine_ = -1;
    int line_ = 0;
};

}  // namespace HtmlGdip
