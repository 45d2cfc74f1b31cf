/*
 * Shows a hint's text in a window of its own, hidden until it is activated. CalcHintRect measures
 * the text as a rectangle at (0, 0); the caller moves that to its place on the screen and passes
 * it to ActivateHint, which keeps the text as the caption for Paint to draw.
 */
#include "platform/ui/HintWindow.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TopLevelHints.h"

#include <QtGui/QFontMetrics>

namespace {

constexpr int kMarginX = 3;  // text inset on each side
constexpr int kMarginY = 1;
constexpr unsigned kTextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;

}  // namespace

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
    SetVisible(false);
    SetColor(clInfoBk);
    Font()->Assign(Screen->HintFont());
    Font()->SetColor(clInfoText);
}

ControlHost* THintWindow::CreateWindowHandle(const TCreateParams& Params) {
    ControlHost* const host = TCustomControl::CreateWindowHandle(Params);
    MakePassingWindow(host->Widget());
    return host;
}

void THintWindow::ActivateHint(const TRect& Rect, const String& AHint) {
    SetCaption(AHint);
    SetBoundsRect(Rect);
    Show();
    Invalidate();
}

void THintWindow::ActivateHintData(const TRect& Rect, const String& AHint, void*) {
    // Goes through the virtual ActivateHint, so a descendant that overrides only that one is
    // reached too.
    ActivateHint(Rect, AHint);
}

void THintWindow::ReleaseHandle() {
    Hide();
}

TRect THintWindow::CalcHintRect(int MaxWidth, const String& AHint, void*) {
    const QFontMetrics metrics(Font()->ToQFont());
    const QRect text =
        metrics.boundingRect(QRect(0, 0, std::max(MaxWidth, 1), 0), Qt::TextWordWrap, AHint);
    // Each dimension gets 2 pixels beyond the margins: text of 100 x 14 gives 100 + 6 + 2 = 108 by
    // 14 + 2 + 2 = 18.
    return TRect(0, 0, text.width() + 2 * kMarginX + 2, text.height() + 2 * kMarginY + 2);
}

void THintWindow::Paint() {
    TCanvas* const canvas = Canvas();
    canvas->SetFont(Font());
    canvas->Brush()->SetStyle(bsClear);
    TRect r = ClientRect();
    InflateRect(&r, -kMarginX, -kMarginY);
    DrawText(canvas->Handle(), Caption(), -1, &r, kTextFormat);
}
