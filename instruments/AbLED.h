// TAbLED: a lamp with a caption of one or more lines ("|" separates them) beside, above or
// below it. A status change or a blink phase repaints the lamp only, never the caption.
#pragma once

#include "instruments/_GClassBinG.h"

#include <memory>

class TCanvas;

enum TLEDShape {
    sRound,
    sArrowLeft,
    sArrowRight,
    sArrowUp,
    sArrowDown,
    sRectangle,
    sDiamondLeft,
    sDiamondRight
};
enum TLEDPos { lpLeft, lpRight, lpTop, lpBottom };

// The lamp's look.
class TLED : public TAbPersistent {
public:
    TLEDShape Shape() const { return shape_; }
    TColor ColorOn() const { return colorOn_; }
    TColor ColorOff() const { return colorOff_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetShape(TLEDShape Value) { StoreAndChange(*this, shape_, Value); }
    void SetColorOn(TColor Value) { StoreAndChange(*this, colorOn_, Value); }
    void SetColorOff(TColor Value) { StoreAndChange(*this, colorOff_, Value); }
    // Only 4 to 80.
    void SetWidth(int Value);
    void SetHeight(int Value);

    // The drawn size: a round lamp is a circle of the larger side.
    TSize DrawnSize() const;
    // The shape in Rect, filled with ColorOn when Checked, else ColorOff.
    void Draw(TCanvas* Canvas, bool Checked) const;

    void Assign(TPersistent* Source) override;

    TRect Rect;

private:
    TLEDShape shape_ = sRound;
    TColor colorOn_ = clLime;
    TColor colorOff_ = clBtnFace;
    int width_ = 13;
    int height_ = 13;
};

class TAbLED : public TAbBinGControl {
public:
    explicit TAbLED(TComponent* AOwner);
    ~TAbLED() override;

    TLED* LED() const { return &led_; }
    void SetLED(TLED* Value) { led_.Assign(Value); }
    TLEDPos LED_Position() const { return position_; }
    void SetLED_Position(TLEDPos Value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int Value);
    // The caption follows the name while it still equals the old name.
    void SetName(const String& NewName) override;

    // Where the lamp lies in the control.
    TRect LampRect() const;
    // Measured caption size at the last paint.
    int CaptionWidth() const { return wCaption_; }
    int CaptionHeight() const { return hCaption_; }

protected:
    void Paint() override;
    void ParamChange(TObject* Sender) override { Invalidate(); }
    void StatusChanged() override;
    void Flash(bool Status) override;

private:
    void ShowLamp(bool On);

    // Held in place: a form holds thousands of lamps.
    mutable TLED led_;
    TLEDPos position_ = lpLeft;
    int spacing_ = 5;
    int wCaption_ = 0;
    int hCaption_ = 0;
    // What the lamp shows: the checked state, or the blink phase while blinking.
    bool lampOn_ = false;
};
