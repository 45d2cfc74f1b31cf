/*
 * Gives the four hint texts their English defaults and takes them over from another hints object.
 * Assign writes the fields directly, bypassing the notifying setters, so whoever shows the texts
 * has to refresh them afterwards.
 */
#include "office/ribbon/PagerHints.h"

namespace AdvToolBar {

TPagerHints::TPagerHints()
    : helpBtnHint_(QStringLiteral("Help")),
      mdiCloseBtnHint_(QStringLiteral("Close")),
      mdiMaximizeBtnHint_(QStringLiteral("Maximize")),
      mdiMinimizeBtnHint_(QStringLiteral("Minimize")) {}

void TPagerHints::Assign(TPersistent* Source) {
    if (auto* const source = dynamic_cast<TPagerHints*>(Source)) {
        helpBtnHint_ = source->helpBtnHint_;
        mdiCloseBtnHint_ = source->mdiCloseBtnHint_;
        mdiMaximizeBtnHint_ = source->mdiMaximizeBtnHint_;
        mdiMinimizeBtnHint_ = source->mdiMinimizeBtnHint_;
    }
}

}  // namespace AdvToolBar
