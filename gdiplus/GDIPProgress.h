// TGDIPProgress and TGDIPStatus: the appearance objects that paint a progress bar and a
// status badge with the fill model.
#pragma once

#include "gdiplus/GDIPFill.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"

#include <functional>

// vtPercentage shows the position's share of the range times 100, vtAbsolute the position itself.
// Both are limited to the range first.
enum TGDIPProgressValueType : std::uint8_t { vtPercentage, vtAbsolute };
// The first two values place the text by the length of the progress part, the next three by the
// whole bar. In a vertical bar vpLeft means the top and vpRight the bottom. vpCustom uses
// ValuePositionLeft and ValuePositionTop.
enum TGDIPProgressValuePosition : std::uint8_t {
    vpProgressCenter,
    vpProgressRight,
    vpCenter,
    vpLeft,
    vpRight,
    vpCustom,
};
// A horizontal bar grows from the left, a vertical one from the bottom.
enum TGDIPProgressDirection : std::uint8_t { pbdHorizontal, pbdVertical };

using TGDIPProgressDrawValueEvent =
    std::function<void(TObject* Sender, const String& ValueFormat, String& ValueText)>;

// The owned fills and fonts of an appearance, each reporting to the owner's Changed.
template <typename T>
std::unique_ptr<T> MakeOwnedPart(const std::function<void()>& changed) {
    auto part = std::make_unique<T>();
    // This takes the part's only OnChange slot; setting another handler on the part would cut its
    // owner off from changes. The part's sender is dropped, since the owner reports itself as the
    // sender.
    part->OnChange = [changed](TObject*) { changed(); };
    return part;
}

// Holds appearance only: the range and position come in with each call, so one object can paint
// several bars. Each plain setting goes through Set and each owned part through AssignPart, and
// changes in the parts come back through the handlers bound in the constructor.
class TGDIPProgress : public TPersistent {
public:
    TGDIPProgress();

    // Copies the fills, fonts and value settings of another progress; others are ignored.
    void Assign(TPersistent* Source) override;
    // The position need not lie within the range: the fill stops at max, a position at or below
    // min paints no fill, and the text is limited to the range.
    void Draw(TGPGraphics* g, const TRect& r, double min, double max, double position,
              TGDIPProgressDirection Direction);
    TGPRectF GetInsideRectF(const TRect& r) const;
    TGPRectF CalculateProgressRectangle(const TRect& r, double min, double max, double pos,
                                        TGDIPProgressDirection Direction) const;
    // The text Draw shows for these values (after OnDrawValue).
    String ValueText(double min, double max, double pos);

    TGDIPFill* BackGroundFill() { return backGroundFill_.get(); }
    // Copies v into the existing part and takes no ownership, so a pointer got earlier from
    // BackGroundFill() stays valid. The other three part setters work the same way, and the
    // notification is left to the part's OnChange.
    void SetBackGroundFill(TGDIPFill* v) { AssignPart(*backGroundFill_, v); }
    TGDIPFill* ProgressFill() { return progressFill_.get(); }
    void SetProgressFill(TGDIPFill* v) { AssignPart(*progressFill_, v); }
    TFont* Font() { return font_.get(); }
    void SetFont(TFont* v) { AssignPart(*font_, v); }
    TFont* ProgressFont() { return progressFont_.get(); }
    void SetProgressFont(TFont* v) { AssignPart(*progressFont_, v); }
    const String& ValueFormat() const { return valueFormat_; }
    void SetValueFormat(const String& v) { Set(valueFormat_, v); }
    TGDIPProgressValueType ValueType() const { return valueType_; }
    void SetValueType(TGDIPProgressValueType v) { Set(valueType_, v); }
    TGDIPProgressValuePosition ValuePosition() const { return valuePosition_; }
    void SetValuePosition(TGDIPProgressValuePosition v) { Set(valuePosition_, v); }
    int ValuePositionLeft() const { return valuePositionLeft_; }
    void SetValuePositionLeft(int v) { Set(valuePositionLeft_, v); }
    int ValuePositionTop() const { return valuePositionTop_; }
    void SetValuePositionTop(int v) { Set(valuePositionTop_, v); }
    bool ValueVisible() const { return valueVisible_; }
    void SetValueVisible(bool v) { Set(valueVisible_, v); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { Set(transparent_, v); }
    bool Shadows() const { return shadows_; }
    void SetShadows(bool v) { Set(shadows_, v); }
    bool Overlays() const { return overlays_; }
    void SetOverlays(bool v) { Set(overlays_, v); }

    // Called with this object as the sender, whether a plain setting or one of the parts has
    // changed.
    TNotifyEvent OnChange;
    // Runs inside each ValueText call, so also while Draw paints a visible value. A handler that
    // calls ValueText again would recurse.
    TGDIPProgressDrawValueEvent OnDrawValue;

private:
    void Changed() {
        if (OnChange)
            OnChange(this);
    }
    // The value is stored before Changed runs, so a handler already reads the new one. Setting an
    // equal value notifies nobody.
    template <typename T>
    void Set(T& field, const T& value) {
        if (StoreChanged(field, value))
            Changed();
    }
    template <typename T>
    void AssignPart(T& own, T* value) {
        // Handing a part back to its own setter, as in SetFont(Font()), does nothing.
        if (value != &own)
            own.Assign(value);
    }
    TRect GetInsideRect(const TRect& r) const;
    void DrawShadows(TGPGraphics* g, const TGPRectF& R, TGDIPProgressDirection Direction) const;
    void DrawOverlays(TGPGraphics* g, const TGPRectF& I, TGDIPProgressDirection Direction) const;
    void DrawValue(TGPGraphics* g, const TRect& r, double min, double max, double pos,
                   TGDIPProgressDirection Direction);

    // The four parts are made in the constructor and never replaced, which is why the code uses
    // them without null checks.
    std::unique_ptr<TGDIPFill> backGroundFill_;
    std::unique_ptr<TGDIPFill> progressFill_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TFont> progressFont_;
    String valueFormat_ = QStringLiteral("%.0f%%");
    TGDIPProgressValueType valueType_ = vtAbsolute;
    TGDIPProgressValuePosition valuePosition_ = vpCenter;
    // Pixel offsets from the top left of the rectangle given to Draw; read only for vpCustom.
    int valuePositionLeft_ = 0;
    int valuePositionTop_ = 0;
    // While this is false, Draw neither measures text nor fires OnDrawValue.
    bool valueVisible_ = false;
    bool transparent_ = false;
    bool shadows_ = true;
    bool overlays_ = true;
};

// CalculateSize stores the badge size that GetWidth, GetHeight and an auto-sized Draw use, so it
// has to run before them, and again after a change to the caption, font, spacing or picture.
class TGDIPStatus : public TPersistent {
public:
    TGDIPStatus();

    // Copies Fill, Font, Glow and Spacing of another status, then Changed.
    void Assign(TPersistent* Source) override;
    // The badge size for the caption (and the fill's picture).
    void CalculateSize(TGPGraphics* g, const String& Caption);
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Sets the fill's Rounding to a pill inside an update bracket: no OnChange.
    void Draw(TGPGraphics* g, int x, int y, int Width, int Height, bool AutoSize,
              const String& Caption);

    TGDIPFill* Fill() { return fill_.get(); }
    void SetFill(TGDIPFill* v) {
        if (v != fill_.get())
            fill_->Assign(v);
    }
    TFont* Font() { return font_.get(); }
    void SetFont(TFont* v) {
        if (v != font_.get())
            font_->Assign(v);
    }
    int Spacing() const { return spacing_; }
    void SetSpacing(int v);
    bool Glow() const { return glow_; }
    void SetGlow(bool v);
    bool AutoSize = true;

    TNotifyEvent OnChange;

private:
    void Changed() {
        if (OnChange)
            OnChange(this);
    }

    // Both stay 0 until CalculateSize has found a size.
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<TGDIPFill> fill_;
    std::unique_ptr<TFont> font_;
    // Room in pixels at each side of the caption; it counts twice in the width and not at all in
    // the height.
    int spacing_ = 0;
    bool glow_ = true;
};
