/*
 * Draws a 3D frame as nested one-pixel rings, blending the highlight and shadow colours from ring
 * to ring. PaintRingFrame does the work from a plain TRingFrame; TAbBtnBevel holds such values as
 * settings and hands them over in PaintFrame. The caller's rectangle shrinks along the way, so
 * afterwards it is the area inside the frame.
 */
#include "instruments/AbBtnBevel.h"

#include "platform/graphics/Canvas.h"

void PaintFrame3D(TCanvas* Canvas, const TRect& R, TColor TopLeft, TColor BottomRight) {
    // A frame wider than the rectangle can hold ends up here: once R is used up, the remaining
    // rings draw nothing.
    if (R.IsEmpty()) {
        return;
    }
    TBrush* brush = Canvas->Brush();
    brush->SetColor(TopLeft);
    // The top row and left column stop one pixel short, leaving the top-right and bottom-left
    // corners to BottomRight.
    Canvas->FillRect(TRect(R.Left, R.Top, R.Right - 1, R.Top + 1));
    Canvas->FillRect(TRect(R.Left, R.Top, R.Left + 1, R.Bottom - 1));
    brush->SetColor(BottomRight);
    Canvas->FillRect(TRect(R.Right - 1, R.Top, R.Right, R.Bottom));
    Canvas->FillRect(TRect(R.Left, R.Bottom - 1, R.Right, R.Bottom));
}

void PaintRingFrame(TCanvas* Canvas, TRect& R, const TRingFrame& Frame, TColor Color, bool Fill,
                    bool Raised) {
    Canvas->Pen()->SetWidth(1);
    if (Fill) {
        Canvas->Brush()->SetColor(Color);
        Canvas->FillRect(R);
    }
    const TBrushStyle style = Canvas->Brush()->Style();
    const TColor brushColor = Canvas->Brush()->Color();
    // A sunken frame swaps the colour pairs and also the order within each pair. With Width 4, a
    // 65 by 33 rectangle comes out as 57 by 25.
    for (int k = 1; k <= Frame.Width; ++k) {
        const int n = Frame.Width;
        const TColor topLeft = Raised ? MixColor(Frame.HighlightFrom, Frame.HighlightTo, n, k)
                                      : MixColor(Frame.ShadowTo, Frame.ShadowFrom, n, k);
        const TColor bottomRight = Raised ? MixColor(Frame.ShadowFrom, Frame.ShadowTo, n, k)
                                          : MixColor(Frame.HighlightTo, Frame.HighlightFrom, n, k);
        PaintFrame3D(Canvas, R, topLeft, bottomRight);
        ShrinkRect(R, 1);
    }
    // The rings draw with a solid brush; the caller's brush comes back as it was.
    Canvas->Brush()->SetColor(brushColor);
    // Style goes last, so the saved one stands whatever setting the colour did to it.
    Canvas->Brush()->SetStyle(style);
}

void TAbBtnBevel::SetShadowColFrom(TColor Value) {
    StoreAndChange(*this, shadowColFrom_, Value);
}

void TAbBtnBevel::SetShadowColTo(TColor Value) {
    StoreAndChange(*this, shadowColTo_, Value);
}

void TAbBtnBevel::SetHighlightColFrom(TColor Value) {
    StoreAndChange(*this, highlightColFrom_, Value);
}

void TAbBtnBevel::SetHighlightColTo(TColor Value) {
    StoreAndChange(*this, highlightColTo_, Value);
}

void TAbBtnBevel::SetWidth(int Value) {
    // Zero is accepted and means no rings, which leaves the rectangle unshrunk.
    if (Value >= 0) {
        StoreAndChange(*this, width_, Value);
    }
}

void TAbBtnBevel::PaintFrame(TCanvas* Canvas, TRect& R, TColor Color, bool Fill,
                             bool Raised) const {
    const TRingFrame frame{highlightColFrom_, highlightColTo_, shadowColFrom_, shadowColTo_,
                           width_};
    PaintRingFrame(Canvas, R, frame, Color, Fill, Raised);
}

void TAbBtnBevel::Assign(TPersistent* Source) {
    // The fields are copied directly so that listeners hear one change, not five. A null source or
    // another type fails the cast and goes to the base class.
    if (auto* other = dynamic_cast<TAbBtnBevel*>(Source)) {
        shadowColFrom_ = other->shadowColFrom_;
        shadowColTo_ = other->shadowColTo_;
        highlightColFrom_ = other->highlightColFrom_;
        highlightColTo_ = other->highlightColTo_;
        width_ = other->width_;
        Change();
        return;
    }
    TAbPersistent::Assign(Source);
}
