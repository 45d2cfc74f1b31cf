// The toolbar styler's small colour groups: a toolbar button's colours per state, a two-colour
// gradient and the gradient with a second (mirror) colour group.
#pragma once

#include "office/stylers/ChangeNotifier.h"
#include "office/toolbar/ToolBarTypes.h"
#include "platform/graphics/Colors.h"

#include <memory>

class TFont;

namespace AdvToolBar {

// The sixteen colours and the direction a button appearance copies to another.
struct TButtonColors {
    TColor Color = clNone;
    TColor ColorTo = clNone;
    TColor ColorHot = 0xD2BDB6;
    TColor ColorHotTo = clNone;
    TColor ColorDown = 0xB59285;
    TColor ColorDownTo = clNone;
    TColor ColorChecked = 0xD8D5D4;
    TColor ColorCheckedTo = clNone;
    TColor CaptionTextColor = 0;
    TColor CaptionTextColorHot = 0;
    TColor CaptionTextColorDown = 0;
    TColor CaptionTextColorChecked = 0;
    TColor BorderColor = clNone;
    TColor BorderHotColor = 0x6A240A;
    TColor BorderDownColor = 0x6A240A;
    TColor BorderCheckedColor = 0x6A240A;
    TGradientDirection GradientDirection = gdVertical;
};

// A toolbar button's colours in its normal, hot, down and checked states, with its caption
// font (the menu unit has an unrelated class of this name).
class TButtonAppearance : public TChangeNotifier {
public:
    TButtonAppearance();
    ~TButtonAppearance() override;

    QV_NOTIFY_PROPERTY(TColor, Color, colors_.Color)
    QV_NOTIFY_PROPERTY(TColor, ColorTo, colors_.ColorTo)
    QV_NOTIFY_PROPERTY(TColor, ColorHot, colors_.ColorHot)
    QV_NOTIFY_PROPERTY(TColor, ColorHotTo, colors_.ColorHotTo)
    QV_NOTIFY_PROPERTY(TColor, ColorDown, colors_.ColorDown)
    QV_NOTIFY_PROPERTY(TColor, ColorDownTo, colors_.ColorDownTo)
    QV_NOTIFY_PROPERTY(TColor, ColorChecked, colors_.ColorChecked)
    QV_NOTIFY_PROPERTY(TColor, ColorCheckedTo, colors_.ColorCheckedTo)
    QV_NOTIFY_PROPERTY(TColor, CaptionTextColor, colors_.CaptionTextColor)
    QV_NOTIFY_PROPERTY(TColor, CaptionTextColorHot, colors_.CaptionTextColorHot)
    QV_NOTIFY_PROPERTY(TColor, CaptionTextColorDown, colors_.CaptionTextColorDown)
    QV_NOTIFY_PROPERTY(TColor, CaptionTextColorChecked, colors_.CaptionTextColorChecked)
    QV_NOTIFY_PROPERTY(TColor, BorderColor, colors_.BorderColor)
    QV_NOTIFY_PROPERTY(TColor, BorderCheckedColor, colors_.BorderCheckedColor)
    QV_FIELD_PROPERTY(TColor, BorderHotColor, colors_.BorderHotColor)
    QV_FIELD_PROPERTY(TColor, BorderDownColor, colors_.BorderDownColor)
    QV_NOTIFY_PROPERTY(TGradientDirection, GradientDirection, colors_.GradientDirection)
    QV_FIELD_PROPERTY(TGradientDirection, GradientDirectionHot, gradientDirectionHot_)
    QV_FIELD_PROPERTY(TGradientDirection, GradientDirectionDown, gradientDirectionDown_)
    QV_FIELD_PROPERTY(TGradientDirection, GradientDirectionChecked, gradientDirectionChecked_)
    TGlyphPosition GlyphPosition() const { return glyphPosition_; }

    // Copied into the owned font; fires OnChange.
    TFont* CaptionFont() const { return captionFont_.get(); }
    void SetCaptionFont(TFont* Value);
    bool SystemFont() const { return systemFont_; }
    void SetSystemFont(bool Value);

    // From another button appearance: the colours and GradientDirection, silently; any other
    // source is ignored.
    void Assign(TPersistent* Source) override;

private:
    TButtonColors colors_;
    std::unique_ptr<TFont> captionFont_;
    TGlyphPosition glyphPosition_ = gpLeft;
    TGradientDirection gradientDirectionDown_ = gdVertical;
    TGradientDirection gradientDirectionHot_ = gdVertical;
    TGradientDirection gradientDirectionChecked_ = gdVertical;
    bool systemFont_ = true;
};

// A two-colour gradient in a number of steps. Every write notifies, even of the same value.
class TGradientBackground : public TChangeNotifier {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor Value) { Write(color_, Value); }
    // clNone: a solid fill.
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor Value) { Write(colorTo_, Value); }
    TGradientDirection Direction() const { return direction_; }
    void SetDirection(TGradientDirection Value) { Write(direction_, Value); }
    int Steps() const { return steps_; }
    void SetSteps(int Value) { Write(steps_, Value); }

    // From a gradient background or a descendant, silently; any other source is ignored.
    void Assign(TPersistent* Source) override;

private:
    template <typename T>
    void Write(T& Field, T Value) {
        Field = Value;
        Changed();
    }

    int steps_ = 64;
    TColor color_ = clWhite;
    TColor colorTo_ = clBtnFace;
    TGradientDirection direction_ = gdHorizontal;
};

// The second colour group of a toolbar background: an upper and a lower (mirror) pair.
class TMirrorGradient : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(TColor, Color, color_)
    QV_NOTIFY_PROPERTY(TColor, ColorTo, colorTo_)
    QV_NOTIFY_PROPERTY(TColor, ColorMirror, colorMirror_)
    QV_NOTIFY_PROPERTY(TColor, ColorMirrorTo, colorMirrorTo_)

    // From another mirror gradient, silently; any other source raises the conversion error.
    void Assign(TPersistent* Source) override;

private:
    TColor colorTo_ = clBtnFace;
    TColor color_ = clWhite;
    TColor colorMirrorTo_ = 0xFFF4E3;
    TColor colorMirror_ = 0xEDD9C8;
};

// A gradient background with a mirror group, whose changes notify nobody.
class TVistaGradientBackground : public TGradientBackground {
public:
    TVistaGradientBackground();
    ~TVistaGradientBackground() override;

    TMirrorGradient* Mirror() const { return mirror_.get(); }
    void SetMirror(TMirrorGradient* Value) { mirror_->Assign(Value); }

    // The base's copy, then the mirror of a vista gradient source.
    void Assign(TPersistent* Source) override;

private:
    std::unique_ptr<TMirrorGradient> mirror_;
};

}  // namespace AdvToolBar
