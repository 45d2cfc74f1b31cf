// The base of the light-weight toolbar items (buttons, menu-bar buttons, separators): the link
// to the toolbar or quick access toolbar that hosts the item, and the host's orientation, by
// which an item sizes and draws itself.
#pragma once

#include "office/toolbar/ToolBarTypes.h"
#include "platform/ui/GraphicControl.h"

namespace AdvToolBar {

class TAdvCustomToolBar;
class IQuickAccessToolBar;

class TAdvCustomToolBarControl : public TGraphicControl {
public:
    explicit TAdvCustomToolBarControl(TComponent* AOwner);

    TAdvCustomToolBar* AdvToolBar() const { return advToolBar_; }
    // Moves the item to the toolbar (none: out of every toolbar, without parent). Raises
    // "AdvToolBar not set" when the toolbar did not take it.
    virtual void SetAdvToolBar(TAdvCustomToolBar* Value);

    IQuickAccessToolBar* AdvQuickAccessToolBar() const { return quickAccessToolBar_; }
    void SetAdvQuickAccessToolBar(IQuickAccessToolBar* Value) { quickAccessToolBar_ = Value; }

    // The host's orientation: daTop and daBottom horizontal, daLeft and daRight vertical.
    TDockAlign Position() const { return position_; }
    void SetPosition(TDockAlign Value);
    bool IsHorizontal() const { return position_ == daTop || position_ == daBottom; }

    // Re-measures the item for its host.
    virtual void AdjustSize() {}

protected:
    // The platform tells a parent only of aligned or anchored children; the toolbar lays out
    // all of its items, so an item tells it itself.
    void RequestAlign() override;
    // Only the link, without joining the toolbar's lists: a container lends its toolbar.
    void LinkToolBar(TAdvCustomToolBar* Value) { advToolBar_ = Value; }

private:
    friend class TAdvCustomToolBar;
    friend class TAdvToolBarContainer;

    TAdvCustomToolBar* advToolBar_ = nullptr;
    IQuickAccessToolBar* quickAccessToolBar_ = nullptr;
    TDockAlign position_ = daTop;
};

}  // namespace AdvToolBar
