/*
 * Keeps an item's link to its host, its layout requests and its orientation in step.
 */
#include "office/toolbar/ToolBarControl.h"

#include "office/toolbar/AdvToolBar.h"
#include "platform/core/Exception.h"

namespace AdvToolBar {

TAdvCustomToolBarControl::TAdvCustomToolBarControl(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TAdvCustomToolBarControl::SetAdvToolBar(TAdvCustomToolBar* Value) {
    if (Value == advToolBar_) {
        return;
    }
    if (advToolBar_ != nullptr) {
        advToolBar_->ControlRemoved(this);
    }
    SetParent(Value);
    if (Value != nullptr) {
        Value->ControlInserted(this);
        // Nothing here sets the link itself: ControlInserted has to, so a null link means the
        // toolbar refused the item.
        if (advToolBar_ == nullptr) {
            throw Exception(QStringLiteral("AdvToolBar not set"));
        }
    }
}

void TAdvCustomToolBarControl::RequestAlign() {
    TGraphicControl::RequestAlign();
    // A container's child has the link but another parent, and its toolbar does not lay it out
    // itself.
    if (advToolBar_ != nullptr && Parent() == advToolBar_) {
        advToolBar_->ItemRealigned(this);
    }
}

void TAdvCustomToolBarControl::SetPosition(TDockAlign Value) {
    if (Value != position_) {
        position_ = Value;
        AdjustSize();
        Invalidate();
    }
}

}  // namespace AdvToolBar
