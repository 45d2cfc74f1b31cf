// The pager's height at other screen resolutions: a scaled form gets the ribbon's designed
// height scaled to the resolution, whatever height was asked for.
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Forms.h"

namespace AdvToolBar {

namespace {

constexpr int kPagerDesignHeight = 149;

double PagerDpiScale(int PixelsPerInch) {
    switch (PixelsPerInch) {
        case 120:
            return 1.25;
        case 144:
            return 1.5;
        case 192:
            return 2.0;
        default:
            return 1.0;
    }
}

}  // namespace

void TAdvToolBarPager::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const TCustomForm* const form = GetParentForm(this);
    if (form != nullptr && form->Scaled()) {
        const int dpi = GetDeviceCaps(Canvas()->Handle(), LOGPIXELSX);
        if (dpi != 96) {
            AHeight = int(Round(kPagerDesignHeight * PagerDpiScale(dpi)));
        }
    }
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

}  // namespace AdvToolBar
