// TAdvSmoothButton's painting: the face cache (face, focus frame, badge) copied over whatever
// the parent shows beneath, and the badge hit test.
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPen.h"
#include "platform/graphics/Canvas.h"
#include "smooth/AdvSmoothButton.h"

namespace {

// Draws the button into an off-screen bitmap and copies that bitmap to the canvas, so a repaint
// without changes costs one image copy. Paint first makes sure cache_ has the control's size, then
// calls DrawCache if validCache_ is false. The badge is drawn and hit-tested through the same
// status_ object, which ties the clickable area to the control's current width.
constexpr INT kButtonAntiAlias = 4;
constexpr INT kButtonNoSmoothing = 3;

}  // namespace

bool TAdvSmoothButton::XYToIndicator(int X, int Y) const {
    if (!status_->Shows())
        return false;
    return status_->Bounds(Width()).Contains(TPoint(X, Y));
}

void TAdvSmoothButton::DrawCache() {
    TGPGraphics g(cache_.get());
    // Cleared to full transparency, so the parent shows wherever the face paints nothing and no
    // pixels of the last drawing remain.
    g.Clear(MakeARGB(0, 0, 0, 0));
    g.SetSmoothingMode(kButtonAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    const bool badge = status_->Shows();
    // Room is set aside for the badge only while it shows; otherwise the face gets both spacings
    // as 0.
    const int vs = badge ? verticalSpacing_ : 0;
    const int hs = badge ? horizontalSpacing_ : 0;
    const bool enabled = Enabled();
    appearance_->Draw(&g, Caption(), 0, 0, Width(), Height(), vs, hs,
                      enabled ? color_ : disabledColor_, colorDown_, bevelColor_,
                      enabled ? appearance_->Font()->Color() : disabledFontColor_, shadow_,
                      down_ && mouseInside_, bevel_, false, false, rtBoth, picture_.get(), 0, 0,
                      true, enabled ? appearance_->ImageIndex() : appearance_->DisabledImageIndex(),
                      enabled ? appearance_->PictureName() : appearance_->DisabledPictureName());
    if (TabStop() && focused_ && showFocus_) {
        g.SetSmoothingMode(kButtonNoSmoothing);
        TGPPen pen(ColorToOpaqueARGB(appearance_->FocusColor()));
        pen.SetDashStyle(DashStyleDot);
        // One less than the size keeps the line inside the bitmap: at width 100 the frame runs
        // from x 0 to 99, the last column.
        const auto path =
            CreateRoundedRectPath(MakeGPRectF(0, 0, REAL(Width() - 1), REAL(Height() - 1)),
                                  appearance_->Rounding(), rtBoth);
        g.DrawPath(&pen, path.get());
    }
    if (badge)
        status_->Draw(&g, Width());
    validCache_ = true;
}

// Size comes before validity, since DrawCache needs a bitmap to draw into. A width or height of 0
// is compared as 1, so a 1-pixel bitmap still counts as fitting.
void TAdvSmoothButton::Paint() {
    // None yet, or one of an earlier size (a window made after the last resize).
    if (cache_ == nullptr || INT(cache_->GetWidth()) != std::max(Width(), 1) ||
        INT(cache_->GetHeight()) != std::max(Height(), 1))
        RecreateCache();
    if (!validCache_)
        DrawCache();
    TGPGraphics g(Canvas()->Handle());
    g.DrawImage(cache_.get(), 0, 0);
}
