// The glyph images an action brings: its action list's images, or an action manager's list
// for the button's state and size state.
#include "office/glow/AdvGlowButton.h"
#include "platform/ui/ActnList.h"

namespace {

// The manager's list for a button: the large lists in the large state when set.
TCustomImageList* ManagerList(TCustomImageList* Large, TCustomImageList* Normal,
                              TButtonSizeState SizeState) {
    return SizeState == bsLarge && Large != nullptr ? Large : Normal;
}

}  // namespace

void TAdvCustomGlowButton::ApplyActionImages(TGlyphSource& Source,
                                             TButtonSizeState SizeState) const {
    const TCustomAction* const action = dynamic_cast<const TCustomAction*>(Action());
    if (action == nullptr || action->ImageIndex() < 0 || action->ActionList() == nullptr ||
        action->ActionList()->Images() == nullptr) {
        return;
    }
    if (Source.list != nullptr && imageListType_ != ipActionList) {
        return;
    }
    const TCustomActionList* const list = action->ActionList();
    const auto* const manager = dynamic_cast<const TActionManager*>(list);
    if (manager == nullptr) {
        Source.list = list->Images();
        Source.enabledImage = Enabled();
    } else {
        TCustomImageList* chosen = nullptr;
        if (!Enabled()) {
            chosen =
                ManagerList(manager->LargeDisabledImages(), manager->DisabledImages(), SizeState);
            Source.enabledImage = chosen != nullptr;
        }
        if (chosen == nullptr) {
            chosen = ManagerList(manager->LargeImages(), manager->Images(), SizeState);
            Source.enabledImage = Enabled();
        }
        Source.list = chosen;
    }
    Source.imageIndex = action->ImageIndex();
}
