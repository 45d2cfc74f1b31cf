// The ribbon's two-band backgrounds: an upper band Color..ColorTo over a lower one
// ColorMirror..ColorMirrorTo, for pages and for the pager's caption band with its text.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/stylers/ChangeNotifier.h"
#include "platform/graphics/Colors.h"

#include <memory>

class TFont;

namespace AdvToolBar {

// The toolbar unit's class of this name (the status bar has its own).
class TVistaBackground : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(TColor, Color, color_)
    QV_NOTIFY_PROPERTY(TColor, ColorTo, colorTo_)
    QV_NOTIFY_PROPERTY(TColor, ColorMirror, colorMirror_)
    QV_NOTIFY_PROPERTY(TColor, ColorMirrorTo, colorMirrorTo_)
    QV_NOTIFY_PROPERTY(TColor, BorderColor, borderColor_)
    QV_NOTIFY_PROPERTY(TGDIPGradient, Gradient, gradient_)
    QV_NOTIFY_PROPERTY(TGDIPGradient, GradientMirror, gradientMirror_)
    QV_NOTIFY_PROPERTY(int, Steps, steps_)
    // The line along a page's bottom and its inner 3D lines; written without notification.
    QV_FIELD_PROPERTY(TColor, ShadowColor, shadowColor_)
    QV_FIELD_PROPERTY(TColor, HighLightColor, highLightColor_)

    // From a vista background: the gradients through their writers, the rest directly. Any
    // other source raises the conversion error.
    void Assign(TPersistent* Source) override;

private:
    TColor color_ = 0xFFFFFF;
    TColor colorTo_ = 0xFFFFFF;
    TColor colorMirror_ = 0xC0C0C0;
    TColor colorMirrorTo_ = 0xFFFFFF;
    TColor borderColor_ = 0x808080;
    TGDIPGradient gradient_ = ggVertical;
    TGDIPGradient gradientMirror_ = ggVertical;
    int steps_ = 64;
    TColor shadowColor_ = 0xC4AA96;
    TColor highLightColor_ = 0xFDF9CE;
};

// A ribbon page's background.
class TVistaPageBackground : public TVistaBackground {};

// The pager's caption band: the background with its text colours and font.
class TVistaTextBackground : public TVistaBackground {
public:
    TVistaTextBackground();
    ~TVistaTextBackground() override;

    QV_NOTIFY_PROPERTY(TColor, TextColor, textColor_)
    // The second part of the caption text.
    QV_NOTIFY_PROPERTY(TColor, TextColorExtended, textColorExtended_)
    // Copied into the owned font, without notification.
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    bool SystemFont() const { return systemFont_; }
    void SetSystemFont(bool Value);

    // The base's copy; from a text background also the text colours (through their writers)
    // and the font.
    void Assign(TPersistent* Source) override;

private:
    TColor textColor_ = 0xFF0000;
    TColor textColorExtended_ = 0x808080;
    std::unique_ptr<TFont> font_;
    bool systemFont_ = true;
};

}  // namespace AdvToolBar
