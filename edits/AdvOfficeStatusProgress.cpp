/*
 * Copies gauge settings and decides when a moved value is worth a repaint. A changed Min, Max or
 * Position is stored first, then the percentage is worked out again and compared with the last
 * one. Only a difference goes on, through the owning panel, to the bar, which invalidates that
 * panel's rectangle.
 */
#include "edits/AdvOfficeStatusProgress.h"

#include "edits/AdvOfficeStatusBar.h"
#include "platform/core/Rounding.h"

namespace AdvOfficeStatusBar {

TProgressStyle::TProgressStyle(TAdvOfficeStatusPanel* AOwner) : owner_(AOwner) {}

// Leaves owner_ and oldPerc_ as they were, so the next percentage check still compares with this
// object's own last result, not the source's.
void TProgressStyle::Assign(TPersistent* Source) {
    const TProgressStyle* const source = As<TProgressStyle>(Source);
    background_ = source->background_;
    indication_ = source->indication_;
    min_ = source->min_;
    max_ = source->max_;
    position_ = source->position_;
    showPercentage_ = source->showPercentage_;
    showGradient_ = source->showGradient_;
    stacked_ = source->stacked_;
    showBorder_ = source->showBorder_;
    borderColor_ = source->borderColor_;
    completionSmooth_ = source->completionSmooth_;
    level0Color_ = source->level0Color_;
    level0ColorTo_ = source->level0ColorTo_;
    level1Color_ = source->level1Color_;
    level1ColorTo_ = source->level1ColorTo_;
    level2Color_ = source->level2Color_;
    level2ColorTo_ = source->level2ColorTo_;
    level3Color_ = source->level3Color_;
    level3ColorTo_ = source->level3ColorTo_;
    level1Perc_ = source->level1Perc_;
    level2Perc_ = source->level2Perc_;
    prefix_ = source->prefix_;
    suffix_ = source->suffix_;
}

void TProgressStyle::SetMin(int Value) {
    if (min_ != Value) {
        min_ = Value;
        ProgressPercentChanged();
    }
}

void TProgressStyle::SetMax(int Value) {
    if (max_ != Value) {
        max_ = Value;
        ProgressPercentChanged();
    }
}

void TProgressStyle::SetPosition(int Value) {
    if (position_ != Value) {
        position_ = Value;
        ProgressPercentChanged();
    }
}

void TProgressStyle::InvalidateProgressPanel() {
    if (TAdvOfficeStatusBar* const bar = owner_->StatusBar()) {
        bar->InvalidateArea(owner_->Rect(), false);
    }
}

void TProgressStyle::ProgressPercentChanged() {
    // Widened to double before subtracting, since Max - Min can overflow an int.
    const double range = double(max_) - double(min_);
    if (range <= 0) {
        return;
    }
    // With 0..1000, moving from 500 to 501 gives 50 both times and paints nothing; 510 gives 51
    // and repaints.
    const int percent = int(Round((double(position_) - double(min_)) * 100.0 / range));
    if (percent != oldPerc_) {
        InvalidateProgressPanel();
    }
    oldPerc_ = percent;
}

}  // namespace AdvOfficeStatusBar
