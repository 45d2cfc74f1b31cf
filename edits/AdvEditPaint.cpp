// What TAdvEdit draws over the native field once it has painted: the grey placeholder.
#include "edits/AdvEdit.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/WindowPaint.h"

namespace {

// Placeholder grey, and where the placeholder starts in the client area.
constexpr TColor kEmptyTextGrey = 0x808080;
constexpr int kEmptyTextX = 3;
constexpr int kEmptyTextY = 2;

}  // namespace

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
    return !emptyText_.isEmpty() && Text().isEmpty() && (emptyTextFocused_ || !Focused());
}

void TAdvEdit::HandlePaint(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    if (!HandleAllocated() || !ShowsEmptyText()) {
        return;
    }
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    if (dc == nullptr) {
        return;
    }
    TCanvas canvas;
    canvas.SetHandle(dc);
    PaintEmptyText(&canvas);
    canvas.SetHandle(nullptr);
    EndPaint(Handle(), &paint);
}

void TAdvEdit::PaintEmptyText(TCanvas* Canvas) {
    Canvas->Font()->Assign(Font());
    Canvas->Font()->SetStyle(emptyTextStyle_);
    Canvas->Font()->SetColor(kEmptyTextGrey);
    // From Vista on, the placeholder stands on the field's own colour.
    Canvas->Brush()->SetColor(Color());
    Canvas->TextOut(kEmptyTextX, kEmptyTextY, emptyText_);
}
