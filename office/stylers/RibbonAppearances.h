// The colours of ribbon toolbars (caption band and background) and of the quick access
// toolbar.
#pragma once

#include "office/stylers/ChangeNotifier.h"
#include "platform/graphics/Colors.h"

#include <memory>

namespace AdvToolBar {

class TGradientBackground;

// The caption band of ribbon toolbars, normal and hot.
class TCaptionAppearance : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(TColor, CaptionColor, captionColor_)
    QV_NOTIFY_PROPERTY(TColor, CaptionColorTo, captionColorTo_)
    QV_NOTIFY_PROPERTY(TColor, CaptionColorHot, captionColorHot_)
    QV_NOTIFY_PROPERTY(TColor, CaptionColorHotTo, captionColorHotTo_)
    QV_NOTIFY_PROPERTY(TColor, CaptionBorderColor, captionBorderColor_)
    QV_NOTIFY_PROPERTY(TColor, CaptionBorderColorHot, captionBorderColorHot_)
    QV_NOTIFY_PROPERTY(TColor, CaptionTextColor, captionTextColor_)
    QV_NOTIFY_PROPERTY(TColor, CaptionTextColorHot, captionTextColorHot_)

    // From a caption appearance: CaptionColorHotTo and CaptionTextColorHot through their
    // writers, the rest directly. Any other source raises the conversion error.
    void Assign(TPersistent* Source) override;

private:
    TColor captionColor_ = 0x808080;
    TColor captionColorTo_ = clNone;
    TColor captionColorHot_ = clNone;
    TColor captionColorHotTo_ = clNone;
    TColor captionBorderColor_ = clNone;
    TColor captionBorderColorHot_ = clNone;
    TColor captionTextColor_ = 0xFFFFFF;
    TColor captionTextColorHot_ = 0xFFFFFF;
};

// The background of ribbon toolbars; changes inside its gradients are not reported.
class TToolBarAppearance : public TChangeNotifier {
public:
    TToolBarAppearance();
    ~TToolBarAppearance() override;

    TGradientBackground* Color() const { return color_.get(); }
    void SetColor(TGradientBackground* Value);
    TGradientBackground* ColorHot() const { return colorHot_.get(); }
    void SetColorHot(TGradientBackground* Value);
    QV_NOTIFY_PROPERTY(TColor, BorderColor, borderColor_)
    QV_NOTIFY_PROPERTY(TColor, BorderColorHot, borderColorHot_)

    // From a toolbar appearance: the gradients copied, the borders directly. Any other source
    // raises the conversion error.
    void Assign(TPersistent* Source) override;

private:
    std::unique_ptr<TGradientBackground> color_;
    std::unique_ptr<TGradientBackground> colorHot_;
    TColor borderColor_ = clNone;
    TColor borderColorHot_ = clNone;
};

// The quick access toolbar: in the caption (Color..ColorTo) and full size below the ribbon.
class TQATAppearance : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(TColor, Color, color_)
    QV_NOTIFY_PROPERTY(TColor, ColorTo, colorTo_)
    QV_NOTIFY_PROPERTY(TColor, BorderColor, borderColor_)
    QV_NOTIFY_PROPERTY(TColor, FullSizeColor, fullSizeColor_)
    QV_NOTIFY_PROPERTY(TColor, FullSizeColorTo, fullSizeColorTo_)
    // Also frames the overflow popup.
    QV_NOTIFY_PROPERTY(TColor, FullSizeBorderColor, fullSizeBorderColor_)
    QV_NOTIFY_PROPERTY(int, Steps, steps_)

    // From a quick access appearance: FullSizeColorTo through its writer, the other colours
    // directly; Steps stays. Any other source raises the conversion error.
    void Assign(TPersistent* Source) override;

private:
    TColor color_ = 0xFFFFFF;
    TColor colorTo_ = 0xC0C0C0;
    TColor borderColor_ = 0x808080;
    TColor fullSizeColor_ = 0xE3B28D;
    TColor fullSizeColorTo_ = 0xE3B28D;
    TColor fullSizeBorderColor_ = 0xC59F81;
    int steps_ = 64;
};

}  // namespace AdvToolBar
