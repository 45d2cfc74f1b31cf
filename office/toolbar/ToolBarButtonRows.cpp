// Where the key tips of a ribbon toolbar's buttons go: large buttons have theirs below, small
// ones beside or above and below them, by the row of items they sit in.
#include "office/toolbar/AdvToolBar.h"

#include "office/toolbar/RibbonHosts.h"

#include <cstdlib>
#include <utility>

namespace AdvToolBar {

namespace {

constexpr int kNoRow = -100;
// Items whose Tops differ by at most this share a row.
constexpr int kRowTolerance = 4;

bool InRow(int Row, int Top) {
    return Row > 0 && std::abs(Top - Row) <= kRowTolerance;
}

bool NearRow(int Row, int Top) {
    return Top >= Row - kRowTolerance && Top <= Row + kRowTolerance;
}

}  // namespace

// Up to three rows by the items' Tops in item order; a fourth distinct row is ignored. Two
// swaps then order the rows as a toolbar's items come (its top row met first or second);
// they are no full sort.
void TAdvCustomToolBar::UpdateButtonRows() {
    TWinControl* const page = Parent();
    if (page == nullptr || dynamic_cast<IRibbonPage*>(page) == nullptr ||
        (dynamic_cast<IRibbonPager*>(page->Parent()) == nullptr &&
         dynamic_cast<IMinimizedRibbonWindow*>(page->Parent()) == nullptr)) {
        return;
    }
    int* const rows = buttonRows_;
    rows[0] = rows[1] = rows[2] = kNoRow;
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        const TControl* const item = ToolBarControls(i);
        const int top = item->Top();
        if (!item->Visible() || top < 0) {
            continue;
        }
        for (int& row : buttonRows_) {
            if (row == kNoRow) {
                row = top;
                break;
            }
            if (NearRow(row, top)) {
                break;
            }
        }
    }
    if (rows[1] > 0 && rows[1] < rows[0]) {
        std::swap(rows[0], rows[1]);
    }
    if (rows[2] > 0 && rows[1] > 0 && rows[2] < rows[1]) {
        std::swap(rows[1], rows[2]);
    }
}

void TAdvCustomToolBar::GlowButtonShortCutHintPos(TObject* Sender, TButtonSizeState,
                                                  TShortCutHintPos& Pos) {
    const auto* const button = dynamic_cast<const TControl*>(Sender);
    if (Pos != shpAuto || button == nullptr) {
        return;
    }
    if (button->Height() >= Height() - captionHeight_ - 15) {
        Pos = shpBottom;
        return;
    }
    const bool threeRows = buttonRows_[2] > 0;
    if (InRow(buttonRows_[0], button->Top())) {
        Pos = threeRows ? shpTopLeft : shpAboveTopLeft;
    } else if (InRow(buttonRows_[1], button->Top())) {
        Pos = threeRows ? shpLeft : shpBelowBottomLeft;
    } else {
        Pos = shpBottomLeft;
    }
}

}  // namespace AdvToolBar
