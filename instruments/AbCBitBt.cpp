/*
 * Paints a push button off screen and copies it to the control in one step. Paint takes the pixels
 * already on the canvas, adds the gradient face, then lets DrawButton add frame or solid face and
 * DrawContent add caption and glyph. What is shown is worked out afresh from the checked,
 * blinking, enabled and mouse state at each draw, so a state change only has to store its value
 * and invalidate. The setters, mouse messages, Flash and the bevel and gradient callbacks all lead
 * to that repaint.
 */
#include "instruments/AbCBitBt.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/MouseInput.h"

#include <algorithm>

TAbColBitBtn::TAbColBitBtn(TComponent* AOwner)
    : TAbBinGControl(AOwner),
      buttonBevel_(std::make_unique<TAbBtnBevel>()),
      glyph_(std::make_unique<TBitmap>()),
      gradBtnFace_(std::make_unique<TAbGradSettings>()),
      bmpBackground_(std::make_unique<TBitmap>()) {
    buttonBevel_->SetWidth(4);
    gradBtnFace_->SetColorFrom(TColor(RGB(240, 240, 240)));
    gradBtnFace_->SetColorTo(TColor(RGB(105, 105, 105)));
    gradBtnFace_->SetStyle(gsHorizontal1);
    gradBtnFace_->SetVisible(true);
    // Bound after the initial bevel and gradient values are set, so that setting them does not
    // call back into a button still under construction.
    const TNotifyEvent paramChange = [this](TObject* Sender) { ParamChange(Sender); };
    buttonBevel_->OnChange = paramChange;
    gradBtnFace_->OnChange = paramChange;
    SetBounds(Left(), Top(), 65, 33);
    Font()->SetStyle({fsBold});
    SetMode(mButton);
}

TAbColBitBtn::~TAbColBitBtn() {
    // Both callbacks capture this, so they are cleared before the members are destroyed.
    buttonBevel_->OnChange = nullptr;
    gradBtnFace_->OnChange = nullptr;
}

void TAbColBitBtn::SetCheckedOptions(TCheckedOptions Value) {
    checkedOptions_ = Value;
    StatusChanged();
}

void TAbColBitBtn::SetGlyph(TBitmap* Value) {
    glyph_->Assign(Value);
    // The corner pixel is read only from a bitmap that has one; with height 0 the row would be -1.
    // numGlyph_ is written directly because the call at the end repaints anyway.
    if (glyph_->Empty()) {
        numGlyph_ = 1;
    } else {
        glyph_->SetTransparentColor(glyph_->Canvas()->Pixels(0, glyph_->Height() - 1));
    }
    StatusChanged();
}

void TAbColBitBtn::SetNumGlyph(int Value) {
    if (Value > 0) {
        StoreAndRedraw(numGlyph_, Value);
    }
}

void TAbColBitBtn::SetTransparent(bool Value) {
    if (Value != transparent_) {
        transparent_ = Value;
        Invalidate();
    }
}

void TAbColBitBtn::SetEnabled(bool Value) {
    // The comparison has to come before the base call, which changes the value it looks at.
    if (Value != Enabled()) {
        TAbBinGControl::SetEnabled(Value);
        StatusChanged();
    }
}

void TAbColBitBtn::WndProc(TMessage& Message) {
    TAbBinGControl::WndProc(Message);
    switch (Message.Msg) {
        case CM_VISIBLECHANGED:
            if (!HasState(csDesigning)) {
                Invalidate();
            }
            break;
        case CM_MOUSEENTER:
            // Entering does not count while a control holds the mouse capture, for instance during
            // a drag begun elsewhere. Only flat buttons track the mouse here, as only their frame
            // depends on it.
            if (flat_ && !mouseInControl_ && Enabled() && MouseInput::CaptureControl() == nullptr) {
                mouseInControl_ = true;
                StatusChanged();
            }
            break;
        case CM_MOUSELEAVE:
            if (flat_ && mouseInControl_ && Enabled()) {
                mouseInControl_ = false;
                StatusChanged();
            }
            break;
        default:
            break;
    }
}

void TAbColBitBtn::Flash(bool Status) {
    flashStatus_ = Status;
    StatusChanged();
}

// The button draws over the parent's pixels, which the parent paints again first: so a state
// change repaints the whole button.
void TAbColBitBtn::StatusChanged() {
    if (Visible() || HasState(csDesigning)) {
        Invalidate();
    }
}

TAbColBitBtn::TDrawState TAbColBitBtn::DrawState() const {
    // For a part that may blink, the blink phase replaces the checked state while the button is
    // checked and flashing; other parts keep following their checked option. With foGlyph and
    // coText as the only options set, a flashing checked button blinks its glyph, shows the "on"
    // text steadily and keeps both "off" colours.
    const bool blinking = Checked() && Flashing();
    const auto state = [&](TFlashOption flash, TCheckedOption checked) {
        return blinking && (flashOptions_ & flash) != 0
                   ? flashStatus_
                   : (checkedOptions_ & checked) != 0 && Checked();
    };
    return {state(foGlyph, coGlyph), state(foText, coText), state(foTextCol, coTextCol),
            state(foBtnCol, coBtnCol)};
}

String TAbColBitBtn::ShownCaption() const {
    // An empty "off" text falls back to the "on" text, so a button with one caption needs only
    // TextOn.
    if (DrawState().Text || textOff_.isEmpty()) {
        return textOn_;
    }
    return textOff_;
}

int TAbColBitBtn::GlyphCell() const {
    // Cell 0 is the normal picture, 1 the disabled one and 2 the "on" one. A strip of two cells
    // therefore shows cell 0 for "on" as well, and a single cell serves every state.
    if (numGlyph_ < 2) {
        return 0;
    }
    if (!Enabled()) {
        return 1;
    }
    return DrawState().Glyph && numGlyph_ > 2 ? 2 : 0;
}

bool TAbColBitBtn::Pressed() const {
    return MouseIsDown || (Checked() && (checkedOptions_ & coBevel) != 0);
}

void TAbColBitBtn::Paint() {
    const TRect client = ClientRect();
    if (client.IsEmpty()) {
        return;
    }
    bmpBackground_->SetSize(client.Width(), client.Height());
    // The copy must be taken before the button draws anything, since it supplies the pixels that
    // stay visible on a transparent button.
    bmpBackground_->Canvas()->CopyRect(client, Canvas(), client);
    if (!transparent_ && gradBtnFace_->Visible()) {
        TRect face = client;
        // The gradient is inset by the bevel width even when no frame is drawn; the border then
        // shows the parent's pixels.
        ShrinkRect(face, buttonBevel_->Width());
        gradBtnFace_->Paint(bmpBackground_->Canvas(), face);
    }
    // Drawing goes to a second bitmap and reaches the control in a single Draw, so half-finished
    // stages are not seen.
    TBitmap picture;
    picture.Assign(bmpBackground_.get());
    DrawButton(picture.Canvas(), DrawState());
    Canvas()->Draw(0, 0, &picture);
}

void TAbColBitBtn::DrawButton(TCanvas* Canvas, const TDrawState& State) {
    const bool designing = HasState(csDesigning);
    const bool faceFilled = !transparent_ && !gradBtnFace_->Visible();
    // Disabled wins over the "on" colour, as it does for the caption colour in DrawContent.
    const TColor face = !Enabled() ? colorDisabled_ : State.BtnCol ? colorOn_ : colorOff_;
    TRect r = ClientRect();
    // At run time a flat button is framed only under the mouse, whatever beveled_ says. In the
    // designer either flag is enough, so a flat button can still be seen there.
    const bool framed = (beveled_ && (!flat_ || designing)) || (!beveled_ && flat_ && designing) ||
                        (flat_ && mouseInControl_);
    if (framed) {
        // With coBevel a checked button stays sunken after the mouse is released; without it the
        // frame follows the mouse button alone.
        const bool raised =
            (checkedOptions_ & coBevel) != 0 ? !(Checked() || MouseIsDown) : !MouseIsDown;
        buttonBevel_->PaintFrame(Canvas, r, face, faceFilled, raised);
    } else if (faceFilled) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(face);
        Canvas->FillRect(r);
    }
    TPoint offset(offsetX_, offsetY_);
    if (Pressed()) {
        offset.X += offsetDown_;
        offset.Y += offsetDown_;
    }
    DrawContent(Canvas, State, offset);
}

void TAbColBitBtn::DrawContent(TCanvas* Canvas, const TDrawState& State, TPoint Offset) {
    // Integer division drops leftover pixels: a strip 100 wide with 3 cells gives cells of 33.
    const int cellWidth = glyph_->Empty() ? 0 : glyph_->Width() / numGlyph_;
    const int glyphHeight = glyph_->Empty() ? 0 : glyph_->Height();
    const String caption = ShownCaption();
    Canvas->SetFont(Font());
    // The width is measured over both captions, so the layout does not shift sideways when the
    // caption switches. The height counts only the lines of the shown one: "A|B" has one separator
    // and so two lines.
    const TSize extent = MultiLineExtent(Canvas, textOn_ + "|" + textOff_);
    const int tw = extent.cx;
    const int th = extent.cy * (CountChar(caption, u'|') + 1);
    // The gap applies only between two things; without a glyph or without text it would push the
    // other off centre.
    const int s = cellWidth == 0 || tw == 0 ? 0 : spacing_;

    const bool beside = posGlyph_ == pLeft || posGlyph_ == pRight;
    const int width = beside ? cellWidth + s + tw : std::max(cellWidth, tw);
    const int height = beside ? std::max(glyphHeight, th) : glyphHeight + s + th;
    const TPoint middle = RectCenter(ClientRect());
    // ax and ay are the centre of the glyph and caption taken as one block, so an edge position
    // lies half a block in from that edge.
    const int ax = posHorizontal_ == phLeft    ? width / 2
                   : posHorizontal_ == phRight ? Width() - width / 2
                                               : middle.X;
    const int ay = posVertical_ == pvTop      ? height / 2
                   : posVertical_ == pvBottom ? Height() - height / 2
                                              : middle.Y;
    TPoint glyphAt;
    TPoint captionAt;
    // captionAt is an anchor point, not a corner, and alignment says how the text hangs on it, so
    // each case sets the two together. For pLeft with a cell of 16, a gap of 4 and text of 40, the
    // block is 60 wide; with ax at 32 the glyph starts at 2 and the caption at 22.
    int alignment = 3;
    switch (posGlyph_) {
        case pLeft:
            glyphAt = TPoint(ax - width / 2, ay - glyphHeight / 2);
            captionAt = TPoint(glyphAt.X + cellWidth + s, ay);
            alignment = 3;
            break;
        case pRight:
            glyphAt = TPoint(ax + width / 2 - cellWidth, ay - glyphHeight / 2);
            captionAt = TPoint(glyphAt.X - s, ay);
            alignment = 5;
            break;
        case pTop:
            glyphAt = TPoint(ax - cellWidth / 2, ay - height / 2);
            captionAt = TPoint(ax, glyphAt.Y + glyphHeight + s);
            alignment = 1;
            break;
        case pBottom:
            glyphAt = TPoint(ax - cellWidth / 2, ay + height / 2 - glyphHeight);
            captionAt = TPoint(ax, glyphAt.Y - s);
            alignment = 7;
            break;
    }
    // The offset is added after the layout, so glyph and caption move together when pressed.
    glyphAt.X += Offset.X;
    glyphAt.Y += Offset.Y;
    captionAt.X += Offset.X;
    captionAt.Y += Offset.Y;

    if (!caption.isEmpty()) {
        const TColor color = !Enabled()      ? textColDisabled_
                             : State.TextCol ? textColOn_
                                             : textColOff_;
        // A clear brush keeps the text from painting a box over the face.
        Canvas->Brush()->SetStyle(bsClear);
        MultiLineText3D(Canvas, captionAt.X, captionAt.Y, text3D_, alignment, caption,
                        buttonBevel_->HighlightColTo(), buttonBevel_->ShadowColTo(), color, 0);
    }
    // A strip with more cells than pixels in width gives a cell width of 0 and draws no glyph.
    if (cellWidth >= 1) {
        TBitmap cell(cellWidth, glyphHeight);
        const int index = GlyphCell();
        cell.Canvas()->CopyRect(TRect(0, 0, cellWidth, glyphHeight), glyph_->Canvas(),
                                Bounds(index * cellWidth, 0, cellWidth, glyphHeight));
        // The colour comes from the whole strip, since a cell's own corner pixel may belong to its
        // picture.
        cell.SetTransparentColor(glyph_->TransparentColor());
        cell.SetTransparent(true);
        Canvas->Draw(glyphAt.X, glyphAt.Y, &cell);
    }
}
