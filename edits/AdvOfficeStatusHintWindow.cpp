/*
 * Measures and paints a panel hint from one shared layout routine. CalcHintRect runs Arrange on a
 * throwaway canvas to find the window size, ActivateHintData then copies the hint info into
 * shown_, and Paint runs Arrange again at the real client width and draws the parts where it put
 * them. Since sizing and painting share the fonts, margins and text flags, a change to one of
 * these reaches both.
 */
#include "edits/AdvOfficeStatusHintWindow.h"

#include "edits/AdvOfficeStatusDraw.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"

namespace AdvOfficeStatusBar {

namespace {

constexpr int kHintMargin = 6;   // around the content
constexpr int kHintPartGap = 6;  // between the title and the notes, the picture and the notes
constexpr TColor kHintBorder = TColor(0x767676);
constexpr TColor kHintTop = clWhite;
constexpr TColor kHintBottom = TColor(0xF0E5E4);
constexpr TColor kHintText = TColor(0x4C4C4C);
// Used for measuring as well as drawing, so lines break at the same places. DT_NOPREFIX keeps an
// ampersand as a plain character.
constexpr unsigned kHintTextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;

// The notes as lines, without the line break that ends the last one.
String NotesText(TAdvHintInfo& Info) {
    String text = Info.Notes()->Text();
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    return text;
}

// The rectangle Text takes at Left, Top, wrapped at Width; empty for no text.
TRect MeasureText(TCanvas& Canvas, const String& Text, int Left, int Top, int Width) {
    if (Text.isEmpty()) {
        return TRect(Left, Top, Left, Top);
    }
    // A wide picture can leave zero or negative room for the notes; the rectangle is still kept
    // one pixel wide.
    TRect r(Left, Top, Left + std::max(Width, 1), Top);
    DrawText(Canvas.Handle(), Text, -1, &r, kHintTextFormat | DT_CALCRECT);
    return r;
}

// Replaces the style in both cases, so a style set on Base doesn't reach the hint's text. Call it
// before measuring or drawing, as both use the canvas font.
void SetTitleFont(TCanvas& Canvas, TFont* Base, bool Title) {
    Canvas.Font()->Assign(Base);
    Canvas.Font()->SetStyle(Title ? TFontStyles{fsBold} : TFontStyles{});
}

}  // namespace

TOfficeHintWindow::TOfficeHintWindow(TComponent* AOwner) : THintWindow(AOwner) {
    Font()->SetColor(kHintText);
}

std::unique_ptr<THintWindow> TOfficeHintWindow::Make() {
    return std::make_unique<TOfficeHintWindow>(nullptr);
}

// Stacks the title over a row of picture and notes. With MaxWidth 300, a title ending at 20 and a
// 32-pixel picture, the row starts at 26, the picture spans 6 to 38, and the notes start at 44
// with 250 pixels to wrap in. The picture keeps its own size, so a large one can make bounds wider
// than MaxWidth.
TOfficeHintWindow::Layout TOfficeHintWindow::Arrange(TCanvas& Canvas, TAdvHintInfo& Info,
                                                     const String& AHint, int MaxWidth) {
    const String notes = Info.IsEmpty() ? AHint : NotesText(Info);
    const int textWidth = std::max(MaxWidth - 2 * kHintMargin, 1);
    Layout layout;
    SetTitleFont(Canvas, Font(), true);
    layout.title = MeasureText(Canvas, Info.Title, kHintMargin, kHintMargin, textWidth);
    const int partsTop = Info.Title.isEmpty() ? kHintMargin : layout.title.Bottom + kHintPartGap;
    TGDIPPicture* const picture = Info.Picture();
    layout.picture = picture->Empty()
                         ? TRect(kHintMargin, partsTop, kHintMargin, partsTop)
                         : Bounds(kHintMargin, partsTop, picture->Width(), picture->Height());
    const int notesLeft = picture->Empty() ? kHintMargin : layout.picture.Right + kHintPartGap;
    SetTitleFont(Canvas, Font(), false);
    layout.notes =
        MeasureText(Canvas, notes, notesLeft, partsTop, textWidth - (notesLeft - kHintMargin));
    const int right = std::max({layout.title.Right, layout.picture.Right, layout.notes.Right});
    const int bottom = std::max({layout.title.Bottom, layout.picture.Bottom, layout.notes.Bottom});
    layout.bounds = TRect(0, 0, right + kHintMargin, bottom + kHintMargin);
    return layout;
}

TRect TOfficeHintWindow::CalcHintRect(int MaxWidth, const String& AHint, void* AData) {
    TAdvHintInfo empty;
    // AData is cast without a check: it must point to a TAdvHintInfo or be null.
    TAdvHintInfo& info = AData != nullptr ? *static_cast<TAdvHintInfo*>(AData) : empty;
    TBitmap measure(1, 1);
    return Arrange(*measure.Canvas(), info, AHint, MaxWidth).bounds;
}

void TOfficeHintWindow::ActivateHintData(const TRect& Rect, const String& AHint, void* AData) {
    TAdvHintInfo empty;
    // Copied before activation so that Paint finds the new content. The bar reuses one hint info
    // object for its panels, so a pointer to it would change with the next panel.
    shown_.Assign(AData != nullptr ? static_cast<TAdvHintInfo*>(AData) : &empty);
    ActivateHint(Rect, AHint);
}

void TOfficeHintWindow::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect client = ClientRect();
    DrawGradient(canvas, kHintTop, kHintBottom, client.Height(), client, false);
    canvas.Brush()->SetColor(kHintBorder);
    canvas.FrameRect(client);

    // The width the window was sized to gives the same wrapping again: text 120 wide made bounds
    // of 132, and 132 less two margins is 120.
    const Layout layout = Arrange(canvas, shown_, Caption(), client.Width());
    canvas.Brush()->SetStyle(bsClear);
    // Arrange leaves the canvas with the regular font, so bold has to be set again.
    SetTitleFont(canvas, Font(), true);
    TRect title = layout.title;
    DrawText(canvas.Handle(), shown_.Title, -1, &title, kHintTextFormat);
    if (!shown_.Picture()->Empty()) {
        canvas.StretchDraw(layout.picture, shown_.Picture());
    }
    SetTitleFont(canvas, Font(), false);
    TRect notes = layout.notes;
    DrawText(canvas.Handle(), shown_.IsEmpty() ? Caption() : NotesText(shown_), -1, &notes,
             kHintTextFormat);
}

}  // namespace AdvOfficeStatusBar
