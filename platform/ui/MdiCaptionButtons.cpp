/*
 * Chooses the caption buttons for a window's border icons and state, gives the system command of
 * each and paints them with plain GDI fills. The caller gets the list from CaptionButtonsFor, lays
 * out a rectangle for each entry and passes both to DrawCaptionButton. Nothing is remembered
 * between calls: whether a button is pushed is told by the caller.
 */
#include "platform/ui/MdiCaptionButtons.h"

#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/ui/SystemMenu.h"

namespace {

// The glyphs are drawn in a 9 x 9 square, as the classic caption font's are.
constexpr int kCaptionGlyphSize = 9;

// FillRect leaves out the right and bottom edges, so this paints exactly Width by Height pixels.
void FillGlyphRect(HDC Dc, HBRUSH Brush, int X, int Y, int Width, int Height) {
    const TRect rect = Bounds(X, Y, Width, Height);
    FillRect(Dc, &rect, Brush);
}

void FrameGlyphBox(HDC Dc, HBRUSH Brush, int X, int Y, int Width, int Height) {
    FillGlyphRect(Dc, Brush, X, Y, Width, 2);  // the thick top of a window
    FillGlyphRect(Dc, Brush, X, Y + Height - 1, Width, 1);
    FillGlyphRect(Dc, Brush, X, Y, 1, Height);
    FillGlyphRect(Dc, Brush, X + Width - 1, Y, 1, Height);
}

void DrawCaptionGlyph(HDC Dc, TPoint At, TCaptionButton Button) {
    const GdiHandle ink(CreateSolidBrush(ColorToRGB(clBtnText)));
    const auto brush = HBRUSH(ink.Get());
    switch (Button) {
        case TCaptionButton::Minimize:
            // A bar in the two lowest rows of the square, 7 and 8.
            FillGlyphRect(Dc, brush, At.X + 1, At.Y + 7, 6, 2);
            break;
        case TCaptionButton::Maximize:
            FrameGlyphBox(Dc, brush, At.X, At.Y, 9, 9);
            break;
        case TCaptionButton::Restore:
            // The back window stands top right, the front one bottom left. They overlap in columns
            // 3 to 5 of rows 3 and 4, which the front one's thick top fills, so nothing has to be
            // erased between them.
            FrameGlyphBox(Dc, brush, At.X + 3, At.Y, 6, 5);
            FrameGlyphBox(Dc, brush, At.X, At.Y + 3, 6, 6);
            break;
        case TCaptionButton::Close:
            // Two strokes two pixels wide, crossing in the middle.
            for (int i = 0; i < 7; ++i) {
                // One stroke runs right and the other left, a row at a time from row 1 to row 7;
                // at i = 2 and i = 3 they overlap and together fill columns 3 to 5.
                FillGlyphRect(Dc, brush, At.X + 1 + i, At.Y + 1 + i, 2, 1);
                FillGlyphRect(Dc, brush, At.X + 6 - i, At.Y + 1 + i, 2, 1);
            }
            break;
    }
}

}  // namespace

// With all icons a normal window gets minimise, maximise, close, and a minimised one restore,
// maximise, close: restore takes the place of the button whose state the window is in.
std::vector<TCaptionButton> CaptionButtonsFor(TBorderIcons BorderIcons, TWindowState State) {
    std::vector<TCaptionButton> buttons;
    if ((BorderIcons & biSystemMenu) == 0) {
        return buttons;  // without the system menu a window shows no buttons at all
    }
    if ((BorderIcons & biMinimize) != 0) {
        buttons.push_back(State == wsMinimized ? TCaptionButton::Restore
                                               : TCaptionButton::Minimize);
    }
    if ((BorderIcons & biMaximize) != 0) {
        buttons.push_back(State == wsMaximized ? TCaptionButton::Restore
                                               : TCaptionButton::Maximize);
    }
    buttons.push_back(TCaptionButton::Close);
    return buttons;
}

UINT CaptionButtonCommand(TCaptionButton Button) {
    switch (Button) {
        case TCaptionButton::Minimize:
            return SC_MINIMIZE;
        case TCaptionButton::Maximize:
            return SC_MAXIMIZE;
        case TCaptionButton::Restore:
            return SC_RESTORE;
        case TCaptionButton::Close:
        default:
            return SC_CLOSE;
    }
}

void DrawCaptionButton(HDC Dc, const TRect& Rect, TCaptionButton Button, bool Pushed) {
    const GdiHandle face(CreateSolidBrush(ColorToRGB(clBtnFace)));
    FillRect(Dc, &Rect, HBRUSH(face.Get()));
    // DrawEdge takes a rectangle it may change, and Rect is still needed to centre the glyph.
    TRect edge = Rect;
    DrawEdge(Dc, &edge, Pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int shift = Pushed ? 1 : 0;
    // In a 16 x 14 button the glyph starts 3 pixels in and 2 down, or 4 and 3 when pushed.
    DrawCaptionGlyph(Dc,
                     TPoint(Rect.Left + (Rect.Width() - kCaptionGlyphSize) / 2 + shift,
                            Rect.Top + (Rect.Height() - kCaptionGlyphSize) / 2 + shift),
                     Button);
}
