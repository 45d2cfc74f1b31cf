// The colours of a ribbon tab group, with the tab, page, toolbar and caption colours its pages
// take.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/stylers/ChangeNotifier.h"
#include "platform/graphics/Colors.h"

#include <memory>

class TFont;

namespace AdvToolBar {

class TCaptionAppearance;
class TCustomTabAppearance;
class TToolBarAppearance;
class TVistaPageBackground;

// A change inside any of its four appearances fires its own OnChange.
class TGroupAppearance : public TChangeNotifier {
public:
    TGroupAppearance();
    ~TGroupAppearance() override;

    QV_NOTIFY_PROPERTY(TColor, Background, background_)
    QV_NOTIFY_PROPERTY(TColor, Color, color_)
    QV_NOTIFY_PROPERTY(TColor, ColorTo, colorTo_)
    QV_NOTIFY_PROPERTY(TColor, ColorMirror, colorMirror_)
    QV_NOTIFY_PROPERTY(TColor, ColorMirrorTo, colorMirrorTo_)
    QV_NOTIFY_PROPERTY(TColor, BorderColor, borderColor_)
    QV_NOTIFY_PROPERTY(TColor, TextColor, textColor_)
    QV_NOTIFY_PROPERTY(TGDIPGradient, Gradient, gradient_)
    QV_NOTIFY_PROPERTY(TGDIPGradient, GradientMirror, gradientMirror_)
    int Steps() const { return steps_; }

    // Copied into the owned font, without notification.
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    bool SystemFont() const { return systemFont_; }
    void SetSystemFont(bool Value);

    // Owned; the writers copy into them.
    TCaptionAppearance* CaptionAppearance() const { return captionAppearance_.get(); }
    void SetCaptionAppearance(TCaptionAppearance* Value);
    TVistaPageBackground* PageAppearance() const { return pageAppearance_.get(); }
    void SetPageAppearance(TVistaPageBackground* Value);
    TToolBarAppearance* ToolBarAppearance() const { return toolBarAppearance_.get(); }
    void SetToolBarAppearance(TToolBarAppearance* Value);
    TCustomTabAppearance* TabAppearance() const { return tabAppearance_.get(); }
    void SetTabAppearance(TCustomTabAppearance* Value);

    // From a group appearance: the four appearances and the font copied, the gradients through
    // their writers, the rest directly. Any other source raises the conversion error.
    void Assign(TPersistent* Source) override;

private:
    TColor background_ = clInfoBk;
    TColor color_ = 0xFFFFFF;
    TColor colorTo_ = 0xFFFFFF;
    TColor colorMirror_ = 0xC0C0C0;
    TColor colorMirrorTo_ = 0xFFFFFF;
    TColor borderColor_ = 0xA3B8AC;
    TColor textColor_ = 0xFF0000;
    TGDIPGradient gradient_ = ggVertical;
    TGDIPGradient gradientMirror_ = ggVertical;
    int steps_ = 64;
    std::unique_ptr<TFont> font_;
    bool systemFont_ = true;
    std::unique_ptr<TCaptionAppearance> captionAppearance_;
    std::unique_ptr<TVistaPageBackground> pageAppearance_;
    std::unique_ptr<TToolBarAppearance> toolBarAppearance_;
    std::unique_ptr<TCustomTabAppearance> tabAppearance_;
};

}  // namespace AdvToolBar
