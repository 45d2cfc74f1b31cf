/*
 * Sizes and paints the divider from the orientation it gets from IsHorizontal, so its bounds and
 * its line turn together. The style and colour setters ask for a repaint just when the value
 * changes, and Assign goes through them, so taking over equal settings costs nothing. AdjustSize
 * changes the bounds alone; Paint then derives the line from whatever client area results.
 */
#include "office/toolbar/ToolBarSeparator.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/graphics/Canvas.h"

namespace AdvToolBar {

namespace {
constexpr int kSeparatorThickness = 10;
constexpr int kSeparatorMargins = 4;
}  // namespace

TAdvToolBarSeparator::TAdvToolBarSeparator(TComponent* AOwner) : TAdvCustomToolBarControl(AOwner) {
    SetBounds(0, 0, kSeparatorThickness, 22);
}

void TAdvToolBarSeparator::Assign(TPersistent* Source) {
    // Style and line colour are taken over here; the auto-size setting and the bounds stay as they
    // are.
    if (auto* const other = dynamic_cast<TAdvToolBarSeparator*>(Source)) {
        SetSeparatorStyle(other->separatorStyle_);
        SetLineColor(other->lineColor_);
        return;
    }
    TAdvCustomToolBarControl::Assign(Source);
}

void TAdvToolBarSeparator::SetSeparatorStyle(TAdvSeparatorStyle Value) {
    if (Value != separatorStyle_) {
        separatorStyle_ = Value;
        Invalidate();
    }
}

void TAdvToolBarSeparator::SetLineColor(TColor Value) {
    if (Value != lineColor_) {
        lineColor_ = Value;
        Invalidate();
    }
}

void TAdvToolBarSeparator::AdjustSize() {
    if (!autoSize_) {
        return;
    }
    TAdvCustomToolBar* const toolBar = AdvToolBar();
    if (IsHorizontal()) {
        // Without a toolbar the present height is kept and just the thickness is reset. A toolbar
        // 26 high gives 26 - 4 = 22.
        int height = Height();
        if (toolBar != nullptr) {
            height = toolBar->Height() - kSeparatorMargins;
            // The ribbon's caption bar lies under the items.
            if (dynamic_cast<IRibbonPage*>(toolBar->Parent()) != nullptr) {
                height -= toolBar->CaptionHeight();
            }
        }
        SetBounds(Left(), Top(), kSeparatorThickness, height);
    } else {
        const int width = toolBar != nullptr ? toolBar->Width() - kSeparatorMargins : Width();
        SetBounds(Left(), Top(), width, kSeparatorThickness);
    }
}

void TAdvToolBarSeparator::Paint() {
    if (separatorStyle_ != ssOffice2003) {
        return;
    }
    TCanvas* const canvas = Canvas();
    const TRect r = ClientRect();
    canvas->Pen()->SetWidth(1);
    if (IsHorizontal()) {
        // The white line lies one pixel right of and below the coloured one, which gives the
        // etched look. In a 10 by 22 area the coloured line runs at x = 5 from 3 to 19, the white
        // at x = 6 from 4 to 20.
        const int x = r.Left + (r.Right - r.Left) / 2;
        canvas->Pen()->SetColor(lineColor_);
        canvas->MoveTo(x, r.Top + 3);
        canvas->LineTo(x, r.Bottom - 3);
        canvas->Pen()->SetColor(clWhite);
        canvas->MoveTo(x + 1, r.Top + 4);
        canvas->LineTo(x + 1, r.Bottom - 2);
    } else {
        const int y = r.Top + (r.Bottom - r.Top) / 2;
        canvas->Pen()->SetColor(lineColor_);
        canvas->MoveTo(r.Left + 3, y);
        canvas->LineTo(r.Right - 3, y);
        canvas->Pen()->SetColor(clWhite);
        canvas->MoveTo(r.Left + 4, y + 1);
        canvas->LineTo(r.Right - 2, y + 1);
    }
}

}  // namespace AdvToolBar
