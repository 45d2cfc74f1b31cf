// Stand-ins for what a host places on the ribbon: the application button (no class of the
// program is one; the ribbon finds it by its class name) and a child control that listens to
// the ribbon through IRibbonChildNotify. Both record what reaches them.
#pragma once

#include "office/ribbon/RibbonChildNotify.h"
#include "platform/ui/CustomControl.h"

#include <vector>

namespace RibbonDoubles {

// One message as the application button got it.
struct TReceived {
    String Name;  // "TBSetMetro", "TBSetOffice2013", "TBSetAeroVista", "TBShowShortCutHint",
                  // "CM_HINTSHOW"
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    bool operator==(const TReceived&) const = default;
};

// The application button by its class name. Its "ShortCutHint" is published, so the ribbon
// reads it by name. The toolbar unit must have started for its messages to be recognised.
class ZAreRavirUduvev : public TCustomControl {
public:
    explicit ZAreRavirUduvev(TComponent* AOwner);

    String ShortCutHint() const { return shortCutHint_; }
    void SetShortCutHint(const String& Value) { shortCutHint_ = Value; }

    void Click() override;
    void Invalidate() override;
    void WndProc(TMessage& Message) override;

    int clicks = 0;
    int invalidations = 0;
    std::vector<TReceived> received;

private:
    String shortCutHint_;
};

// What the ribbon told a listening child, in order.
class TRecordingRibbonChild : public TCustomControl, public AdvToolBar::IRibbonChildNotify {
public:
    using TCustomControl::TCustomControl;

    void RibbonActivated() override;
    void ParentFormChanged() override;
    void StyleChanged(bool Flag, int Style) override;

    // "RibbonActivated", "ParentFormChanged", "StyleChanged(<flag>, <style>)".
    std::vector<String> calls;
};

}  // namespace RibbonDoubles
