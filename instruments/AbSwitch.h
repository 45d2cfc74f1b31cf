// TAbSwitch: a two-position switch with a movable knob inside a sunken frame; a left press
// switches it only in the half where the knob is not. TAbToggleSwitch paints it as a coloured
// track with a ridged knob and a text in the free half.
#pragma once

#include "instruments/_GClassBevel.h"
#include "instruments/_GClassBinG.h"

#include <memory>

class TCanvas;

enum TBtnOrientation { boHorizontal, boVertical };

class TAbSwitch : public TAbBinGControl {
public:
    explicit TAbSwitch(TComponent* AOwner);
    ~TAbSwitch() override;

    TBtnOrientation Orientation() const { return orientation_; }
    // Turns the bounds tall (vertical) or wide (horizontal).
    void SetOrientation(TBtnOrientation Value);
    TAbSBevel* BevelOuter() const { return bevelOuter_.get(); }
    void SetBevelOuter(TAbSBevel* Value) { bevelOuter_->Assign(Value); }
    bool SwapGraphic() const { return swapGraphic_; }
    void SetSwapGraphic(bool Value) { StoreAndRedraw(swapGraphic_, Value); }
    TColor BtnColorShadow() const { return btnColorShadow_; }
    TColor BtnColorHighlight() const { return btnColorHighlight_; }
    TColor BtnColorFace() const { return btnColorFace_; }
    void SetBtnColorShadow(TColor Value) { StoreAndRedraw(btnColorShadow_, Value); }
    void SetBtnColorHighlight(TColor Value) { StoreAndRedraw(btnColorHighlight_, Value); }
    void SetBtnColorFace(TColor Value) { StoreAndRedraw(btnColorFace_, Value); }
    int BtnBevelWidth() const { return btnBevelWidth_; }
    // 0 or more.
    void SetBtnBevelWidth(int Value);

    // The area inside the frame.
    TRect SwitchRect() const;
    // Whether the knob is drawn in the upper (vertical) or left (horizontal) half: Checked,
    // inverted by SwapGraphic.
    bool KnobFirst() const { return Checked() != swapGraphic_; }

protected:
    // Draws the switch into R of Canvas.
    virtual void DrawSwitch(TCanvas* Canvas, const TRect& R, bool Vertical, bool KnobFirst) {}

    void Paint() override;
    void StatusChanged() override;
    void ParamChange(TObject* Sender) override { Invalidate(); }
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    TBtnOrientation orientation_ = boVertical;
    std::unique_ptr<TAbSBevel> bevelOuter_;
    bool swapGraphic_ = false;
    TColor btnColorShadow_ = clBtnShadow;
    TColor btnColorHighlight_ = clBtnHighlight;
    TColor btnColorFace_ = clBtnFace;
    int btnBevelWidth_ = 2;
};

class TAbToggleSwitch : public TAbSwitch {
public:
    explicit TAbToggleSwitch(TComponent* AOwner);

    const String& TextOn() const { return textOn_; }
    const String& TextOff() const { return textOff_; }
    TColor ColorOn() const { return colorOn_; }
    TColor ColorOff() const { return colorOff_; }
    void SetTextOn(const String& Value) { StoreAndParamChange(textOn_, Value); }
    void SetTextOff(const String& Value) { StoreAndParamChange(textOff_, Value); }
    void SetColorOn(TColor Value) { StoreAndParamChange(colorOn_, Value); }
    void SetColorOff(TColor Value) { StoreAndParamChange(colorOff_, Value); }

protected:
    void DrawSwitch(TCanvas* Canvas, const TRect& R, bool Vertical, bool KnobFirst) override;

private:
    String textOff_ = "0";
    String textOn_ = "1";
    TColor colorOn_ = clLime;
    TColor colorOff_ = clRed;
};
