// The bar on a form with a ribbon: the ribbon sizes the form from the bar's corner, and on a
// ribbon form before Windows Vista the bar draws the frame corners the form itself leaves out.
#include "edits/AdvOfficeStatusBar.h"
#include "edits/StatusBarRibbonLink.h"
#include "gdiplus/AdvStyleIF.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Forms.h"

#include <array>

namespace AdvOfficeStatusBar {

namespace {

// One reader shared by the whole program; null until it is set, and then callers get clNone.
TRibbonCaptionTextColorReader ribbonCaptionTextColorReader = nullptr;

// Compares the class name, so no pager type has to be known here; a pager class under another name
// is not recognised.
bool IsRibbonPager(const TControl& Control) {
    return Control.ClassName() == QLatin1String(kRibbonPagerClassName);
}

}  // namespace

void SetRibbonCaptionTextColorReader(TRibbonCaptionTextColorReader Reader) {
    ribbonCaptionTextColorReader = Reader;
}

TColor RibbonCaptionTextColor(const TControl& Pager) {
    return ribbonCaptionTextColorReader != nullptr ? ribbonCaptionTextColorReader(Pager) : clNone;
}

bool TAdvOfficeStatusBar::FormHoldsRibbonPager(const TWinControl& Form) {
    for (int i = 0; i < Form.ControlCount(); ++i) {
        if (IsRibbonPager(*Form.Controls(i))) {
            return true;
        }
    }
    return false;
}

// Later choices override earlier ones: gray, then the caption colour of the last pager that has
// one, then the styler's border colour. clNone counts as no choice at either step. White ends up
// as black, whichever step supplied it.
TColor TAdvOfficeStatusBar::RibbonFormCornerColor(const TWinControl& Form) const {
    TColor color = clGray;
    for (int i = 0; i < Form.ControlCount(); ++i) {
        if (const TControl& control = *Form.Controls(i); IsRibbonPager(control)) {
            if (const TColor caption = RibbonCaptionTextColor(control); caption != clNone) {
                color = caption;
            }
        }
    }
    if (styler_ != nullptr && styler_->BorderColor() != clNone) {
        color = styler_->BorderColor();
    }
    return color == clWhite ? clBlack : color;
}

void TAdvOfficeStatusBar::DrawRibbonFormCorners(TCanvas& Canvas) {
    const TWinControl* const parent = Parent();
    if (parent == nullptr || parent->ClassName() != QLatin1String(kRibbonFormClassName) ||
        IsWindowsVistaOrLater()) {
        return;
    }
    const int w = Width();
    const int h = Height();
    // Each TRect holds a line's start and end points, not an area. LineTo leaves out the end
    // pixel, so the right side's ends lie one further out to mirror the left: with w = 100, the
    // bottom left line covers x 0..6 and the bottom right one 99 down to 93.
    const std::array<TRect, 8> lines{{
        {0, h - 7, 0, h},
        {1, h - 4, 1, h},
        {0, h - 1, 7, h - 1},
        {1, h - 2, 4, h - 2},
        {w - 1, h - 7, w - 1, h},
        {w - 2, h - 4, w - 2, h},
        {w - 1, h - 1, w - 8, h - 1},
        {w - 1, h - 2, w - 5, h - 2},
    }};
    Canvas.Pen()->SetColor(RibbonFormCornerColor(*parent));
    Canvas.Pen()->SetWidth(1);
    for (const TRect& line : lines) {
        Canvas.MoveTo(line.Left, line.Top);
        Canvas.LineTo(line.Right, line.Bottom);
    }
}

}  // namespace AdvOfficeStatusBar
