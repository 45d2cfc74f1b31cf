// TSmoothButtonControl: the window rules the smooth push and toggle buttons share: touch
// registration, the parent's font copied into the appearance, the dialog manager's codes,
// double clicks, accelerators and the repaints after hover, enabling and caption changes.
#pragma once

#include "gdiplus/GDIPButton.h"
#include "platform/ui/CustomControl.h"

#include <memory>

class TSmoothButtonControl : public TCustomControl {
public:
    void WndProc(TMessage& Message) override;

protected:
    explicit TSmoothButtonControl(TComponent* AOwner);

    void CreateWnd() override;
    void DestroyWnd() override;

    // The appearance whose font follows the parent's while ParentFont is set; a font set on
    // it directly clears ParentFont.
    void FollowParentFont(TGDIPButton& Appearance);

    // A message only this button answers before the default handling; true when handled.
    virtual bool ButtonMessage(TMessage& Message);
    // The accelerator Key was typed in the dialog; true when the button took it.
    virtual bool DialogChar(Char Key) = 0;
    // The face is out of date after hover, enabling or a caption change.
    virtual void LookChanged() = 0;
    // The mouse left the button.
    virtual void MouseLeft() = 0;

    // Set to false when the button goes, so callers can tell a handler freed it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool mouseInside_ = false;
    // The press belonged to a double click: the release neither clicks nor toggles.
    bool doubleClickPress_ = false;

private:
    void ParentFontChanged();

    TGDIPButton* fontAppearance_ = nullptr;
    bool touchRegistered_ = false;
    bool copyingParentFont_ = false;
};
