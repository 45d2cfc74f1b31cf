// TSmoothCaptionText: the caption text the smooth panel and label share: its text, its place
// and the gradient, hatch, solid or picture brush and font it is drawn with.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Font.h"

#include <cstdint>
#include <memory>

// A forward declaration is enough for the owning pointer as long as the destructor is defined in
// the source file, where the type is complete.
class TAdvGDIPPicture;

// Assigns Value into Own unless it is Own itself; true when it did.
template <typename T>
bool AssignDistinct(T& Own, T* Value) {
    // Copying an object onto itself could clear it before it is read. Other pointers, null
    // included, go straight to Assign.
    if (Value == &Own) {
        return false;
    }
    Own.Assign(Value);
    return true;
}

// The nine fixed places run row by row, three to a row: plCenterRight is 5, so its row is 5 / 3 =
// 1 and its column 5 % 3 = 2. Keep the order if values are stored or calculated with.
enum TAdvSmoothPanelLocation : std::uint8_t {
    plTopLeft,
    plTopCenter,
    plTopRight,
    plCenterLeft,
    plCenterCenter,
    plCenterRight,
    plBottomLeft,
    plBottomCenter,
    plBottomRight,
    plCustom
};

// Only derived classes can create one, since the constructor is protected; they supply the
// starting place and colours.
class TSmoothCaptionText : public TPersistent {
public:
    ~TSmoothCaptionText() override;

    TAdvGradientType GradientType() const { return gradientType_; }
    void SetGradientType(TAdvGradientType Value) { Set(gradientType_, Value); }
    TAdvSmoothPanelLocation Location() const { return location_; }
    void SetLocation(TAdvSmoothPanelLocation Value) { Set(location_, Value); }
    TAdvGDIPPicture* Picture() const { return picture_.get(); }
    void SetPicture(TAdvGDIPPicture* Value);
    TColor ColorEnd() const { return endColor_; }
    void SetColorEnd(TColor Value) { Set(endColor_, Value); }
    ::HatchStyle HatchStyle() const { return hatchStyle_; }
    // The leading colons are needed because the getter of the same name hides the type inside the
    // class.
    void SetHatchStyle(::HatchStyle Value) { Set(hatchStyle_, Value); }
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    BYTE OpacityStart() const { return startOpacity_; }
    void SetOpacityStart(BYTE Value) { Set(startOpacity_, Value); }
    const String& Text() const { return text_; }
    // Virtual, with text_ open to derived classes, so that one of them can react to a new text in
    // its own way.
    virtual void SetText(const String& Value) { Set(text_, Value); }
    int Top() const { return top_; }
    void SetTop(int Value) { Set(top_, Value); }
    int Left() const { return left_; }
    void SetLeft(int Value) { Set(left_, Value); }
    BYTE OpacityEnd() const { return endOpacity_; }
    void SetOpacityEnd(BYTE Value) { Set(endOpacity_, Value); }
    TColor ColorStart() const { return startColor_; }
    void SetColorStart(TColor Value) { Set(startColor_, Value); }

    // Raised after the new value is stored, so a handler reads the new state. It may be empty.
    TNotifyEvent OnChange;

protected:
    TSmoothCaptionText(TAdvSmoothPanelLocation Location, TColor StartColor, TColor EndColor);

    // Storing an equal value raises nothing, which spares the owner needless repaints.
    template <typename T>
    void Set(T& Field, const T& Value) {
        if (StoreChanged(Field, Value))
            Changed();
    }
    void Changed();
    // Copies all but the font from Source; the caller tells its owner.
    void AssignText(const TSmoothCaptionText& Source);

    String text_;

private:
    TAdvGradientType gradientType_ = gtVertical;
    TAdvSmoothPanelLocation location_;
    std::unique_ptr<TAdvGDIPPicture> picture_;
    TColor endColor_;
    ::HatchStyle hatchStyle_ = HatchStyleHorizontal;
    std::unique_ptr<TFont> font_;
    // Opacities run from 0 to 255; both ends start fully opaque.
    BYTE startOpacity_ = 255;
    int top_ = 0;
    int left_ = 0;
    BYTE endOpacity_ = 255;
    TColor startColor_;
};
