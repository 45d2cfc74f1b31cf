/*
 * Copies one application colour set into another by struct assignment, bypassing the notifying
 * setters.
 */
#include "office/stylers/AppColor.h"

namespace AdvToolBar {

void TAppColor::Assign(TPersistent* Source) {
    if (const auto* source = dynamic_cast<TAppColor*>(Source)) {
        colors_ = source->colors_;
    }
}

}  // namespace AdvToolBar
