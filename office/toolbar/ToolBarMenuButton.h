// The menu-bar button: one top-level item of a toolbar's menu. A press opens the item's popup
// through the toolbar instead of clicking, and the toolbar's keyboard menu mode highlights it.
#pragma once

#include "office/toolbar/ToolBarButton.h"

namespace AdvToolBar {

class TAdvToolBarMenuButton : public TAdvCustomToolBarButton {
public:
    explicit TAdvToolBarMenuButton(TComponent* AOwner);
    bool IsMenuButton() const override { return true; }
};

}  // namespace AdvToolBar
