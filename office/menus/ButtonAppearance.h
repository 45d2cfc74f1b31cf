// The colour set of a menu button held by the styler (the toolbar unit has its own class of
// this name in its namespace).
#pragma once

#include "office/menus/AdvMenuTypes.h"
#include "platform/core/Classes.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Colors.h"

#include <memory>

class TFont;

class TButtonAppearance : public TPersistent {
public:
    TButtonAppearance();
    ~TButtonAppearance() override;

    // Each colour and direction write that changes the value fires OnChange.
    TColor Color() const { return color_; }
    void SetColor(TColor Value) { Change(color_, Value); }
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor Value) { Change(colorTo_, Value); }
    TColor HoverColor() const { return hoverColor_; }
    void SetHoverColor(TColor Value) { Change(hoverColor_, Value); }
    TColor HoverColorTo() const { return hoverColorTo_; }
    void SetHoverColorTo(TColor Value) { Change(hoverColorTo_, Value); }
    TColor DownColor() const { return downColor_; }
    void SetDownColor(TColor Value) { Change(downColor_, Value); }
    TColor DownColorTo() const { return downColorTo_; }
    void SetDownColorTo(TColor Value) { Change(downColorTo_, Value); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value) { Change(borderColor_, Value); }
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection Value) { Change(gradientDirection_, Value); }
    // These two only store.
    TColor DownBorderColor() const { return downBorderColor_; }
    void SetDownBorderColor(TColor Value) { downBorderColor_ = Value; }
    TColor HoverBorderColor() const { return hoverBorderColor_; }
    void SetHoverBorderColor(TColor Value) { hoverBorderColor_ = Value; }
    // Copied in; always fires OnChange.
    TFont* CaptionFont() const { return captionFont_.get(); }
    void SetCaptionFont(TFont* Value);
    // Becoming true names the caption font again for the system; fires nothing.
    bool UseSystemFont() const { return useSystemFont_; }
    void SetUseSystemFont(bool Value);
    TGlyphPosition GlyphPosition() const { return glyphPosition_; }

    // The colours and the direction, without OnChange.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Change(T& Field, T Value) {
        if (StoreChanged(Field, Value)) {
            Changed();
        }
    }
    void Changed();
    void NameCaptionFont();

    TColor hoverColor_ = 0xD2BDB6;
    TColor colorTo_ = clNone;
    TColor color_ = clNone;
    TColor hoverColorTo_ = clNone;
    TColor downColorTo_ = clNone;
    TColor downColor_ = 0xB59285;
    TColor downBorderColor_ = 0x6A240A;
    TColor borderColor_ = clNone;
    TColor hoverBorderColor_ = 0x6A240A;
    TGradientDirection gradientDirection_ = gdVertical;
    std::unique_ptr<TFont> captionFont_;
    TGlyphPosition glyphPosition_ = gpLeft;
    bool useSystemFont_ = true;
};
