/*
 * Paints one shape in layers: first the fill, then for mirrored linear fills a line along the top,
 * and last the outline. FillBrush turns the gradient type into a brush or returns null, and null
 * sends the texture type to the picture and leaves other types unfilled. The shape is either the
 * path or the rectangle, but gradients take their extent from the rectangle in both cases.
 */
#include "gdiplus/AdvGDIPFill.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPPicture.h"

#include <memory>
#include <optional>

namespace {

// An empty result also serves as the test for "not a linear type" when the mirror line is decided.
std::optional<LinearGradientMode> LinearMode(TAdvGradientType type) {
    switch (type) {
        case gtVertical:
            return LinearGradientModeVertical;
        case gtHorizontal:
            return LinearGradientModeHorizontal;
        case gtForwardDiagonal:
            return LinearGradientModeForwardDiagonal;
        case gtBackwardDiagonal:
            return LinearGradientModeBackwardDiagonal;
        default:
            return std::nullopt;
    }
}

// The brush of the fill; nil for the kinds painted elsewhere (radial, path, none, texture).
std::unique_ptr<TGPBrush> FillBrush(const TGradientFillParams& p, ARGB c1, ARGB c2) {
    // The gradient reaches one pixel past the shape on every side.
    const TGPRectF g = MakeGPRectF(p.R.X - 1, p.R.Y - 1, p.R.Width + 2, p.R.Height + 2);
    // An R at 10,10 sized 100x20 gives g at 9,9 sized 102x22. These brushes tile, so without the
    // margin the opposite colour could show along an edge of the shape.
    if (const std::optional<LinearGradientMode> mode = LinearMode(p.GradientType)) {
        auto brush = std::make_unique<TGPLinearGradientBrush>(g, c1, c2, *mode);
        brush->SetGammaCorrection(true);
        return brush;
    }
    switch (p.GradientType) {
        case gtSolid:
            return std::make_unique<TGPSolidBrush>(c1);
        case gtAngle: {
            auto brush = std::make_unique<TGPLinearGradientBrush>(g, c1, c2, REAL(p.Angle), true);
            brush->SetGammaCorrection(true);
            return brush;
        }
        case gtHatch:
            return std::make_unique<TGPHatchBrush>(p.HatchStyle, c1, c2);
        default:
            return nullptr;
    }
}

}  // namespace

void FillGradientRect(const TGradientFillParams& Params) {
    TGPGraphics* graphics = Params.Graphics;
    const ARGB c1 = AlphaColorToARGB(Params.Opacity, Params.Color);
    const ARGB c2 = AlphaColorToARGB(Params.OpacityTo, Params.ColorTo);
    if (const std::unique_ptr<TGPBrush> brush = FillBrush(Params, c1, c2)) {
        if (Params.UsePath) {
            graphics->FillPath(brush.get(), Params.Path);
        } else {
            graphics->FillRectangle(brush.get(), Params.R);
        }
        // Only the four linear modes get this line; angle, solid and hatch fills do not. It spans
        // the full width of R even when the fill used a path.
        if (Params.Mirror && LinearMode(Params.GradientType)) {
            const TGPSolidBrush top(c1);
            graphics->FillRectangle(&top, Params.R.X, Params.R.Y, Params.R.Width, 1);
        }
    } else if (Params.GradientType == gtTexture && Params.Picture != nullptr) {
        if (Params.UsePath) {
            Params.Picture->FillPath(graphics, Params.Path);
        } else {
            Params.Picture->FillRect(graphics, Params.R);
        }
    }
    // Independent of the fill, so a shape without one can still be outlined. The outline shares
    // the first colour's opacity, and OpacityTo has no effect on it.
    if (Params.BorderColor != clNone) {
        TGPPen pen(AlphaColorToARGB(Params.Opacity, Params.BorderColor), REAL(Params.BorderWidth));
        pen.SetDashStyle(Params.BorderStyle);
        if (Params.UsePath) {
            graphics->DrawPath(&pen, Params.Path);
        } else {
            graphics->DrawRectangle(&pen, Params.R);
        }
    }
}
