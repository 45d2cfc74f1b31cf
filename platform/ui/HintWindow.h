// THintWindow: the small top-level window that shows a hint text.
#pragma once

#include "platform/ui/CustomControl.h"

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* AOwner);

    // Shows AHint in Rect (screen coordinates).
    virtual void ActivateHint(const TRect& Rect, const String& AHint);
    // Shows AHint with the data its control gave (THintInfo::HintData); the plain window
    // shows the text alone.
    virtual void ActivateHintData(const TRect& Rect, const String& AHint, void* AData);
    // Hides the window.
    void ReleaseHandle();
    // The size the text needs, wrapped at MaxWidth, as a rectangle at (0, 0).
    virtual TRect CalcHintRect(int MaxWidth, const String& AHint, void* AData);

protected:
    void Paint() override;
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    bool IsTopLevelWindow() const override { return true; }
};
