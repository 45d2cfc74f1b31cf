// The narrow auto-repeating arrow button that scrolls the ribbon's tab strip and the toolbars
// of a ribbon page: a Vista face in the state colours of its appearance, a three-column arrow,
// and the parent's background in the corners its rounded border leaves open.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/ribbon/ScrollArrow.h"
#include "platform/ui/CustomControl.h"

#include <cstdint>
#include <memory>

class TGlowButtonAppearance;
class TTimer;
struct TGlowColorSet;

namespace AdvToolBar {

class TAdvPageScrollButton : public TCustomControl {
public:
    explicit TAdvPageScrollButton(TComponent* AOwner);
    ~TAdvPageScrollButton() override;

    // The state colours; the owner copies its glow-button appearance in. A change repaints.
    TGlowButtonAppearance* Appearance() const { return appearance_.get(); }
    // The border shape in a segmented group; stored without repainting.
    TButtonPosition ButtonPosition() const { return buttonPosition_; }
    void SetButtonPosition(TButtonPosition Value) { buttonPosition_ = Value; }
    // saLeft and saRight are drawn; any other value draws no arrow.
    TScrollArrow ScrollArrow() const { return scrollArrow_; }
    void SetScrollArrow(TScrollArrow Value);

    bool MouseInside() const { return mouseEnter_; }
    bool LeftPressed() const { return mouseDown_; }

    // Fires OnClick: the owner scrolls.
    using TCustomControl::Click;

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // One tick of the repeat timer: after the first pause the shorter one; a click while the
    // left button is held down on the button.
    void RepeatTimerTick();

private:
    void MouseEntered(bool Inside);
    TGlowColorSet StateColors() const;
    void PaintArrow(TColor Border);
    void PaintParentCorners();

    std::unique_ptr<TGlowButtonAppearance> appearance_;
    TButtonPosition buttonPosition_ = bpStandalone;
    TScrollArrow scrollArrow_ = saLeft;
    bool mouseEnter_ = false;
    bool mouseDown_ = false;
    // The first repeat comes after the longer pause, the next ones after the shorter.
    static constexpr std::uint32_t kInitRepeatPause = 400;
    static constexpr std::uint32_t kRepeatPause = 100;
    TTimer* repeatTimer_ = nullptr;  // owned as a component, made on the first press
};

}  // namespace AdvToolBar
