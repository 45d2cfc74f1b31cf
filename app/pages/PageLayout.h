// Places a panel's controls in rows: left to right, wrapping to the next row where the panel's
// client width ends, so that nothing overlaps and nothing is cut. Positions are ours.
#pragma once

#include "platform/graphics/Geometry.h"

namespace pages {

class FlowLayout {
public:
    // Rows start at (left, top) and end at `right`; each row is `rowHeight` high.
    FlowLayout(int left, int top, int right, int rowHeight)
        : left_(left), right_(right), rowHeight_(rowHeight), x_(left), y_(top) {}

    // The next cell `width` wide, on a new row where the current one has no room.
    TRect Next(int width);
    // Ends the current row so that the next cell starts at the left.
    void Break();
    // The bottom of the last row used.
    int Bottom() const { return x_ == left_ ? y_ : y_ + rowHeight_; }

private:
    static constexpr int kGap = 4;
    int left_;
    int right_;
    int rowHeight_;
    int x_;
    int y_;
};

}  // namespace pages
