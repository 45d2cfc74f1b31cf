// TAdvCustomGlowButton's drop-down menu: opened by a press on the drop-down part, by F4, an
// accelerator or a keyboard click, modally below or beside the button.
#include "office/glow/AdvGlowButton.h"

#include "platform/ui/MouseInput.h"
#include "platform/ui/PopupMenu.h"

void TAdvCustomGlowButton::PopupDropDownMenu() {
    const TPoint corner = dropDownDirection_ == ddDown ? TPoint(Left(), Top() + Height())
                                                       : TPoint(Left() + Width(), Top());
    TPoint at = Parent() != nullptr ? Parent()->ClientToScreen(corner)
                                    : ClientToScreen(TPoint(corner.X - Left(), corner.Y - Top()));
    switch (dropDownMenu_->Alignment()) {
        case paRight:
            at.X += Width();
            break;
        case paCenter:
            at.X += Width() / 2;
            break;
        default:
            break;
    }
    dropDownMenu_->Popup(at.X, at.Y);
}

void TAdvCustomGlowButton::DropDownFromPress() {
    const std::shared_ptr<bool> alive = alive_;
    // A press on the drop-down part is no click of the button, with or without a menu.
    gotButtonClick_ = false;
    SetControlState(ControlState() & ~csClicked);
    mouseInControl_ = false;
    if (OnDropDown) {
        OnDropDown(this);
        if (!*alive) {
            return;
        }
    }
    if (dropDownMenu_ != nullptr) {
        dropDownMenu_->SetPopupComponent(this);
        down_ = !dropDownSplit_;  // a split button shows only its part pressed
        droppedDown_ = true;
        mouseEnter_ = false;
        Repaint();
        PopupDropDownMenu();
        if (!*alive) {
            return;
        }
        down_ = false;
        droppedDown_ = false;
        mouseDown_ = false;  // the menu took the press
        // The menu had the mouse: the button takes the pointer where it is now, so that a
        // pointer still on it leaves it with the next leave and its face shows the part it is
        // on.
        const TPoint pointer = ScreenToClient(MouseInput::CursorPos());
        const bool pointerOn = ClientRect().Contains(pointer);
        mouseEnter_ = mouseInControl_ = hot_ = pointerOn;
        if (pointerOn) {
            TrackDropDownStrip(pointer.X, pointer.Y);
        } else {
            inButton_ = false;
        }
        Repaint();
    }
    Invalidate();
}

void TAdvCustomGlowButton::DoDropDown() {
    if (!ActsAsDropDown() && dropDownMenu_ == nullptr) {
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    if (dropDownMenu_ != nullptr) {
        if (OnInternalDropDown) {
            OnInternalDropDown(this);
            if (!*alive || dropDownMenu_ == nullptr) {
                return;
            }
        }
        dropDownMenu_->SetPopupComponent(this);
        state_ = absDown;
        if (OnDropDown) {
            OnDropDown(this);
            if (!*alive || dropDownMenu_ == nullptr) {
                return;
            }
        }
        Invalidate();
        PopupDropDownMenu();
        if (!*alive) {
            return;
        }
        state_ = absUp;
        Repaint();
    }
    Invalidate();
}

void TAdvCustomGlowButton::KeyboardClick() {
    const bool opensMenu =
        (!dropDownButton_ && ActsAsDropDown()) ||
        (dropDownButton_ && style_ != bsCheck && groupIndex_ <= 0 && !dropDownSplit_);
    if (opensMenu) {
        if (dropDownMenu_ != nullptr) {
            DoDropDown();
        } else {
            Click();
        }
        return;
    }
    if (style_ == bsCheck) {
        SetDown(!downChecked_);
        state_ = absDown;
        Repaint();
    }
    Click();
}
