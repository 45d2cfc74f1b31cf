// The button frame: a 3D frame of Width one-pixel rings whose colours blend from the "from"
// to the "to" colours ring by ring. The panel bevels draw their frames with the same rings.
#pragma once

#include "instruments/_GClassSettings.h"

class TCanvas;

// The colours and width of a ring frame.
struct TRingFrame {
    TColor HighlightFrom;
    TColor HighlightTo;
    TColor ShadowFrom;
    TColor ShadowTo;
    int Width;
};

// With Fill, R is filled with Color first; then Width rings are drawn, R shrinking by one
// pixel for each. Raised: highlight top-left, shadow bottom-right; sunken: the reverse.
void PaintRingFrame(TCanvas* Canvas, TRect& R, const TRingFrame& Frame, TColor Color, bool Fill,
                    bool Raised);

// A one-pixel 3D frame on R: top row and left column in TopLeft, right column and bottom row
// in BottomRight.
void PaintFrame3D(TCanvas* Canvas, const TRect& R, TColor TopLeft, TColor BottomRight);

class TAbBtnBevel : public TAbPersistent {
public:
    TColor ShadowColFrom() const { return shadowColFrom_; }
    TColor ShadowColTo() const { return shadowColTo_; }
    TColor HighlightColFrom() const { return highlightColFrom_; }
    TColor HighlightColTo() const { return highlightColTo_; }
    int Width() const { return width_; }
    void SetShadowColFrom(TColor Value);
    void SetShadowColTo(TColor Value);
    void SetHighlightColFrom(TColor Value);
    void SetHighlightColTo(TColor Value);
    // Values below 0 are ignored.
    void SetWidth(int Value);

    void PaintFrame(TCanvas* Canvas, TRect& R, TColor Color, bool Fill, bool Raised) const;

    void Assign(TPersistent* Source) override;

private:
    TColor shadowColFrom_ = clBlack;
    TColor shadowColTo_ = clBtnShadow;
    TColor highlightColFrom_ = TColor(RGB(210, 210, 210));
    TColor highlightColTo_ = clBtnHighlight;
    int width_ = 2;
};
