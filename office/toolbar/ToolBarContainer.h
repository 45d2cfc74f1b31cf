// A captioned frame that sits on a toolbar as one of its items and holds further controls,
// typically glow buttons, as a group box does on a form. It draws no background of its own:
// it shows what its parent paints beneath it, and over that a frame with the caption let into
// its top line. The frame follows the toolbar styler's container appearance by default.
#pragma once

#include "platform/ui/CustomControl.h"

#include <memory>

class TAdvHintInfo;

namespace AdvToolBar {

class TAdvCustomToolBar;
class TGradientBackground;

class TAdvToolBarContainer : public TCustomControl {
public:
    explicit TAdvToolBarContainer(TComponent* AOwner);
    ~TAdvToolBarContainer() override;

    void SetParent(TWinControl* AParent) override;

    TAdvCustomToolBar* AdvToolBar() const { return advToolBar_; }
    void SetAdvToolBar(TAdvCustomToolBar* Value);
    String Caption() const { return caption_; }
    void SetCaption(const String& Value);
    // Its Color is the control's own colour, used by the standard background erase.
    TGradientBackground* Background() const { return background_.get(); }
    void SetBackground(TGradientBackground* Value);
    // clNone hides frame and caption.
    TColor LineColor() const { return lineColor_; }
    void SetLineColor(TColor Value);
    bool Line3D() const { return line3D_; }
    void SetLine3D(bool Value);
    // Takes LineColor and Line3D from the toolbar styler's container appearance.
    bool ParentStyler() const { return parentStyler_; }
    void SetParentStyler(bool Value);
    // The distance children keep from the edges, 0 .. 14.
    int Margins() const { return margins_; }
    void SetMargins(int Value);
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
    void SetOfficeHint(TAdvHintInfo* Value);

    // Gives the children the toolbar styler's looks.
    void ApplyStylerToControls();

protected:
    void Loaded() override;
    void AdjustClientRect(TRect& Rect) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void WndProc(TMessage& Message) override;
    void Paint() override;

private:
    void KeepControlsInside();
    void BackgroundChanged();
    void HookGlowButton(TControl* Control) const;
    void SetRepainting(auto& Field, auto Value);

    TAdvCustomToolBar* advToolBar_ = nullptr;
    String caption_;
    std::unique_ptr<TGradientBackground> background_;
    TColor lineColor_ = clBtnShadow;
    bool line3D_ = true;
    bool parentStyler_ = true;
    int margins_ = 0;
    // The frame's inset from the right and bottom edges, and the top line's offset.
    int margin_ = 2;
    bool internalUpdating_ = false;
    std::unique_ptr<TAdvHintInfo> officeHint_;
};

}  // namespace AdvToolBar
