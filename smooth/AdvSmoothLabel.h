// TAdvSmoothLabel: a windowless GDI+ label: an optional background fill and a caption drawn
// with a gradient, hatch, solid or picture brush, an optional shadow caption behind it, placed
// at one of nine positions or a custom point; it can size itself to its caption and save its
// look as an image file.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "platform/graphics/Font.h"
#include "platform/ui/GraphicControl.h"
#include "smooth/AdvSmoothPanel.h"

#include <memory>

class TAdvGDIPPicture;
class TAdvSmoothLabel;
class TGDIPFill;
class TGPGraphics;

// The same nine places and custom point as the panel's caption.
using TAdvSmoothLabelLocation = TAdvSmoothPanelLocation;
// The label uses tAntiAlias and tClearType of the panel's hints (any other reads as
// tAntiAlias).
using TTextRenderingHint = TAdvSmoothPanelTextRenderingHint;

class TAdvSmoothLabelCaption : public TPersistent {
public:
    explicit TAdvSmoothLabelCaption(TAdvSmoothLabel* AOwner);
    ~TAdvSmoothLabelCaption() override;

    // From another caption only: all but the font, then the owner's LabelChanged.
    void Assign(TPersistent* Source) override;

    TAdvGradientType GradientType() const { return gradientType_; }
    void SetGradientType(TAdvGradientType v) { Set(gradientType_, v); }
    TAdvSmoothLabelLocation Location() const { return location_; }
    void SetLocation(TAdvSmoothLabelLocation v) { Set(location_, v); }
    TAdvGDIPPicture* Picture() const { return picture_.get(); }
    void SetPicture(TAdvGDIPPicture* v);
    TColor ColorEnd() const { return endColor_; }
    void SetColorEnd(TColor v) { Set(endColor_, v); }
    ::HatchStyle HatchStyle() const { return hatchStyle_; }
    void SetHatchStyle(::HatchStyle v) { Set(hatchStyle_, v); }
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* v);
    BYTE OpacityStart() const { return startOpacity_; }
    void SetOpacityStart(BYTE v) { Set(startOpacity_, v); }
    const String& Text() const { return text_; }
    // With the owner's AutoShadowCaption the shadow caption takes the same text.
    void SetText(const String& v);
    int Top() const { return top_; }
    void SetTop(int v) { Set(top_, v); }
    int Left() const { return left_; }
    void SetLeft(int v) { Set(left_, v); }
    BYTE OpacityEnd() const { return endOpacity_; }
    void SetOpacityEnd(BYTE v) { Set(endOpacity_, v); }
    TColor ColorStart() const { return startColor_; }
    void SetColorStart(TColor v) { Set(startColor_, v); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    void Changed();

    TAdvSmoothLabel* owner_;
    TAdvGradientType gradientType_ = gtVertical;
    TAdvSmoothLabelLocation location_ = plCenterCenter;
    std::unique_ptr<TAdvGDIPPicture> picture_;
    TColor endColor_ = 0x754F00;
    ::HatchStyle hatchStyle_ = HatchStyleHorizontal;
    std::unique_ptr<TFont> font_;
    BYTE startOpacity_ = 255;
    String text_;
    int top_ = 0;
    int left_ = 0;
    BYTE endOpacity_ = 255;
    TColor startColor_ = 0xFFE09F;
};

// Where a caption box of the given size goes in R, counted from the control's origin (not R's
// corner). plCustom is never passed.
TGPPointF CaptionLocationOffset(TAdvSmoothLabelLocation Location, const TGPRectF& Box,
                                const TGPRectF& R);

class TAdvSmoothLabel : public TGraphicControl, public IAdvStyle {
public:
    explicit TAdvSmoothLabel(TComponent* AOwner);
    ~TAdvSmoothLabel() override;

    // From another label only: the settings, fill and captions, then LabelChanged.
    void Assign(TPersistent* Source) override;
    void WndProc(TMessage& Message) override;

    // Re-sizes (with AutoSize), repaints and raises OnChange.
    void LabelChanged();
    void DrawLabel(TCanvas* ACanvas);
    void DrawCaption(TAdvSmoothLabelCaption* c, TGPGraphics* g, const TGPRectF& r, int OffsetX,
                     int OffsetY);
    // Sizes the label to its caption's box plus 2; needs no parent (measured off screen).
    void UpdateSize();
    // Writes the label's look, stretched to ImageWidth x ImageHeight; a type without an
    // encoder writes nothing and reports nothing.
    void SaveToImage(const String& Filename, int ImageWidth, int ImageHeight, TImageType ImageType,
                     int ImageQualityPercentage);

    // IAdvStyle and the theme file: the label has no style of its own.
    void SetComponentStyle(TAdvStyle) override {}
    void SaveToTheme(const String&) {}
    void LoadFromTheme(const String&) {}
    String GetThemeId() const { return QStringLiteral("TAdvSmoothLabel"); }

    TAdvSmoothLabelCaption* Caption() const { return caption_.get(); }
    void SetCaption(TAdvSmoothLabelCaption* v) { AssignPart(*caption_, v); }
    TAdvSmoothLabelCaption* CaptionShadow() const { return captionShadow_.get(); }
    void SetCaptionShadow(TAdvSmoothLabelCaption* v) { AssignPart(*captionShadow_, v); }
    TGDIPFill* Fill() const { return fill_.get(); }
    void SetFill(TGDIPFill* v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { Set(transparent_, v); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { Set(wordWrap_, v); }
    TTextRenderingHint TextRendering() const { return textRendering_; }
    void SetTextRendering(TTextRenderingHint v) { Set(textRendering_, v); }
    bool CaptionShadowVisible() const { return captionShadowVisible_; }
    void SetCaptionShadowVisible(bool v) { Set(captionShadowVisible_, v); }
    int CaptionShadowOffsetTop() const { return captionShadowOffsetTop_; }
    void SetCaptionShadowOffsetTop(int v) { Set(captionShadowOffsetTop_, v); }
    int CaptionShadowOffsetLeft() const { return captionShadowOffsetLeft_; }
    void SetCaptionShadowOffsetLeft(int v) { Set(captionShadowOffsetLeft_, v); }
    bool AutoSize() const { return autoSize_; }
    // Sizes once on every change, on or off.
    void SetAutoSize(bool v);
    bool AutoShadowCaption() const { return autoShadowCaption_; }
    void SetAutoShadowCaption(bool v) { Set(autoShadowCaption_, v); }
    String Version() const { return QStringLiteral("1.6.0.2"); }
    void SetVersion(const String&) {}

    TNotifyEvent OnChange;

protected:
    void Loaded() override;
    void Paint() override;
    void Resize() override;

private:
    template <typename T>
    void Set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        LabelChanged();
    }
    void AssignPart(TAdvSmoothLabelCaption& Target, TAdvSmoothLabelCaption* Source);

    bool autoSizing_ = false;
    std::unique_ptr<TAdvSmoothLabelCaption> caption_;
    bool transparent_ = true;
    std::unique_ptr<TGDIPFill> fill_;
    bool wordWrap_ = false;
    TTextRenderingHint textRendering_ = tAntiAlias;
    std::unique_ptr<TAdvSmoothLabelCaption> captionShadow_;
    bool captionShadowVisible_ = false;
    int captionShadowOffsetTop_ = 1;
    int captionShadowOffsetLeft_ = 1;
    bool autoSize_ = false;
    bool autoShadowCaption_ = true;
};
