// TGDIPStatus: a pill-shaped badge with a caption and an optional gloss.
#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/GDIPProgress.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// The caption's size in a 10000 x 10000 layout at (0, 0).
TGPRectF MeasureCaption(TGPGraphics* g, const String& caption, const TFont* font) {
    const std::unique_ptr<TGPFont> gpFont = g->MakeFont(font);
    TGPRectF size{};
    // The layout is far larger than a usual caption, so the text is not wrapped and its natural
    // width comes back.
    g->MeasureString(caption, -1, gpFont.get(), MakeGPRectF(0, 0, 10000, 10000), size);
    return size;
}

// The measured extent plus the 2-pixel margins; a size that is not a number gives 4.
int PaddedExtent(REAL extent) {
    // An extent of 21.3 gives 25. The test comes first because converting a value that is not a
    // number to int is undefined.
    return std::isnan(extent) ? 4 : int(Round(double(extent) + 4));
}

}  // namespace

TGDIPStatus::TGDIPStatus() {
    const auto changed = [this] { Changed(); };
    fill_ = MakeOwnedPart<TGDIPFill>(changed);
    font_ = MakeOwnedPart<TFont>(changed);
}

void TGDIPStatus::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TGDIPStatus*>(Source);
    if (source == nullptr || source == this)
        return;
    // The measured width and height are not taken over; they keep describing the old content until
    // CalculateSize runs again.
    fill_->Assign(source->fill_.get());
    font_->Assign(source->font_.get());
    glow_ = source->glow_;
    spacing_ = source->spacing_;
    Changed();
}

void TGDIPStatus::SetSpacing(int v) {
    if (spacing_ == v)
        return;
    spacing_ = v;
    Changed();
}

void TGDIPStatus::SetGlow(bool v) {
    if (glow_ == v)
        return;
    glow_ = v;
    Changed();
}

void TGDIPStatus::CalculateSize(TGPGraphics* g, const String& Caption) {
    if (!Caption.isEmpty()) {
        const TGPRectF size = MeasureCaption(g, Caption, font_.get());
        height_ = PaddedExtent(size.Height);
        // The width is never below the height, so a short caption gives a round badge rather than
        // an upright one. A caption of 6 x 14 with spacing 2 gives height 18 and width max(18, 10)
        // + 4 = 22.
        width_ = std::max(height_, PaddedExtent(size.Width)) + 2 * spacing_;
    }
    TAdvGDIPPicture* picture = fill_->Picture();
    if (picture->Empty())
        return;
    // The sizes are refreshed before Width and Height are read. The picture can only enlarge the
    // badge: the larger value wins, the two are not added up.
    picture->GetImageSizes();
    const bool custom = fill_->PictureSize() == psCustom;
    width_ = std::max(width_, custom ? fill_->PictureWidth() : picture->Width());
    height_ = std::max(height_, custom ? fill_->PictureHeight() : picture->Height());
}

void TGDIPStatus::Draw(TGPGraphics* g, int x, int y, int Width, int Height, bool AutoSize,
                       const String& Caption) {
    // The passed Width and Height are then ignored in favour of the last CalculateSize result.
    if (AutoSize) {
        Width = width_;
        Height = height_;
    }
    const TGPRectF size = MeasureCaption(g, Caption, font_.get());
    fill_->BeginUpdate();
    // Half the border is taken off per side. A 40 x 20 badge with a border of 2 is filled as 38 x
    // 18, and half that height gives a rounding of 9.
    const double b = fill_->BorderColor() != clNone ? fill_->BorderWidth() / 2.0 : 0;
    const TGPRectF badge = MakeGPRectF(REAL(x), REAL(y), REAL(Width - 2 * b), REAL(Height - 2 * b));
    fill_->SetRounding(int(Round(badge.Height / 2.0)));
    fill_->Fill(g, badge);
    fill_->EndUpdate();

    const std::unique_ptr<TGPFont> font = g->MakeFont(font_.get());
    const TGPSolidBrush brush(AlphaColorToARGB(255, font_->Color()));
    // The spacing cancels out, which leaves the caption centred: for Width 40, spacing 4 and a
    // text 20 wide, the offset is 4 + (40 - 8 - 20) / 2 = 10.
    g->DrawString(Caption, -1, font.get(),
                  MakeGPPointF(x + spacing_ + (Width - 2 * spacing_ - size.Width) / 2,
                               y + (Height - size.Height) / 2),
                  &brush);

    // Painted after the caption, so the gloss lies over it. It covers the upper half, fades from
    // opacity 170 to 30 and borrows the badge's rounding so that its corners follow the same
    // curve. The fill is local and has no handler, so setting it up notifies nobody.
    if (glow_) {
        TGDIPFill gloss;
        gloss.SetColor(clWhite);
        gloss.SetColorTo(clWhite);
        gloss.SetGradientType(gtVertical);
        gloss.SetOpacity(170);
        gloss.SetOpacityTo(30);
        gloss.SetRoundingType(rtTop);
        gloss.SetRounding(fill_->Rounding());
        gloss.Fill(g, MakeGPRectF(badge.X, badge.Y, badge.Width, badge.Height / 2));
    }
}
