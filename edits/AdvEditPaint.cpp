// What TAdvEdit draws over the native field once it has painted: the flat line, the grey
// placeholder and the error marker; then the border, when asked for.
#include "edits/AdvEdit.h"
#include "edits/ParentBackground.h"

#include "gdiplus/AdvStyleIF.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/WindowPaint.h"

namespace {

// Placeholder grey, and where the placeholder starts in the client area.
constexpr TColor kEmptyTextGrey = 0x808080;
constexpr int kEmptyTextX = 3;
constexpr int kEmptyTextXFlat2D = 6;
constexpr int kEmptyTextY = 2;
constexpr TColor kFlatLineDisabledGrey = 0x808080;
// The marker: red, two pixels wide, three pixels per step, three pixels deep.
constexpr TColor kErrorMarkerRed = 0x0000FF;
constexpr int kErrorMarkerStep = 3;
constexpr int kErrorMarkerDepth = 3;
// A marker past the text starts (or ends) this far beyond the last position.
constexpr int kErrorMarkerBeyond = 4;

}  // namespace

// The flag is kept here for erasing and change handling, and also passed on so that the text
// itself is drawn to match.
void TAdvEdit::SetTransparent(bool Value) {
    transparent_ = Value;
    SetTransparentText(Value);
}

void TAdvEdit::HandleEraseBackground(TMessage& Message) {
    // WParam carries the device context to erase on. Result 1 tells Windows that the background is
    // done; when the parent's background cannot be painted, the message goes on to the inherited
    // handler.
    if (transparent_ && PaintParentBackground(*this, HDC(Message.WParam))) {
        Message.Result = 1;
        return;
    }
    TCustomEdit::WndProc(Message);
}

void TAdvEdit::SetFlatLineColor(TColor Value) {
    flatLineColor_ = Value;
    Invalidate();
}

void TAdvEdit::SetSoftBorder(bool Value) {
    softBorder_ = Value;
    Invalidate();
}

void TAdvEdit::PaintFlatLine(TCanvas* Canvas) {
    // The focus border replaces the line and is tested before the colour, because HandlePaint asks
    // for this call on focus even when flatLineColor_ is clNone.
    if (focusBorder_ && Focused()) {
        DrawPlainBorder(Canvas->Handle(), ClientRect());
        return;
    }
    if (flatLineColor_ == clNone) {
        return;
    }
    TRect text;
    Perform(EM_GETRECT, 0, LPARAM(&text));
    Canvas->Pen()->SetColor(Enabled() ? flatLineColor_ : kFlatLineDisabledGrey);
    Canvas->Pen()->SetWidth(1);
    if (softBorder_) {
        // Without a clear brush Rectangle would fill its inside and cover the text already
        // painted.
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Rectangle(TRect(text.Left - 4, text.Top - 3, Width() - 1, Height() - 1));
    } else {
        Canvas->MoveTo(text.Left - 2, Height() - 1);
        Canvas->LineTo(Width(), Height() - 1);
    }
}

void TAdvEdit::SetEmptyText(const String& Value) {
    emptyText_ = Value;
    Invalidate();
}

void TAdvEdit::SetEmptyTextFocused(bool Value) {
    emptyTextFocused_ = Value;
    Invalidate();
}

void TAdvEdit::SetEmptyTextStyle(TFontStyles Value) {
    emptyTextStyle_ = Value;
    Invalidate();
}

bool TAdvEdit::ShowsEmptyText() {
    // Text() comes without prefix and suffix, so a field that holds nothing but its affixes still
    // counts as empty.
    return !emptyText_.isEmpty() && Text().isEmpty() && (emptyTextFocused_ || !Focused());
}

void TAdvEdit::SetErrorMarkerPos(int Value) {
    errorMarkerPos_ = Value;
    Invalidate();
}

void TAdvEdit::SetErrorMarkerLen(int Value) {
    errorMarkerLen_ = Value;
    Invalidate();
}

TPoint TAdvEdit::CharPos(int Index) {
    // EM_POSFROMCHAR packs x into the low word and y into the high word. Both halves go through a
    // signed 16-bit type because text scrolled out of view has negative positions: 0xFFFB is -5,
    // not 65531.
    const auto at = LRESULT(Perform(EM_POSFROMCHAR, WPARAM(Index)));
    return TPoint(std::int16_t(at & 0xFFFF), std::int16_t((at >> 16) & 0xFFFF));
}

// Builds the zigzag that PaintErrorMarker joins with lines; an empty result means there is nothing
// to draw. For a start at (10, 2), an end at X 16 and a text height of 13 the points are (10, 17),
// (13, 14), (16, 17), (19, 14) and (22, 17).
std::vector<TPoint> TAdvEdit::ErrorMarkerPoints() {
    if (errorMarkerLen_ <= 0 || !HandleAllocated() || Focused()) {
        return {};
    }
    TCanvas measure;
    measure.Font()->Assign(Font());
    const int h = measure.TextHeight(QStringLiteral("gh"));
    const int length = GetTextLen();
    TPoint start;
    if (errorMarkerPos_ < length) {
        start = CharPos(errorMarkerPos_);
    } else {
        start = CharPos(length);
        start.X += kErrorMarkerBeyond;
    }
    // The last marked index, inclusive: position 2 with length 3 ends at 4.
    const int last = errorMarkerPos_ + errorMarkerLen_ - 1;
    TPoint end;
    if (last < length) {
        end = CharPos(last);
    } else {
        // An empty text has no last character to measure from, so the end is then taken from the
        // start.
        end = length > 0 ? CharPos(length - 1) : start;
        end.X += kErrorMarkerBeyond;
        end.Y = start.Y;
    }
    std::vector<TPoint> points{TPoint(start.X, start.Y + h + 2)};
    int depth = 0;
    int x = start.X;
    for (; x <= end.X; x += kErrorMarkerStep) {
        points.emplace_back(x + kErrorMarkerStep, end.Y + h - 1 + depth);
        // Switches between 0 and 3, which sends the line up and down by turns.
        depth = kErrorMarkerDepth - depth;
    }
    points.emplace_back(x + kErrorMarkerStep, end.Y + h - 1 + depth);
    return points;
}

void TAdvEdit::PaintErrorMarker(TCanvas* Canvas) {
    const std::vector<TPoint> points = ErrorMarkerPoints();
    if (points.empty()) {
        return;
    }
    Canvas->Pen()->SetColor(kErrorMarkerRed);
    Canvas->Pen()->SetWidth(2);
    Canvas->MoveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        Canvas->LineTo(points[i].X, points[i].Y);
    }
}

void TAdvEdit::HandlePaint(TMessage& Message) {
    // The native field paints first; whatever was drawn before it would be painted over.
    TCustomEdit::WndProc(Message);
    if (!HandleAllocated()) {
        return;
    }
    // The same conditions as in ErrorMarkerPoints, tested here without measuring text, so that a
    // plain field skips the second paint pass.
    const bool marker = errorMarkerLen_ > 0 && !Focused();
    const bool flatLine = flat_ && (flatLineColor_ != clNone || (focusBorder_ && Focused()));
    if (ShowsEmptyText() || marker || flatLine || caretPos_.X >= 0) {
        PaintOverNativeField(flatLine);
    }
    if (ClientAsksBorder()) {
        RequestBorder();
    }
}

void TAdvEdit::PaintOverNativeField(bool FlatLine) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    if (dc == nullptr) {
        return;
    }
    TCanvas canvas;
    canvas.SetHandle(dc);
    if (FlatLine) {
        PaintFlatLine(&canvas);
    }
    PaintDropCaret(&canvas);
    if (ShowsEmptyText()) {
        PaintEmptyText(&canvas);
    }
    PaintErrorMarker(&canvas);
    // The canvas lets go of the device context before EndPaint ends its use, so it does not keep a
    // stale handle.
    canvas.SetHandle(nullptr);
    EndPaint(Handle(), &paint);
}

void TAdvEdit::PaintEmptyText(TCanvas* Canvas) {
    Canvas->Font()->Assign(Font());
    // Assign takes over the whole font, so style and colour have to be set after it.
    Canvas->Font()->SetStyle(emptyTextStyle_);
    Canvas->Font()->SetColor(kEmptyTextGrey);
    // From Vista on, the placeholder stands on the field's own colour; before, on what is
    // there.
    if (IsWindowsVistaOrLater()) {
        Canvas->Brush()->SetColor(Color());
    } else {
        Canvas->Brush()->SetStyle(bsClear);
    }
    Canvas->TextOut(Ctl3D() ? kEmptyTextX : kEmptyTextXFlat2D, kEmptyTextY, emptyText_);
}
