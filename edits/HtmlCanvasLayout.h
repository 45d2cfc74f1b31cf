// The inner workings of DrawHtmlText: the drawing state tags change, the line metrics the
// measuring pass finds, and the pass over one line (RenderHtmlCore).
#pragma once

#include "edits/HtmlCanvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Geometry.h"

namespace HtmlCanvas {

enum class TAlign : std::uint8_t { Left, Right, Center };

struct TFontState {
    String name;
    int size = 8;
    TFontStyles style;
    TColor color = clBlack;
};

// The canvas font and the saved font a pass works with.
struct TFonts {
    TFontState font;
    TFontState saved;
};

// What tags change besides the fonts.
struct TTagState {
    TColor brush = clNone;
    TColor rememberedBrush = clNone;  // by FONT, SPAN, P, BODY
    TColor hiFontColor = clNone;
    TColor hiBrush = clNone;
    TColor anchorBrush = clNone;
    TColor anchorFontColor = clNone;
    bool inAnchor = false;
    String href;
    String title;
    bool subscript = false;
    bool superscript = false;
    bool shadow = false;
    bool hidden = false;
    bool errorMark = false;
    bool paragraphBackground = false;
    int listLevel = 0;
    bool ordered = false;
    int itemNumber = 1;
    int anchors = 0;
    int pictures = 0;
    int offset = 0;
    TAlign align = TAlign::Left;
    int indent = 0;
};

// Found by the measuring pass and used by the second pass and the caller.
struct TLine {
    String markup;  // what the line took
    int width = 0;
    int height = 0;
    int subExtra = 0;
    int supExtra = 0;
    int lift = 0;
    TAlign align = TAlign::Left;
    int indent = 0;
    bool textHit = false;
    bool pictureHit = false;
};

// The value between the first two double quotes after the attribute's name (searched from
// From, without regard to case); empty without quotes. Upper-cased unless KeepCase.
String AttributeValue(const String& Tag, const char* Name, bool KeepCase = false,
                      qsizetype From = 0);
// A colour attribute: "#RRGGBB" or a name; clNone when empty.
TColor MarkupColor(const String& Value);

// One pass over one line: where it is and what it has met.
struct TPass {
    bool measuring = true;
    bool drawing = false;  // the second pass, unless NoPaint
    TFonts fonts;
    TLine* line = nullptr;
    TRect r0;
    TRect p;
    int width = 0;
    bool ended = false;
    bool overflow = false;
    bool placed = false;
    bool itemSeen = false;
    int trailingSpace = 0;
    String consumed;
    bool textHit = false;
    bool pictureHit = false;
    bool hoverPending = false;
    TPoint anchorStart;
};

class TRenderer {
public:
    TRenderer(const THtmlCanvasParams& Params, THtmlCanvasResults& Results);
    ~TRenderer();
    TRenderer(const TRenderer&) = delete;
    TRenderer& operator=(const TRenderer&) = delete;
    bool Run();

private:
    enum class TTagResult : std::uint8_t { Consumed, EndLine, Overflow };

    void ApplyFont(const TFontState& Font);
    TFontState CanvasFont() const;
    int GhHeight();
    // One pass over the start of Text for one line; removes and returns what it took.
    void RenderHtmlCore(TPass& Pass, String& Text);
    bool Piece(TPass& Pass, String& Text);
    void DrawPiece(TPass& Pass, const String& Piece, int Width);
    TTagResult Tag(TPass& Pass, const String& TagText);
    TTagResult OpenTag(TPass& Pass, const String& TagText, QChar Letter, QChar Next);
    TTagResult CloseTag(TPass& Pass, const String& TagText, QChar Letter, QChar Next);
    TTagResult Image(TPass& Pass, const String& TagText);
    // BACKGROUND tiles the rectangle, BGTOPLEFT and BGTOPRIGHT put pictures in its corners.
    void BodyPictures(const TPass& Pass, const String& TagText);
    TTagResult ListItem(TPass& Pass, const String& TagText);
    void OpenAnchor(TPass& Pass, const String& TagText);
    void CloseAnchor(TPass& Pass);
    // Closes the focus rectangle at the pen position and draws it.
    void DrawFocus(const TPass& Pass);
    void FillGradient(const TRect& Rect, TColor From, TColor To, bool Horizontal);
    void Turn(const String& TagText);
    void Unturn();
    void SetBrush(TColor Color);
    void DrawErrorMark(int Left, int Right, int Bottom);
    void DrawBullet(TPass& Pass, const String& TagText);

    const THtmlCanvasParams& params_;
    THtmlCanvasResults& results_;
    TCanvas* canvas_;
    unsigned flags_ = 0;
    TTagState tags_;
    TColor startBrush_ = clNone;
    bool focusOpen_ = false;  // the focused anchor is being drawn
    TRect focusRect_;
    HFONT turnedFont_ = nullptr;
    HGDIOBJ fontBeforeTurn_ = nullptr;
};

}  // namespace HtmlCanvas
