/*
 * Paints a small text badge over a two-colour gradient and works out where it sits around a
 * button. SizeFor and Resize share one minimum width, so a badge sized either way keeps it.
 * ShortCutHintPlace is plain arithmetic that never touches the window: it needs the badge's size
 * as input, so SizeFor has to run first when the size depends on the text.
 */
#include "office/glow/GlowKeyTip.h"

#include "office/glow/GlowDrawing.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

namespace {

constexpr int kGradientSteps = 16;
constexpr TColor kOutlineColor = 0x808080;
constexpr int kMinimumMargin = 8;  // beside the width of "O"
constexpr int kBadgeSideInset = 6;

}  // namespace

TShortCutHintWindow::TShortCutHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}

void TShortCutHintWindow::SetColor(TColor Value) {
    if (StoreChanged(color_, Value)) {
        Invalidate();
    }
}

void TShortCutHintWindow::SetColorTo(TColor Value) {
    if (StoreChanged(colorTo_, Value)) {
        Invalidate();
    }
}

void TShortCutHintWindow::WndProc(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        Message.Result = 1;  // the gradient covers everything
        return;
    }
    THintWindow::WndProc(Message);
}

// Measured with the window's current font, so the result changes when the font does.
int TShortCutHintWindow::MinimumWidth() const {
    return QFontMetrics(Font()->ToQFont()).horizontalAdvance(QStringLiteral("O")) + kMinimumMargin;
}

TPoint TShortCutHintWindow::SizeFor(const String& Text) {
    // The very large maximum width keeps the width limit from wrapping the text.
    const TRect r = CalcHintRect(0x7FFF, Text, nullptr);
    return {std::max(r.Width(), MinimumWidth()), r.Height()};
}

void TShortCutHintWindow::Resize() {
    THintWindow::Resize();
    // Should SetWidth lead to another Resize, that one finds the width already at the minimum and
    // stops.
    if (Width() < MinimumWidth()) {
        SetWidth(MinimumWidth());
    }
}

void TShortCutHintWindow::Paint() {
    TCanvas* const canvas = Canvas();
    const TRect r = ClientRect();
    DrawGradient(canvas, color_, colorTo_, false, r, kGradientSteps);
    canvas->SetFont(Font());
    // RoundRect fills its inside with the current brush, so a solid one would cover the gradient
    // and the text.
    canvas->Brush()->SetStyle(bsClear);
    TRect text = r;
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    DrawText(canvas->Handle(), Caption(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas->Pen()->SetColor(kOutlineColor);
    canvas->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 3, 3);
}

TPoint ShortCutHintPlace(TShortCutHintPos Position, TPoint Corner, int W, int H, int w, int h) {
    const int X = Corner.X;
    const int Y = Corner.Y;
    // For a 40 x 20 button at (100, 50) and a 10 x 8 badge, centreX is 115 and centreY is 56. A
    // badge larger than the button gives a negative offset and overhangs on both sides.
    const int centreX = X + (W - w) / 2;
    const int centreY = Y + (H - h) / 2;
    const int left = X + kBadgeSideInset;
    // Puts the badge's right edge one pixel beyond X + W: in the same example 131 + 10 is 141.
    const int right = X + W - w + 1;
    switch (Position) {
        case shpLeft:
            return {left, centreY};
        case shpRight:
            return {X + W - w / 2, centreY};
        case shpBottom:
            return {centreX, Y + H - h / 2};
        case shpCenter:
            return {centreX, centreY};
        case shpTopLeft:
            return {left, Y - h / 2};
        case shpTopRight:
            return {right, Y - h / 2};
        case shpAboveTop:
            return {centreX, Y - h};
        case shpAboveTopLeft:
            return {left, Y - h};
        case shpAboveTopRight:
            return {right, Y - h};
        case shpBottomLeft:
            return {left, Y + H - h / 2};
        case shpBottomRight:
            return {right, Y + H - h / 2};
        case shpBelowBottom:
        case shpBelowBottomCenter:
            return {centreX, Y + H};
        case shpBelowBottomLeft:
            return {left, Y + H};
        case shpBelowBottomRight:
            return {right, Y + H};
        // These two leave the switch for the shared return below, which centres the badge on the
        // button's top edge, at (115, 46) in the example.
        case shpTop:
        case shpAuto:
            break;
    }
    return {centreX, Y - h / 2};
}
