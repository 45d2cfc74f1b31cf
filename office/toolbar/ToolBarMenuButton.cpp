// The menu-bar button's creation.
#include "office/toolbar/ToolBarMenuButton.h"

namespace AdvToolBar {

TAdvToolBarMenuButton::TAdvToolBarMenuButton(TComponent* AOwner) : TAdvCustomToolBarButton(AOwner) {
    SetParentStyler(true);
}

}  // namespace AdvToolBar
