// Where a layout pass stands on the line it is filling; shared by the layout and its tags.
#pragma once

#include "gdiplus/GDIPHtmlLayout.h"

namespace HtmlGdip {

struct TLayout::TLineCursor {
    TPass pass = TPass::Measure;
    const TLinePlace* place = nullptr;       // drawing pass only
    const TLineMetrics* measured = nullptr;  // drawing pass only
    TLineMetrics metrics;
    int x = 0;
    bool placed = false;      // a run, image or list item is on the line
    bool itemSeen = false;    // a list item is on the line
    bool alignFixed = false;  // a paragraph tag ended the line and set the next one's look
    int anchorBoxIndex = -1;
    TRect anchorBox;  // the current anchor's runs on this line

    bool Measuring() const { return pass == TPass::Measure; }
    int Bottom() const { return place->bottom - measured->textLift; }
    int Top() const { return place->bottom - measured->height; }
};

}  // namespace HtmlGdip
