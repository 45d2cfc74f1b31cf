// The shells of the ribbon's companions: their construction and the links the pager and its
// toolbars follow.
#include "office/ribbon/RibbonShells.h"

#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

TAdvToolBarForm::TAdvToolBarForm(TComponent* AOwner) : TForm(AOwner) {
    borderWidth_ = 2;
    created_ = true;
}

TAdvToolBarForm::TAdvToolBarForm(TComponent* AOwner, int Dummy) : TForm(AOwner, Dummy) {
    created_ = true;
}

// The tones look of the form comes with the ribbon form's frame.
void TAdvToolBarForm::SetColorTones(const TColorTones&) {}

}  // namespace AdvToolBar
