// What a control needs of its popup menu: the menu class of the standard controls derives
// from this and shows itself in Popup.
#pragma once

#include "platform/core/Classes.h"

class TPopupMenuBase : public TComponent {
public:
    using TComponent::TComponent;

    // The component whose context menu request opened the menu last.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* Value) { popupComponent_ = Value; }
    // False keeps a right click from opening the menu on its own.
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool Value) { autoPopup_ = Value; }

    // Shows the menu at the screen point (X, Y).
    virtual void Popup(int X, int Y) = 0;

private:
    TComponent* popupComponent_ = nullptr;
    bool autoPopup_ = true;
};
