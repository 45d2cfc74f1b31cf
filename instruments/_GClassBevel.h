// TAbSBevel: the configurable frame of panels, indicators, switches and bars: a 3D frame,
// optional one-pixel lines outside and inside it, a gap and extra inner margins.
#pragma once

#include "instruments/_GClassSettings.h"

#include <memory>

class TCanvas;

enum TBevelStyle { bsLowered, bsRaised };
enum TBevelLine { blNone, blOuter, blInner, blBoth };

class TAbSBevel : public TAbPersistent {
public:
    TAbSBevel();
    ~TAbSBevel() override;

    TBevelStyle Style() const { return style_; }
    int Spacing() const { return spacing_; }
    TBevelLine BevelLine() const { return bevelLine_; }
    int Width() const { return width_; }
    TColor Color() const { return color_; }
    TAbOffset* Offset() const { return offset_.get(); }
    TColor ColorShadowFrom() const { return colorShadowFrom_; }
    TColor ColorShadowTo() const { return colorShadowTo_; }
    TColor ColorHighLightFrom() const { return colorHighLightFrom_; }
    TColor ColorHighLightTo() const { return colorHighLightTo_; }
    TColor PenColor() const { return penColor_; }
    TAbGradSettings* SurfaceGrad() const { return surfaceGrad_.get(); }
    // The whole inset: Spacing + Width, + 1 for one line, + 2 for both.
    int TotalWidth() const { return totalWidth_; }

    void SetStyle(TBevelStyle Value);
    void SetSpacing(int Value);
    void SetBevelLine(TBevelLine Value);
    // Values below 0 are ignored.
    void SetWidth(int Value);
    void SetColor(TColor Value);
    void SetOffset(TAbOffset* Value) { offset_->Assign(Value); }
    void SetColorShadowFrom(TColor Value);
    void SetColorShadowTo(TColor Value);
    void SetColorHighLightFrom(TColor Value);
    void SetColorHighLightTo(TColor Value);
    void SetPenColor(TColor Value);
    void SetSurfaceGrad(TAbGradSettings* Value) { surfaceGrad_->Assign(Value); }

    // The filled frame; R becomes the content rectangle.
    void PaintFilledBevel(TCanvas* Canvas, TRect& R) const;
    // The frame outlines only (no fill, no gradient); R becomes the content rectangle.
    void PaintBevel(TCanvas* Canvas, TRect& R) const;

    void Change() override;
    void Assign(TPersistent* Source) override;

private:
    void ParamChange(TObject* Sender) { Change(); }
    void Paint(TCanvas* Canvas, TRect& R, bool Filled) const;
    template <typename T>
    void Store(T& field, const T& value) {
        StoreAndChange(*this, field, value);
    }

    TBevelStyle style_ = bsRaised;
    int spacing_ = 5;
    TBevelLine bevelLine_ = blNone;
    int width_ = 2;
    TColor color_ = clBtnFace;
    std::unique_ptr<TAbOffset> offset_;
    TColor colorShadowFrom_ = clBtnShadow;
    TColor colorShadowTo_ = clBtnShadow;
    TColor colorHighLightFrom_ = clBtnHighlight;
    TColor colorHighLightTo_ = clBtnHighlight;
    TColor penColor_ = clBlack;
    std::unique_ptr<TAbGradSettings> surfaceGrad_;
    int totalWidth_ = 0;
};
