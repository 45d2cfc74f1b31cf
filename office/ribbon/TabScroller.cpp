/*
 * Keeps Min at or below Max, so raising both from 0 needs SetMax first.
 */
#include "office/ribbon/TabScroller.h"

namespace AdvToolBar {

void TATBTabScroller::SetMin(int Value) {
    if (Value <= max_) {
        min_ = Value;
    }
}

void TATBTabScroller::SetMax(int Value) {
    if (Value >= min_) {
        max_ = Value;
    }
}

}  // namespace AdvToolBar
