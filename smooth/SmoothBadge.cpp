/*
 * Measures a caption pill, places it at a right edge and draws it there. Draw and both Bounds
 * overloads share one calculation, so the painted and the hit-tested rectangles follow the same
 * rule. Changes of the appearance pass through Changed to the owner and then to OnChange.
 */
#include "smooth/SmoothBadge.h"

#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"

TSmoothBadge::TSmoothBadge(std::function<void()> OwnerChanged, String Caption)
    : ownerChanged_(std::move(OwnerChanged)),
      caption_(std::move(Caption)),
      appearance_(std::make_unique<TGDIPStatus>()) {
    appearance_->OnChange = [this](TObject*) { Changed(); };
}

TSmoothBadge::~TSmoothBadge() = default;

void TSmoothBadge::Assign(TPersistent* Source) {
    const auto* other = dynamic_cast<TSmoothBadge*>(Source);
    if (other == nullptr)
        return;
    // The handler is set aside because the appearance could otherwise report a change while the
    // offsets and the caption still hold their old values.
    auto onChange = std::exchange(appearance_->OnChange, nullptr);
    appearance_->Assign(other->appearance_.get());
    appearance_->OnChange = std::move(onChange);
    offsetTop_ = other->offsetTop_;
    offsetLeft_ = other->offsetLeft_;
    visible_ = other->visible_;
    caption_ = other->caption_;
}

void TSmoothBadge::SetAppearance(TGDIPStatus* v) {
    if (v != appearance_.get())
        appearance_->Assign(v);
}

void TSmoothBadge::Changed() {
    if (ownerChanged_)
        ownerChanged_();
    if (OnChange)
        OnChange(this);
}

bool TSmoothBadge::Shows() const {
    return visible_ && (!caption_.isEmpty() || !appearance_->Fill()->Picture()->Empty());
}

TRect TSmoothBadge::Bounds(TGPGraphics* g, int Right, int Top) const {
    appearance_->CalculateSize(g, caption_);
    const int w = appearance_->GetWidth();
    const int h = appearance_->GetHeight();
    // With Right = 100, a width of 20 and an offset of 3, x is 100 - 20 + 6 = 86.
    const int x = Right - w + 2 * offsetLeft_;
    const int y = Top + offsetTop_;
    return TRect(x, y, x + w, y + h);
}

TRect TSmoothBadge::Bounds(int Right, int Top) const {
    // A one pixel bitmap is enough to measure text on.
    const TGPBitmap surface(1, 1);
    TGPGraphics g(&surface);
    return Bounds(&g, Right, Top);
}

void TSmoothBadge::Draw(TGPGraphics* g, int Right, int Top) const {
    const TRect r = Bounds(g, Right, Top);
    appearance_->Draw(g, r.Left, r.Top, r.Width(), r.Height(), true, caption_);
}
