// A floating toolbar may wrap its items into several rows: the most rows its items allow, the
// size of the window for a row count, and the wrapped layout itself.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"

#include <algorithm>
#include <vector>

namespace AdvToolBar {

namespace {

constexpr int kRowMargin = 2;
// The width a too-narrow layout grows by per try.
constexpr int kWidthStep = 10;

TControl* FloatingItemAt(const TDbgList& List, int Index) {
    return static_cast<TControl*>(List.Items(Index));
}

}  // namespace

int TAdvCustomToolBar::GetMaxFloatingRows() const {
    int length = 0;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        length = std::max(length, ItemExtent(FloatingItemAt(*atbControls_, i)) + kRowMargin);
    }
    // No narrower than the caption: the rows a narrower window would need cannot be had.
    length = std::max({length, minLength_, FloatingCaptionWidth()});
    int rows = 1;
    int pos = kRowMargin;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        const int extent = ItemExtent(FloatingItemAt(*atbControls_, i));
        if (extent > length - pos) {
            ++rows;
            pos = kRowMargin;
        }
        pos += extent;
        if (pos >= length) {
            ++rows;
            pos = kRowMargin;
        }
    }
    if (rows > 1 && rows > atbControls_->Count()) {
        rows = atbControls_->Count();
    }
    return rows;
}

void TAdvCustomToolBar::SetFloatingRows(int Rows) {
    if (Rows <= 0 || Rows > GetMaxFloatingRows() || Rows == floatingRows_) {
        return;
    }
    floatingRows_ = Rows;
    if (Loading()) {
        return;
    }
    PositionControls(true);
    if (toolBarState_ == tsFloating && floatingWindow_ != nullptr) {
        floatingWindow_->SetWindowSize();
    }
}

// Widens until the items wrap into at most Rows rows, then narrows by the least room a row
// left unused.
void TAdvCustomToolBar::CalcRowsLayout(int Rows, bool VisibleOnly, int& Height, int& Width) const {
    std::vector<int> extents;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        const TControl* const item = FloatingItemAt(*atbControls_, i);
        if (!VisibleOnly || item->Visible()) {
            extents.push_back(ItemExtent(item));
        }
    }
    const int least = std::max(minLength_, FloatingCaptionWidth());
    Width = least;
    for (const int extent : extents) {
        Width = std::max(Width, extent + 2 * kRowMargin);
    }
    int slack = Width;
    int rows = 1;
    int pos = kRowMargin;
    for (;;) {
        rows = 1;
        pos = kRowMargin;
        for (const int extent : extents) {
            const int room = Width - pos - kRowMargin;
            if (room < extent) {
                ++rows;
                pos = kRowMargin;
                slack = std::min(slack, room);
            }
            pos += extent;
            if (rows > Rows) {
                break;
            }
        }
        if (rows <= Rows) {
            break;
        }
        Width += kWidthStep;
    }
    Height = rows * sizeAtDock_ + captionHeight_;
    if (rows >= 2) {
        Width = std::max(least, Width - std::min(slack, Width - pos - kRowMargin));
    }
}

void TAdvCustomToolBar::CalcFloatingLayout(int& Height, int& Width) const {
    CalcRowsLayout(floatingRows_, true, Height, Width);
}

bool TAdvCustomToolBar::CalcFloatingSizeForRows(int Rows, int& Height, int& Width) const {
    if (Rows <= 0 || Rows > GetMaxFloatingRows()) {
        return false;
    }
    CalcRowsLayout(Rows, false, Height, Width);
    return true;
}

void TAdvCustomToolBar::PositionFloatingRows() {
    int x = kRowMargin;
    int y = captionHeight_ + kRowMargin;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        TControl* const item = FloatingItemAt(*atbControls_, i);
        if (!item->Visible()) {
            item->SetTop(Height() + kRowMargin);
            continue;
        }
        if (Width() - x - kRowMargin < item->Width()) {
            x = kRowMargin;
            y += sizeAtDock_;
        }
        item->SetBounds(x, y, item->Width(), item->Height());
        x += item->Width();
    }
}

}  // namespace AdvToolBar
