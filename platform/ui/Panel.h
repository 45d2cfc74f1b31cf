// TCustomPanel: a container control that fills itself with its Color and draws an outer and
// an inner bevel; its caption stands centred. The aligned children share what lies inside the
// bevels.
#pragma once

#include "platform/ui/ControlTypes.h"
#include "platform/ui/CustomControl.h"

class TCustomPanel : public TCustomControl {
public:
    // 185 x 41, clBtnFace, a raised outer bevel one pixel wide.
    explicit TCustomPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut Value);
    int BevelWidth() const { return bevelWidth_; }
    // At least 1.
    void SetBevelWidth(int Value);

protected:
    void Paint() override;
    void AdjustClientRect(TRect& Rect) override;

private:
    void DrawBevel(TRect& Rect, TBevelCut Cut);
    // The bevels changed their widths or looks.
    void BevelChanged();

    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};
