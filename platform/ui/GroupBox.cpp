#include "platform/ui/GroupBox.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/MeasuringCanvas.h"

namespace {

// Where the caption starts, and the frame's width (an etched line is two pixels).
constexpr int kGroupCaptionLeft = 8;
constexpr int kGroupFrameWidth = 2;

}  // namespace

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque | csReplicatable);
    SetBounds(Left(), Top(), 185, 105);
}

void TCustomGroupBox::WndProc(TMessage& Message) {
    TCustomControl::WndProc(Message);
    switch (Message.Msg) {
        case CM_TEXTCHANGED:
            Invalidate();
            break;
        case CM_FONTCHANGED:
            Realign();
            Invalidate();
            break;
        default:
            break;
    }
}

int TCustomGroupBox::CaptionHeight() const {
    const MeasuringCanvas measuring;
    measuring->SetFont(Font());
    return measuring->TextHeight(QStringLiteral("0"));
}

void TCustomGroupBox::AdjustClientRect(TRect& Rect) {
    Rect = TRect(Rect.Left + kGroupFrameWidth, Rect.Top + CaptionHeight() + kGroupFrameWidth,
                 Rect.Right - kGroupFrameWidth, Rect.Bottom - kGroupFrameWidth);
}

void TCustomGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.SetFont(Font());
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
    const int textHeight = canvas.TextHeight(QStringLiteral("0"));
    // The etched frame: a light line one pixel right and below a dark one.
    TRect frame(1, textHeight / 2, Width(), Height());
    canvas.Brush()->SetColor(clBtnHighlight);
    canvas.FrameRect(frame);
    frame = TRect(frame.Left - 1, frame.Top - 1, frame.Right - 1, frame.Bottom - 1);
    canvas.Brush()->SetColor(clBtnShadow);
    canvas.FrameRect(frame);
    const String caption = Caption();
    if (!caption.isEmpty()) {
        // Written on the box's colour, so the frame's top edge stops short of it.
        canvas.Brush()->SetColor(Color());
        canvas.TextOut(kGroupCaptionLeft, 0, caption);
    }
}
