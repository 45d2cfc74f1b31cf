/*
 * Shows a two-position switch whose knob covers one half and whose caption stands in the other.
 * TAbSwitch handles the outer bevel, orientation and mouse, and paints through a bitmap that
 * DrawSwitch fills; TAbToggleSwitch supplies that drawing. KnobFirst places the knob in the top or
 * left half, and painting and mouse handling must both follow it.
 */
#include "instruments/AbSwitch.h"

#include "instruments/_GClassBases.h"

#include "instruments/AbBtnBevel.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>

TAbSwitch::TAbSwitch(TComponent* AOwner)
    : TAbBinGControl(AOwner), bevelOuter_(std::make_unique<TAbSBevel>()) {
    bevelOuter_->SetWidth(1);
    bevelOuter_->SetSpacing(1);
    bevelOuter_->SetStyle(bsLowered);
    bevelOuter_->SetColor(clBtnShadow);
    bevelOuter_->SetBevelLine(blInner);
    // Connected after the settings above, so they do not call ParamChange during construction.
    bevelOuter_->OnChange = [this](TObject* Sender) { ParamChange(Sender); };
    SetMode(mSwitch);
}

TAbSwitch::~TAbSwitch() {
    bevelOuter_->OnChange = nullptr;
}

void TAbSwitch::SetOrientation(TBtnOrientation Value) {
    if (Value == orientation_) {
        return;
    }
    orientation_ = Value;
    // Turning keeps the size and swaps the sides where needed: 25 x 57 becomes 57 x 25 when laid
    // horizontally.
    const int shorter = std::min(Width(), Height());
    const int longer = std::max(Width(), Height());
    if (Value == boVertical) {
        SetBounds(Left(), Top(), shorter, longer);
    } else {
        SetBounds(Left(), Top(), longer, shorter);
    }
    ParamChange(this);
}

void TAbSwitch::SetBtnBevelWidth(int Value) {
    if (Value >= 0) {
        StoreAndRedraw(btnBevelWidth_, Value);
    }
}

TRect TAbSwitch::SwitchRect() const {
    TRect r = ClientRect();
    ShrinkRect(r, bevelOuter_->TotalWidth());
    return bevelOuter_->Offset()->SetOffset(r);
}

void TAbSwitch::Paint() {
    TCanvas* const canvas = Canvas();
    canvas->SetFont(Font());
    TRect r = ClientRect();
    bevelOuter_->PaintFilledBevel(canvas, r);
    // A small control may have no room left inside the bevel, and then there is nothing to build a
    // bitmap for.
    if (r.IsEmpty()) {
        return;
    }
    TBitmap bitmap(r.Width(), r.Height());
    bitmap.Canvas()->SetFont(Font());
    DrawSwitch(bitmap.Canvas(), TRect(0, 0, r.Width(), r.Height()), orientation_ == boVertical,
               KnobFirst());
    canvas->Draw(r.Left, r.Top, &bitmap);
}

void TAbSwitch::StatusChanged() {
    if (Visible() || HasState(csDesigning)) {
        // Only the area inside the outer bevel changes with the status, so the bevel is not
        // invalidated.
        InvalidatePart(this, SwitchRect());
    }
}

void TAbSwitch::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        const bool knobFirst = KnobFirst();
        // A left press counts only on the half without the knob; other buttons go straight to the
        // base class. At a height of 57 the middle is 28: with the knob on top Y must be 29 or
        // more, otherwise 27 or less.
        const bool freeHalf = orientation_ == boVertical
                                  ? (knobFirst ? Y > Height() / 2 : Y < Height() / 2)
                                  : (knobFirst ? X > Width() / 2 : X < Width() / 2);
        if (!freeHalf) {
            return;
        }
    }
    TAbBinGControl::MouseDown(Button, Shift, X, Y);
}

TAbToggleSwitch::TAbToggleSwitch(TComponent* AOwner) : TAbSwitch(AOwner) {
    SetBounds(Left(), Top(), 25, 57);
}

void TAbToggleSwitch::DrawSwitch(TCanvas* Canvas, const TRect& R, bool Vertical, bool KnobFirst) {
    const TColor track = Checked() ? colorOn_ : colorOff_;
    const String& text = Checked() ? textOn_ : textOff_;
    Canvas->Pen()->SetWidth(1);
    Canvas->Pen()->SetColor(track);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(track);
    Canvas->FillRect(R);

    const int w = R.Width();
    const int h = R.Height();
    // Starts as the whole area and gives up one half. At a height of 51 a top knob takes rows 0 to
    // 24, a bottom one rows 25 to 50.
    TRect knob = R;
    if (Vertical) {
        (KnobFirst ? knob.Bottom : knob.Top) = R.Top + h / 2;
    } else {
        (KnobFirst ? knob.Right : knob.Left) = R.Left + w / 2;
    }
    Canvas->Brush()->SetColor(BtnColorFace());
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Rectangle(knob);
    ShrinkRect(knob, 1);
    // The bevel rings shrink a copy, since the grip lines below are placed from the knob itself.
    TRect ring = knob;
    for (int k = 0; k < BtnBevelWidth(); ++k) {
        PaintFrame3D(Canvas, ring, BtnColorHighlight(), BtnColorShadow());
        ShrinkRect(ring, 1);
    }

    const auto line = [Canvas](int x1, int y1, int x2, int y2, TColor color) {
        Canvas->Pen()->SetColor(color);
        Canvas->MoveTo(x1, y1);
        Canvas->LineTo(x2, y2);
    };
    if (Vertical) {
        // Grip lines come in pairs every 4 pixels, clear of the edges: a knob from 1 to 24 gets
        // pairs at 3, 7, 11, 15 and 19.
        for (int y = knob.Top + 2; y < knob.Bottom - 2; y += 4) {
            line(knob.Left + 1, y, knob.Right - 2, y, BtnColorHighlight());
            line(knob.Left + 1, y + 1, knob.Right - 2, y + 1, BtnColorShadow());
        }
    } else {
        for (int x = knob.Left + 2; x < knob.Right - 2; x += 4) {
            line(x, knob.Top + 2, x, knob.Bottom - 2, BtnColorShadow());
            line(x + 1, knob.Top + 2, x + 1, knob.Bottom - 2, BtnColorHighlight());
        }
    }

    const TPoint mid = RectCenter(R);
    TPoint at = mid;
    if (Vertical) {
        // The middle of the free half: at a height of 51 the caption sits at 39 under a top knob,
        // else at 12.
        at.Y = KnobFirst ? R.Bottom - h / 4 : R.Top + h / 4;
    } else {
        at.X = KnobFirst ? R.Right - w / 4 : R.Left + w / 4;
    }
    // A clear brush lets the track colour show behind the letters.
    Canvas->Brush()->SetStyle(bsClear);
    MultiLineTextOut(Canvas, at.X, at.Y, 4, text, 0);
}
