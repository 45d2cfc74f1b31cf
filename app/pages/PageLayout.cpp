/*
 * Hands out cells from a cursor that Next moves right and Break moves down.
 */
#include "app/pages/PageLayout.h"

#include <algorithm>

namespace pages {

TRect FlowLayout::Next(int width) {
    width = std::min(width, right_ - left_);
    // A cell at the row's start never wraps; the clamp above has already made it fit.
    if (x_ != left_ && x_ + width > right_) {
        Break();
    }
    const TRect cell(x_, y_, x_ + width, y_ + rowHeight_ - kGap);
    x_ += width + kGap;
    return cell;
}

void FlowLayout::Break() {
    if (x_ != left_) {
        x_ = left_;
        y_ += rowHeight_;
    }
}

}  // namespace pages
