/*
 * Keeps a lowered inner and a raised outer bevel, and either paints them into a rectangle or works
 * out the space they leave. Paint and Inset read the same option bits, so a control has to pass
 * both the same options for its content to fit the painted frame.
 */
#include "instruments/AbFrame.h"

TAbFramePair::TAbFramePair()
    : inner_(std::make_unique<TAbSBevel>()), outer_(std::make_unique<TAbSBevel>()) {
    inner_->SetStyle(bsLowered);
    inner_->SetBevelLine(blInner);
    outer_->SetStyle(bsRaised);
    outer_->SetBevelLine(blOuter);
}

void TAbFramePair::Bind(const TNotifyEvent& Handler) {
    inner_->OnChange = Handler;
    outer_->OnChange = Handler;
}

void TAbFramePair::Paint(TCanvas* Canvas, TRect& R, unsigned Options, bool Filled) const {
    for (const TAbSBevel* bevel : {outer_.get(), inner_.get()}) {
        const unsigned option = bevel == outer_.get() ? opBevelOuter : opBevelInner;
        if ((Options & option) == 0) {
            continue;
        }
        if (Filled) {
            bevel->PaintFilledBevel(Canvas, R);
        } else {
            bevel->PaintBevel(Canvas, R);
        }
    }
}

// Applies the offsets one after the other but gathers the widths: total widths of 4 and 3 end in a
// single shrink by 7.
TRect TAbFramePair::Inset(const TRect& R, unsigned Options) const {
    TRect result = R;
    int total = 0;
    if (Options & opBevelOuter) {
        result = outer_->Offset()->SetOffset(result);
        total += outer_->TotalWidth();
    }
    if (Options & opBevelInner) {
        result = inner_->Offset()->SetOffset(result);
        total += inner_->TotalWidth();
    }
    ShrinkRect(result, total);
    return result;
}
