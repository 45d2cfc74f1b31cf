/*
 * Counts nested update brackets and announces a change only outside them.
 */
#include "serial/VaClasses.h"

void TVaPersistent::EndUpdate() {
    if (updateCount_ > 0) {
        --updateCount_;
    }
    Changed();
}

void TVaPersistent::Changed() {
    if (updateCount_ == 0 && OnChange) {
        OnChange(this);
    }
}
