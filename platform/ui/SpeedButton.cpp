/*
 * Runs and paints a button that lives on its parent's surface. down_ is the lasting position,
 * while state_ is the look, which follows the mouse during a press and settles back to match
 * down_. Changes to the group, to AllowAllUp or to a button going down are broadcast through the
 * parent, and the other buttons of the group adjust themselves in ButtonPressed. Painting reads
 * State() rather than state_, so that being disabled overrides the look without losing it.
 */
#include "platform/ui/SpeedButton.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/WinControl.h"

#include <algorithm>

namespace {

constexpr int kSpacing = 4;

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), glyph_(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 23, 22);
    SetControlStyle(csCaptureMouse | csDoubleClicks);
    // Glyph() hands the bitmap out, so changes made to it directly must also repaint the button.
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

// Defined here because the header only forward-declares TBitmap, and unique_ptr needs the complete
// type to delete it.
TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetGlyph(TBitmap* Value) {
    glyph_->Assign(Value);
}

void TSpeedButton::SetNumGlyphs(int Value) {
    // At least 1, since PaintContent divides the strip's width by it.
    numGlyphs_ = std::clamp(Value, 1, 4);
    Invalidate();
}

void TSpeedButton::SetFlat(bool Value) {
    flat_ = Value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
    transparent_ = Value;
    Invalidate();
}

void TSpeedButton::SetGroupIndex(int Value) {
    groupIndex_ = Value;
    // A button that joins a group while down releases the one that was down there; one that is up
    // only passes on its AllowAllUp.
    UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool Value) {
    allowAllUp_ = Value;
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool Value) {
    if (groupIndex_ == 0) {
        Value = false;
    }
    // Without AllowAllUp a down button cannot be raised here. ButtonPressed raises it by writing
    // down_ directly, past this test.
    if (Value == down_ || (down_ && !allowAllUp_)) {
        return;
    }
    down_ = Value;
    state_ = Value ? bsExclusive : bsUp;
    Invalidate();
    if (Value) {
        // Only going down concerns the others; going up leaves the group as it is.
        UpdateExclusive();
    }
}

void TSpeedButton::UpdateExclusive() const {
    if (groupIndex_ == 0 || Parent() == nullptr) {
        return;
    }
    // The sender goes as a TControl: other kinds of buttons share the message.
    const TControl* const sender = this;
    TMessage message{CM_BUTTONPRESSED, WPARAM(groupIndex_), LPARAM(sender), 0};
    Parent()->Broadcast(message);
}

void TSpeedButton::ButtonPressed(const TSpeedButton* Sender) {
    // Without the second test a broadcast that comes back to its sender would release the button
    // just pressed.
    if (Sender == nullptr || Sender == this) {
        return;
    }
    if (Sender->down_ && down_) {
        down_ = false;
        state_ = bsUp;
        Invalidate();
    }
    // Set directly and not through SetAllowAllUp, which would broadcast again from each receiver.
    allowAllUp_ = Sender->allowAllUp_;
}

void TSpeedButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_BUTTONPRESSED:
            if (int(Message.WParam) == groupIndex_ && groupIndex_ != 0) {
                // LParam must be read back as the TControl pointer it was made from before the
                // dynamic_cast. Another kind of button gives null, which ButtonPressed ignores.
                ButtonPressed(dynamic_cast<const TSpeedButton*>(
                    reinterpret_cast<const TControl*>(Message.LParam)));
            }
            return;  // Result stays 0: every button of the group hears it
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            // Tracked for buttons that are not flat too, so the value is right if Flat is set
            // later; only the flat look depends on it.
            mouseInControl_ = Message.Msg == CM_MOUSEENTER;
            if (flat_) {
                Invalidate();
            }
            break;
        case CM_ENABLEDCHANGED:
            // Drops a press in progress: with dragging_ cleared, the coming MouseUp neither
            // toggles nor clicks.
            state_ = down_ ? bsExclusive : bsUp;
            dragging_ = false;
            Invalidate();
            break;
        default:
            break;
    }
    TGraphicControl::WndProc(Message);
}

// ---- mouse ----

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && Enabled()) {
        // A button already down keeps its look, but dragging_ still starts so that the release can
        // raise it or click.
        if (!down_) {
            state_ = bsDown;
            Invalidate();
        }
        dragging_ = true;
    }
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!dragging_) {
        return;
    }
    // A button that is down already stays shown down while pressed.
    const bool inside = ClientRect().Contains(TPoint(X, Y));
    // Dragging a raised button's press off it shows bsUp, and coming back shows bsDown again;
    // down_ does not change until the release.
    const TButtonState shown = down_ ? bsExclusive : (inside ? bsDown : bsUp);
    if (shown != state_) {
        state_ = shown;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!dragging_ || Button != mbLeft) {
        return;
    }
    dragging_ = false;
    // A release outside the button cancels the press: no toggle and no click.
    const bool doClick = ClientRect().Contains(TPoint(X, Y));
    if (groupIndex_ == 0) {
        state_ = bsUp;
    } else if (doClick) {
        SetDown(!down_);
        // Read back from down_, because SetDown may have refused to raise the button.
        state_ = down_ ? bsExclusive : bsUp;
    } else {
        state_ = down_ ? bsExclusive : bsUp;
    }
    Invalidate();
    if (doClick) {
        // Last, so the handler finds Down and the look already settled.
        Click();
    }
}

// ---- painting ----

TButtonState TSpeedButton::State() const {
    return Enabled() ? state_ : bsDisabled;
}

int TSpeedButton::GlyphIndex() const {
    const TButtonState state = State();
    const int wanted = state == bsDisabled ? 1 : state == bsDown ? 2 : state == bsExclusive ? 3 : 0;
    // A strip too short for the state falls back to the first image: with 2 images a disabled
    // button shows image 1, but a pressed one wants 2 and gets 0.
    return wanted < numGlyphs_ ? wanted : 0;
}

void TSpeedButton::PaintFrame(const TRect& Rect) const {
    TCanvas* const canvas = Canvas();
    const bool pressed = State() == bsDown || State() == bsExclusive;
    // A flat button has a frame only while pressed, or while enabled with the mouse over it.
    if (flat_ && !pressed && !(mouseInControl_ && Enabled())) {
        return;
    }
    const TColor topLeft = pressed ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = pressed ? clBtnHighlight : clBtnShadow;
    // One path around the edge: up the left side and along the top, then, in the second colour,
    // down the right side and back along the bottom. The second part starts where the first ended,
    // so the order matters.
    canvas->Pen()->SetColor(topLeft);
    canvas->MoveTo(Rect.Left, Rect.Bottom - 1);
    canvas->LineTo(Rect.Left, Rect.Top);
    canvas->LineTo(Rect.Right - 1, Rect.Top);
    canvas->Pen()->SetColor(bottomRight);
    canvas->LineTo(Rect.Right - 1, Rect.Bottom - 1);
    canvas->LineTo(Rect.Left - 1, Rect.Bottom - 1);
}

void TSpeedButton::PaintContent(const TRect& Rect) const {
    TCanvas* const canvas = Canvas();
    const String caption = Caption();
    const bool hasGlyph = !glyph_->Empty();
    const int glyphWidth = hasGlyph ? glyph_->Width() / numGlyphs_ : 0;
    const int glyphHeight = hasGlyph ? glyph_->Height() : 0;
    canvas->SetFont(Font());
    const int textWidth = caption.isEmpty() ? 0 : canvas->TextWidth(caption);
    const int gap = hasGlyph && textWidth > 0 ? kSpacing : 0;
    // The glyph left of the caption, the pair centred; a pressed face moves one pixel.
    const int shift = State() == bsDown || State() == bsExclusive ? 1 : 0;
    // On a button 23 wide, a glyph of 16 without caption starts at (23 - 16) / 2 = 3, or at 4 when
    // pressed.
    int x = Rect.Left + (Rect.Width() - glyphWidth - gap - textWidth) / 2 + shift;
    if (hasGlyph && glyphWidth > 0) {
        TBitmap part(glyphWidth, glyphHeight);
        part.SetImage(
            glyph_->ToImage().copy(GlyphIndex() * glyphWidth, 0, glyphWidth, glyphHeight));
        // Taken from the whole strip, as the corner pixel of the cut-out image may have another
        // colour.
        part.SetTransparentColor(glyph_->TransparentColor());
        part.SetTransparent(true);
        canvas->Draw(x, Rect.Top + (Rect.Height() - glyphHeight) / 2 + shift, &part);
        x += glyphWidth + gap;
    }
    if (textWidth > 0) {
        canvas->Brush()->SetStyle(bsClear);
        if (!Enabled()) {
            canvas->Font()->SetColor(clGrayText);
        }
        TRect textRect(x, Rect.Top + shift, x + textWidth, Rect.Bottom + shift);
        DrawText(canvas->Handle(), caption, -1, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

void TSpeedButton::Paint() {
    TCanvas* const canvas = Canvas();
    const TRect rect = ClientRect();
    const bool pressed = State() == bsDown || State() == bsExclusive;
    // A transparent button is filled too while pressed or held down.
    if (!transparent_ || pressed) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clBtnFace);
        canvas->FillRect(rect);
    }
    PaintFrame(rect);
    PaintContent(rect);
}
