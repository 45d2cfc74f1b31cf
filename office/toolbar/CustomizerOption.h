// The Customize entry the option drop-down opens for a toolbar with a customizer: a single
// button-like entry ("Customize" and the toolbar caption) in its own small popup, coloured like
// the toolbar's buttons, or like its menu bar when the toolbar shows a menu. A click closes the
// popup and opens the customizer's dialog.
#pragma once

#include "office/toolbar/OptionSelector.h"

namespace AdvToolBar {

class TCustomizeOption : public TOptionSelectorPanel {
public:
    explicit TCustomizeOption(TComponent* AOwner);

    const String& CustomizeText() const { return customizeText_; }
    void SetCustomizeText(const String& Value) { customizeText_ = Value; }
    // 25 high; as wide as the text, the margins and 12 more.
    void UpdateSize();
    // The entry inside the margins.
    TRect GetButtonRect() const;
    bool CustomizeBtnHot() const { return customizeBtnHot_; }
    bool CustomizeBtnDown() const { return customizeBtnDown_; }

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    struct TEntryColors;
    TEntryColors ChooseColors() const;
    void SetHotAndDown(bool Value);
    bool InsideButton(int X, int Y) const;

    TComponent* owner_;
    bool customizeBtnHot_ = false;
    bool customizeBtnDown_ = false;
    String customizeText_ = QStringLiteral("Customize");
};

}  // namespace AdvToolBar
