/*
 * Copies one hint info into another; notes and picture go through their own Assign, so the target
 * keeps its own objects.
 */
#include "gdiplus/AdvHintInfo.h"

void TAdvHintInfo::Assign(TPersistent* Source) {
    if (auto* hint = dynamic_cast<TAdvHintInfo*>(Source)) {
        Title = hint->Title;
        notes_.Assign(&hint->notes_);
        ShowHelp = hint->ShowHelp;
        picture_.Assign(&hint->picture_);
        WideTitle = hint->WideTitle;
        WideNotes = hint->WideNotes;
    }
}
