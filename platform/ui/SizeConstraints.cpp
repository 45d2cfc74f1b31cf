/*
 * Holds four size limits and keeps a nonzero maximum from lying below its minimum. A setter stores
 * its value through Store, drags the opposite limit along on a conflict and reports once through
 * Changed; a value that alters nothing is not reported.
 */
#include "platform/ui/SizeConstraints.h"

#include <algorithm>

namespace {

// Stores a limit; negative values mean no limit, like 0.
bool Store(int& field, int value) {
    // Clamped before the comparison, so -5 set over 0 counts as no change.
    value = std::max(value, 0);
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

void TSizeConstraints::SetMinWidth(int Value) {
    if (Store(minWidth_, Value)) {
        // With a maximum of 50, a new minimum of 80 makes both 80; a maximum of 0 is no limit and
        // stays 0.
        if (maxWidth_ > 0 && maxWidth_ < minWidth_) {
            maxWidth_ = minWidth_;
        }
        Changed();
    }
}

void TSizeConstraints::SetMaxWidth(int Value) {
    if (Store(maxWidth_, Value)) {
        if (maxWidth_ > 0 && minWidth_ > maxWidth_) {
            minWidth_ = maxWidth_;
        }
        Changed();
    }
}

void TSizeConstraints::SetMinHeight(int Value) {
    if (Store(minHeight_, Value)) {
        if (maxHeight_ > 0 && maxHeight_ < minHeight_) {
            maxHeight_ = minHeight_;
        }
        Changed();
    }
}

void TSizeConstraints::SetMaxHeight(int Value) {
    if (Store(maxHeight_, Value)) {
        if (maxHeight_ > 0 && minHeight_ > maxHeight_) {
            minHeight_ = maxHeight_;
        }
        Changed();
    }
}

void TSizeConstraints::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TSizeConstraints*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    minWidth_ = source->minWidth_;
    maxWidth_ = source->maxWidth_;
    minHeight_ = source->minHeight_;
    maxHeight_ = source->maxHeight_;
    Changed();
}

int TSizeConstraints::Constrain(int value, int minimum, int maximum) {
    if (maximum > 0 && value > maximum) {
        value = maximum;
    }
    // The minimum comes last, so a negative size ends at 0 or above.
    return std::max(value, minimum);
}

void TSizeConstraints::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}
