// The thin divider between groups of toolbar items: an etched line across the toolbar, or a
// blank gap.
#pragma once

#include "office/toolbar/ToolBarControl.h"
#include "platform/graphics/Colors.h"

namespace AdvToolBar {

enum TAdvSeparatorStyle { ssOffice2003, ssBlank };

class TAdvToolBarSeparator : public TAdvCustomToolBarControl {
public:
    explicit TAdvToolBarSeparator(TComponent* AOwner);

    // Another separator gives its style and line colour; any other source raises.
    void Assign(TPersistent* Source) override;

    TAdvSeparatorStyle SeparatorStyle() const { return separatorStyle_; }
    void SetSeparatorStyle(TAdvSeparatorStyle Value);
    TColor LineColor() const { return lineColor_; }
    void SetLineColor(TColor Value);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value) { autoSize_ = Value; }
    // 10 across the toolbar's line, the toolbar's thickness less its margins along it.
    void AdjustSize() override;

protected:
    void Paint() override;

private:
    TAdvSeparatorStyle separatorStyle_ = ssOffice2003;
    TColor lineColor_ = clBtnShadow;
    bool autoSize_ = true;
};

}  // namespace AdvToolBar
