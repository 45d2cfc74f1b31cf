// The window the bar's panel hints show in: an Office-style tooltip of a TAdvHintInfo, its title
// in bold, the notes below it beside the picture, on a light gradient in a grey frame. An
// empty hint info shows the hint text alone, as the notes.
#pragma once

#include "gdiplus/AdvHintInfo.h"
#include "platform/ui/HintWindow.h"

#include <memory>

namespace AdvOfficeStatusBar {

class TOfficeHintWindow : public THintWindow {
public:
    explicit TOfficeHintWindow(TComponent* AOwner);

    // Makes one, as the hint manager's THintWindowClass.
    static std::unique_ptr<THintWindow> Make();

    // AData is the TAdvHintInfo shown (nullptr: none); it is copied when the hint shows.
    TRect CalcHintRect(int MaxWidth, const String& AHint, void* AData) override;
    void ActivateHintData(const TRect& Rect, const String& AHint, void* AData) override;
    // The hint info showing now.
    const TAdvHintInfo& Shown() const { return shown_; }

protected:
    void Paint() override;

private:
    // Where the parts of a hint go, in client coordinates.
    struct Layout {
        TRect title;
        TRect picture;
        TRect notes;
        TRect bounds;
    };
    // Lays out Info (or AHint alone) with text no wider than MaxWidth.
    Layout Arrange(TCanvas& Canvas, TAdvHintInfo& Info, const String& AHint, int MaxWidth);

    TAdvHintInfo shown_;
};

}  // namespace AdvOfficeStatusBar
