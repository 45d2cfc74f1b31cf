/*
 * Routes the glass switch to a process-wide flag and copies the strip's margins and height between
 * settings.
 */
#include "office/ribbon/TabSettings.h"

#include "gdiplus/AdvGDIPTypes.h"

namespace AdvToolBar {

bool TATBTabSettings::Glass() const {
    return GetGlassTabsFlag();
}

void TATBTabSettings::SetGlass(bool Value) {
    // Compares with the shared flag, so writing the value another ribbon already set fires nothing
    // here.
    if (Value == GetGlassTabsFlag()) {
        return;
    }
    SetGlassTabsFlag(Value);
    if (OnGlassChange) {
        OnGlassChange(this);
    }
}

void TATBTabSettings::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TATBTabSettings*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    SetLeftMargin(source->LeftMargin());
    SetRightMargin(source->RightMargin());
    SetHeight(source->Height());
    SetStartMargin(source->StartMargin());
    SetEndMargin(source->EndMargin());
}

}  // namespace AdvToolBar
