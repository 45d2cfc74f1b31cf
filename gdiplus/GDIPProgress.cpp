// TGDIPProgress: background, progress part, end shadows, value text and overlays.
#include "gdiplus/GDIPProgress.h"
#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "platform/core/Format.h"

#include <algorithm>

namespace {

// Both conditions are needed: a colour with width 0 counts as no border, and so does a width whose
// colour is clNone.
bool HasBorder(TGDIPFill& fill) {
    return fill.BorderColor() != clNone && fill.BorderWidth() != 0;
}

// Adds one pixel on every side, so a band 10 wide at X 0 gets a brush rectangle from -1 to 11.
TGPRectF Grown(const TGPRectF& r) {
    return MakeGPRectF(r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2);
}

// A band filled with a white or black gradient along the bar's cross direction.
void GradientBand(TGPGraphics* g, const TGPRectF& band, TColor color, BYTE from, BYTE to,
                  LinearGradientMode mode) {
    // A GDI+ linear gradient repeats outside its rectangle. With a brush exactly as large as the
    // band, the edge pixels could take the colour of the opposite end, which shows as a thin line;
    // the grown rectangle moves that seam out of the filled area.
    const TGPLinearGradientBrush brush(Grown(band), AlphaColorToARGB(from, color),
                                       AlphaColorToARGB(to, color), mode);
    g->FillRectangle(&brush, band);
}

}  // namespace

TGDIPProgress::TGDIPProgress() {
    // One callback serves all four parts. It holds a plain pointer to this object, which is sound
    // because the parts are owned here and end with it.
    const auto changed = [this] { Changed(); };
    backGroundFill_ = MakeOwnedPart<TGDIPFill>(changed);
    progressFill_ = MakeOwnedPart<TGDIPFill>(changed);
    font_ = MakeOwnedPart<TFont>(changed);
    progressFont_ = MakeOwnedPart<TFont>(changed);
}

// A null source, another type and the object itself leave everything as it is. OnChange and
// OnDrawValue are not copied: the handlers belong to the target and its user.
void TGDIPProgress::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TGDIPProgress*>(Source);
    if (source == nullptr || source == this)
        return;
    backGroundFill_->Assign(source->backGroundFill_.get());
    progressFill_->Assign(source->progressFill_.get());
    valueFormat_ = source->valueFormat_;
    valueType_ = source->valueType_;
    valuePositionTop_ = source->valuePositionTop_;
    valuePositionLeft_ = source->valuePositionLeft_;
    valuePosition_ = source->valuePosition_;
    valueVisible_ = source->valueVisible_;
    font_->Assign(source->font_.get());
    progressFont_->Assign(source->progressFont_.get());
    transparent_ = source->transparent_;
    shadows_ = source->shadows_;
    overlays_ = source->overlays_;
}

// Takes one pixel off the right and bottom, then insets all sides by half the border width,
// rounded up. For r (0, 0, 100, 20) and a border of 3 the inset is (3 + 1) / 2 = 2, which gives
// (2, 2, 97, 17). With clNone only the first step applies.
TRect TGDIPProgress::GetInsideRect(const TRect& r) const {
    TRect inside(r.Left, r.Top, r.Right - 1, r.Bottom - 1);
    if (backGroundFill_->BorderColor() != clNone) {
        const int inset = (backGroundFill_->BorderWidth() + 1) / 2;
        inside = TRect(inside.Left + inset, inside.Top + inset, inside.Right - inset,
                       inside.Bottom - inset);
    }
    return inside;
}

TGPRectF TGDIPProgress::GetInsideRectF(const TRect& r) const {
    const TRect i = GetInsideRect(r);
    return MakeGPRectF(REAL(i.Left), REAL(i.Top), REAL(i.Right - i.Left), REAL(i.Bottom - i.Top));
}

// Scales pos to a length along the bar, after taking the progress border off the span so that half
// of it fits at each end. With an inside size of 100 x 20, no progress border, min 0, max 200 and
// pos 50, a horizontal bar is 50 / 200 * 100 = 25 long. A vertical one is 5 long and starts at 15,
// because it is measured up from the bottom.
TGPRectF TGDIPProgress::CalculateProgressRectangle(const TRect& r, double min, double max,
                                                   double pos,
                                                   TGDIPProgressDirection Direction) const {
    const TRect i = GetInsideRect(r);
    const double b = HasBorder(*progressFill_) ? progressFill_->BorderWidth() : 0;
    const bool horizontal = Direction == pbdHorizontal;
    const double span = (horizontal ? i.Right - i.Left : i.Bottom - i.Top) - b;
    const double range = max - min;
    // A pos above max is capped at the full span. An empty or reversed range gives length 0
    // instead of a division by zero.
    const double length = range > 0 ? std::min(span, (pos - min) / range * span) : 0;
    if (horizontal)
        return MakeGPRectF(REAL(i.Left + b / 2), REAL(i.Top + b / 2), REAL(length),
                           REAL(i.Bottom - i.Top - b));
    return MakeGPRectF(REAL(i.Left + b / 2), REAL(i.Bottom - b / 2 - length),
                       REAL(i.Right - i.Left - b), REAL(length));
}

// Darkens both ends along the bar's direction: the first band fades from alpha 30 at the outer
// edge to 0, the second mirrors it. Draw calls this for the progress part and again for the whole
// inside area.
void TGDIPProgress::DrawShadows(TGPGraphics* g, const TGPRectF& R,
                                TGDIPProgressDirection Direction) const {
    if (!shadows_)
        return;
    if (Direction == pbdHorizontal) {
        GradientBand(g, MakeGPRectF(R.X, R.Y, 10, R.Height), clBlack, 30, 0,
                     LinearGradientModeHorizontal);
        GradientBand(g, MakeGPRectF(R.X + R.Width - 10, R.Y, 10, R.Height), clBlack, 0, 30,
                     LinearGradientModeHorizontal);
    } else {
        GradientBand(g, MakeGPRectF(R.X, R.Y, R.Width, 10), clBlack, 30, 0,
                     LinearGradientModeVertical);
        GradientBand(g, MakeGPRectF(R.X, R.Y + R.Height - 10, R.Width, 10), clBlack, 0, 30,
                     LinearGradientModeVertical);
    }
}

// Lays two white bands across the bar's thickness. In a horizontal bar 20 high, the upper one
// covers 20 / 2.5 = 8 pixels and fades out downwards; the lower one starts at 16, covers 4 and
// grows to full white at the edge. A vertical bar gets the same from left to right.
void TGDIPProgress::DrawOverlays(TGPGraphics* g, const TGPRectF& I,
                                 TGDIPProgressDirection Direction) const {
    const REAL w = I.Width;
    const REAL h = I.Height;
    if (Direction == pbdHorizontal) {
        GradientBand(g, MakeGPRectF(I.X, I.Y, w, h / 2.5f), clWhite, 180, 0,
                     LinearGradientModeVertical);
        GradientBand(g, MakeGPRectF(I.X, I.Y + h - h / 5, w, h / 5), clWhite, 0, 255,
                     LinearGradientModeVertical);
    } else {
        GradientBand(g, MakeGPRectF(I.X, I.Y, w / 2.5f, h), clWhite, 180, 0,
                     LinearGradientModeHorizontal);
        GradientBand(g, MakeGPRectF(I.X + w - w / 5, I.Y, w / 5, h), clWhite, 0, 255,
                     LinearGradientModeHorizontal);
    }
}

String TGDIPProgress::ValueText(double min, double max, double pos) {
    // std::clamp is undefined when its lower bound exceeds the upper one, so the bounds are sorted
    // first in case min is above max.
    pos = std::clamp(pos, std::min(min, max), std::max(min, max));
    double value = pos;
    // For min 50, max 150 and pos 75 the percentage is 25 / 100 * 100 = 25. When max is not above
    // min there is no share to work out, and max itself is shown.
    if (valueType_ == vtPercentage)
        value = max > min ? (pos - min) / (max - min) * 100 : max;
    String text = Format(valueFormat_, {value});
    // The handler gets the finished text by reference, so what it leaves there is what is measured
    // and drawn.
    if (OnDrawValue)
        OnDrawValue(this, valueFormat_, text);
    return text;
}

void TGDIPProgress::DrawValue(TGPGraphics* g, const TRect& r, double min, double max, double pos,
                              TGDIPProgressDirection Direction) {
    const String text = ValueText(min, max, pos);
    const TGPRectF I = GetInsideRectF(r);
    const TGPRectF P = CalculateProgressRectangle(r, min, max, pos, Direction);
    TGPRectF size{};
    {
        // The text is measured with font_ because the choice between the two fonts, further down,
        // itself depends on the measured size.
        const std::unique_ptr<TGPFont> measureFont = g->MakeFont(font_.get());
        g->MeasureString(text, -1, measureFont.get(), I, size);
    }
    const REAL sw = size.Width;
    const REAL sh = size.Height;
    REAL x = 0;
    REAL y = 0;
    bool overProgress = false;
    if (Direction == pbdHorizontal) {
        y = r.Top + (I.Height - sh) / 2;
        switch (valuePosition_) {
            case vpProgressCenter:
                // The text is centred in the progress part only while it fits there; otherwise it
                // stays at the inside left edge. With I.X 1 and a text 30 wide, a part of 40 gives
                // x = 6 and a part of 20 gives x = 1.
                x = P.Width >= sw ? I.X + (P.Width - sw) / 2 : I.X;
                break;
            case vpProgressRight:
                x = P.Width >= sw ? I.X + P.Width - sw : I.X;
                break;
            case vpCenter:
                x = r.Left + (I.Width - sw) / 2;
                break;
            case vpLeft:
                x = I.X;
                break;
            case vpRight:
                x = r.Left + I.Width - sw;
                break;
            case vpCustom:
                // The custom offsets count from the corner of r, not from the inside rectangle,
                // and replace the y computed above as well.
                x = REAL(r.Left + valuePositionLeft_);
                y = REAL(r.Top + valuePositionTop_);
                break;
        }
        // The progress font takes over once the fill has passed the middle of the text: with x 40
        // and a width of 30 the middle is 55, so a fill ending at 60 selects it and one ending at
        // 50 does not.
        overProgress = P.X + P.Width > x + sw / 2;
    } else {
        x = r.Left + (I.Width - sw) / 2;
        switch (valuePosition_) {
            case vpProgressCenter:
                y = sh <= P.Height ? I.Y + (P.Height - sh) / 2 : I.Y;
                break;
            case vpProgressRight:
                y = sh <= P.Height ? I.Y + P.Height - sh : I.Y;
                break;
            case vpCenter:
                y = r.Top + (I.Height - sh) / 2;
                break;
            case vpLeft:
                y = I.Y;
                break;
            case vpRight:
                y = r.Top + I.Height - sh;
                break;
            case vpCustom:
                y = REAL(r.Top + valuePositionTop_);
                x = REAL(r.Left + valuePositionLeft_);
                break;
        }
        overProgress = P.Y + P.Height > y + sh / 2;
    }
    const TFont* chosen = overProgress ? progressFont_.get() : font_.get();
    const std::unique_ptr<TGPFont> font = g->MakeFont(chosen);
    const TGPSolidBrush brush(AlphaColorToARGB(255, chosen->Color()));
    g->DrawString(text, -1, font.get(), MakeGPPointF(x, y), &brush);
}

// The order of painting matters: background, progress part, its shadows, the shadows of the whole
// bar, the text, and last the overlays, whose gloss therefore also lies over the text. A
// transparent bar skips the background, the whole-bar shadows and the overlays, but still shows
// its progress part and text.
void TGDIPProgress::Draw(TGPGraphics* g, const TRect& r, double min, double max, double position,
                         TGDIPProgressDirection Direction) {
    const int width = r.Right - r.Left;
    const int height = r.Bottom - r.Top;
    // For r (0, 0, 100, 20) a bordered background is 99 x 19, which leaves room for the right and
    // bottom lines. Without a border it starts at (-1, -1) and is 101 x 21, reaching one pixel
    // past r at the left and top.
    const TGPRectF background =
        HasBorder(*backGroundFill_)
            ? MakeGPRectF(REAL(r.Left), REAL(r.Top), REAL(width - 1), REAL(height - 1))
            : MakeGPRectF(REAL(r.Left - 1), REAL(r.Top - 1), REAL(width + 1), REAL(height + 1));
    if (!transparent_)
        backGroundFill_->Fill(g, background);
    if (position > min) {
        const TGPRectF progress = CalculateProgressRectangle(r, min, max, position, Direction);
        progressFill_->Fill(g, progress);
        // The length can still be 0 here, for instance when max is below min and the position lies
        // above both; shadows would then darken a part that is not there.
        if ((Direction == pbdHorizontal ? progress.Width : progress.Height) > 0)
            DrawShadows(g, progress, Direction);
    }
    if (!transparent_)
        DrawShadows(g, GetInsideRectF(r), Direction);
    if (valueVisible_)
        DrawValue(g, r, min, max, position, Direction);
    if (!transparent_ && overlays_)
        DrawOverlays(g, GetInsideRectF(r), Direction);
}
