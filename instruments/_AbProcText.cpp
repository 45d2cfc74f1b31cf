// Aligned and multi-line text of the drawing routines.
#include "instruments/_AbProc.h"

#include "platform/graphics/Canvas.h"

#include <functional>

namespace {

// ForEachLine counts and cuts at this character, while MultiLineExtent takes its separator as a
// parameter. A caller that measures text for the multi-line drawing functions has to pass the same
// one.
constexpr Char kLineSeparator = u'|';

// Calls Draw for each line of Text with its aligned anchor, the block aligned as one line.
void ForEachLine(TCanvas* Canvas, int X, int Y, int Alignment, const String& Text, int Gap,
                 const std::function<void(int X, int Y, const String& Line)>& Draw) {
    const int lineHeight = Canvas->TextHeight(QStringLiteral("X"));
    // The distance from the first line's anchor to the last one's, not the full height, because
    // Draw aligns each line on its own anchor. With "A|B|C", a line height of 10 and Gap 2 it is
    // 24, so a middle row puts the anchors at Y - 12, Y and Y + 12.
    const int block = CountChar(Text, kLineSeparator) * (Gap + lineHeight);
    const int row = Alignment / 3;
    if (row == 1) {
        Y -= block / 2;
    } else if (row == 2) {
        Y -= block;
    }
    String rest = Text;
    do {
        Draw(X, Y, CutFirstPart(rest, kLineSeparator));
        Y += Gap + lineHeight;
    } while (!rest.isEmpty());
}

}  // namespace

TTextSize TextSize(TCanvas* Canvas, const String& Text) {
    TTextSize size;
    size.W = Canvas->TextWidth(Text);
    size.H = Canvas->TextHeight(Text);
    size.W2 = size.W / 2;
    size.H2 = size.H / 2;
    return size;
}

TSize MultiLineExtent(TCanvas* Canvas, const String& Text, Char Separator) {
    int widest = 0;
    String rest = Text;
    do {
        widest = MaxInt(widest, Canvas->TextWidth(CutFirstPart(rest, Separator)));
    } while (!rest.isEmpty());
    return TSize{widest, Canvas->TextHeight(Text)};
}

void TextOutAligned(TCanvas* Canvas, int X, int Y, int Alignment, const String& Text) {
    const TTextSize size = TextSize(Canvas, Text);
    // Alignment counts through a 3 by 3 grid, row by row from the top left. For 5 the column is 2
    // and the row 1, so the text ends at X and is centred on Y.
    const int column = Alignment % 3;
    const int row = Alignment / 3;
    X -= column == 1 ? size.W2 : column == 2 ? size.W : 0;
    Y -= row == 1 ? size.H2 : row == 2 ? size.H : 0;
    Canvas->TextOut(X, Y, Text);
}

void MultiLineTextOut(TCanvas* Canvas, int X, int Y, int Alignment, const String& Text, int Gap) {
    ForEachLine(Canvas, X, Y, Alignment, Text, Gap, [&](int x, int y, const String& line) {
        TextOutAligned(Canvas, x, y, Alignment, line);
    });
}

void MultiLineText3D(TCanvas* Canvas, int X, int Y, bool Engraved, int Alignment,
                     const String& Text, TColor Highlight, TColor Shadow, TColor TextColor,
                     int Gap) {
    ForEachLine(Canvas, X, Y, Alignment, Text, Gap, [&](int x, int y, const String& line) {
        // The two offset copies go first, so that the text in TextColor lies on top of them. The
        // font is left in TextColor afterwards.
        if (Engraved) {
            Canvas->Font()->SetColor(Highlight);
            TextOutAligned(Canvas, x + 1, y + 1, Alignment, line);
            Canvas->Font()->SetColor(Shadow);
            TextOutAligned(Canvas, x - 1, y - 1, Alignment, line);
        }
        Canvas->Font()->SetColor(TextColor);
        TextOutAligned(Canvas, x, y, Alignment, line);
    });
}
