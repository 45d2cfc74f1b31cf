/*
 * Computes the overlap and the bounding box of two rectangles, turning empty results into the
 * all-zero rectangle.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>

bool IntersectRect(TRect* dest, const TRect& a, const TRect& b) {
    // The result is complete before dest is written, so dest may point to a or b.
    const TRect r(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom));
    *dest = r.IsEmpty() ? TRect() : r;
    return !r.IsEmpty();
}

bool UnionRect(TRect* dest, const TRect& a, const TRect& b) {
    if (a.IsEmpty()) {
        *dest = b.IsEmpty() ? TRect() : b;
    } else if (b.IsEmpty()) {
        *dest = a;
    } else {
        *dest = TRect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                      std::max(a.Bottom, b.Bottom));
    }
    return !dest->IsEmpty();
}
