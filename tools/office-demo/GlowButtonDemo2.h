// The "Glow buttons II" demo: a sheet of glow buttons with pictures, captions and notes in the
// eight layouts, a segmented group, disabled buttons, split drop-downs at the right and the
// bottom, a transparent button on a gradient panel, four component styles, and the key-tip
// badges, which Alt shows and hides (Escape hides them too).
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

class TComponent;
class TForm;

// A panel painted as a vertical gradient, under the transparent button.
class TGlowDemoGradientPanel : public TCustomControl {
public:
    static constexpr TColor kTop = 0xF0D0A0;
    static constexpr TColor kBottom = 0x905020;
    using TCustomControl::TCustomControl;

protected:
    void Paint() override;
};

// The sheet's form: Alt shows the buttons' key-tip badges beside them, and they follow the form
// as it moves; Alt again, Escape or hiding the form takes them away.
class TGlowKeyTipDemoForm : public TForm {
public:
    using TForm::TForm;

    bool KeyTipsShown() const { return keyTipsShown_; }
    void WndProc(TMessage& Message) override;

protected:
    void DoHide() override;

private:
    void ShowKeyTips(bool Show);

    bool keyTipsShown_ = false;
};

// The demo form, owned by Owner. Buttons are named "Layout0".."Layout7" (by TButtonLayout),
// "GroupLeft", "GroupMiddle", "GroupRight", "Disabled", "SplitRight", "SplitBottom", "Notes",
// "Transparent" (on the panel "Gradient") and "Style0".."Style3".
TForm* CreateGlowButtonDemo2(TComponent* Owner);
