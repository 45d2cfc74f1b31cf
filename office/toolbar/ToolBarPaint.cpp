#include "office/toolbar/AdvToolBar.h"

#include "platform/graphics/Canvas.h"

namespace AdvToolBar {

void TAdvCustomToolBar::Paint() {
    if (updateCount_ > 0) {
        return;
    }
    TCustomControl::Paint();
    if (firstRun_) {
        firstRun_ = false;
        if (toolBarState_ == tsDocked && currentDock_ != nullptr) {
            RestoreHiddenOnFirstPaint();
        }
    }
    // WM_ERASEBKGND erases nothing, so the whole client is covered here.
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

}  // namespace AdvToolBar
