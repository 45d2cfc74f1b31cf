// The colours of ribbon page tabs per state (normal, hot, selected, disabled, down), with the
// tab strip's background.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/stylers/ChangeNotifier.h"
#include "platform/graphics/Colors.h"

#include <array>
#include <memory>

class TFont;

namespace AdvToolBar {

class TGradientBackground;

// Every colour of a tab appearance, as ClearValues and Assign walk them.
enum class TabColor {
    Color,
    ColorTo,
    ColorMirror,
    ColorMirrorTo,
    BorderColor,
    TextColor,
    ColorHot,
    ColorHotTo,
    ColorMirrorHot,
    ColorMirrorHotTo,
    BorderColorHot,
    TextColorHot,
    ColorSelected,
    ColorSelectedTo,
    ColorMirrorSelected,
    ColorMirrorSelectedTo,
    BorderColorSelected,
    BorderColorSelectedHot,
    TextColorSelected,
    ColorDisabled,
    ColorDisabledTo,
    ColorMirrorDisabled,
    ColorMirrorDisabledTo,
    BorderColorDisabled,
    TextColorDisabled,
    BorderColorDown,
    ShadowColor,
    HighLightColor,
    HighLightColorHot,
    HighLightColorSelected,
    HighLightColorSelectedHot,
    HighLightColorDown,
    Count
};

enum class TabGradient {
    Gradient,
    GradientMirror,
    GradientHot,
    GradientMirrorHot,
    GradientSelected,
    GradientMirrorSelected,
    GradientDisabled,
    GradientMirrorDisabled,
    Count
};

#define QV_TAB_COLOR(Name) QV_NOTIFY_PROPERTY(TColor, Name, colors_[int(TabColor::Name)])
#define QV_TAB_PLAIN_COLOR(Name) QV_FIELD_PROPERTY(TColor, Name, colors_[int(TabColor::Name)])
#define QV_TAB_GRADIENT(Name) \
    QV_NOTIFY_PROPERTY(TGDIPGradient, Name, gradients_[int(TabGradient::Name)])

class TCustomTabAppearance : public TChangeNotifier {
public:
    TCustomTabAppearance();
    ~TCustomTabAppearance() override;

    QV_TAB_COLOR(Color)
    QV_TAB_COLOR(ColorTo)
    QV_TAB_COLOR(ColorMirror)
    QV_TAB_COLOR(ColorMirrorTo)
    QV_TAB_COLOR(BorderColor)
    QV_TAB_COLOR(TextColor)
    QV_TAB_COLOR(ColorHot)
    QV_TAB_COLOR(ColorHotTo)
    QV_TAB_COLOR(ColorMirrorHot)
    QV_TAB_COLOR(ColorMirrorHotTo)
    QV_TAB_PLAIN_COLOR(BorderColorHot)
    QV_TAB_COLOR(TextColorHot)
    QV_TAB_COLOR(ColorSelected)
    QV_TAB_COLOR(ColorSelectedTo)
    QV_TAB_COLOR(ColorMirrorSelected)
    QV_TAB_COLOR(ColorMirrorSelectedTo)
    QV_TAB_COLOR(BorderColorSelected)
    QV_TAB_COLOR(BorderColorSelectedHot)
    QV_TAB_COLOR(TextColorSelected)
    QV_TAB_COLOR(ColorDisabled)
    QV_TAB_COLOR(ColorDisabledTo)
    QV_TAB_COLOR(ColorMirrorDisabled)
    QV_TAB_COLOR(ColorMirrorDisabledTo)
    QV_TAB_COLOR(BorderColorDisabled)
    QV_TAB_COLOR(TextColorDisabled)
    QV_TAB_COLOR(BorderColorDown)
    QV_TAB_PLAIN_COLOR(ShadowColor)
    QV_TAB_PLAIN_COLOR(HighLightColor)
    QV_TAB_PLAIN_COLOR(HighLightColorHot)
    QV_TAB_PLAIN_COLOR(HighLightColorSelected)
    QV_TAB_PLAIN_COLOR(HighLightColorSelectedHot)
    QV_TAB_PLAIN_COLOR(HighLightColorDown)
    QV_TAB_GRADIENT(Gradient)
    QV_TAB_GRADIENT(GradientMirror)
    QV_TAB_GRADIENT(GradientHot)
    QV_TAB_GRADIENT(GradientMirrorHot)
    QV_TAB_GRADIENT(GradientSelected)
    QV_TAB_GRADIENT(GradientMirrorSelected)
    QV_TAB_GRADIENT(GradientDisabled)
    QV_TAB_GRADIENT(GradientMirrorDisabled)

    // Copied into the owned font, without notification.
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    bool SystemFont() const { return systemFont_; }
    void SetSystemFont(bool Value);
    // The tab strip's gradient; a change inside it fires this object's OnChange.
    TGradientBackground* BackGround() const { return backGround_.get(); }
    void SetBackGround(TGradientBackground* Value);

    // Every colour to clNone, silently; gradients, font and background stay.
    void ClearValues();

    // From a tab appearance: the colours and gradients directly, TextColor and TextColorHot
    // through their writers, the font and background copied. Any other source is ignored.
    void Assign(TPersistent* Source) override;

private:
    std::array<TColor, int(TabColor::Count)> colors_;
    std::array<TGDIPGradient, int(TabGradient::Count)> gradients_;
    std::unique_ptr<TFont> font_;
    bool systemFont_ = true;
    std::unique_ptr<TGradientBackground> backGround_;
};

#undef QV_TAB_COLOR
#undef QV_TAB_PLAIN_COLOR
#undef QV_TAB_GRADIENT

// The stylers' tab appearance.
class TTabAppearance : public TCustomTabAppearance {};

}  // namespace AdvToolBar
