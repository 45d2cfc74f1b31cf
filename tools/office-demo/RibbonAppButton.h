// The ribbon demo's application button: a round button at the left of the caption band that
// opens the form's file menu. The ribbon finds it by its class name, shows and hides its key tip
// and clicks it when that key tip is typed; it takes the ribbon's look from the messages the
// ribbon sends it.
#pragma once

#include "platform/ui/CustomControl.h"

class TPopupMenu;
class TShortCutHintWindow;

namespace OfficeDemo {

// The name is the one the ribbon looks for.
class ZAreRavirUduvev : public TCustomControl {
public:
    explicit ZAreRavirUduvev(TComponent* AOwner);

    String ShortCutHint() const { return shortCutHint_; }
    void SetShortCutHint(const String& Value) { shortCutHint_ = Value; }
    TPopupMenu* Menu() const { return menu_; }
    void SetMenu(TPopupMenu* Value) { menu_ = Value; }
    // The key-tip badge while it shows, or none.
    TShortCutHintWindow* KeyTip() const { return keyTip_; }
    // The ribbon's look as it last told it: flat (tones) or Office 2013.
    bool Flat() const { return flat_; }

    void WndProc(TMessage& Message) override;
    void Click() override;

protected:
    void Paint() override;

private:
    void ShowKeyTip(bool Show);

    String shortCutHint_;
    TPopupMenu* menu_ = nullptr;
    TShortCutHintWindow* keyTip_ = nullptr;
    bool flat_ = false;
    bool hot_ = false;
};

}  // namespace OfficeDemo
