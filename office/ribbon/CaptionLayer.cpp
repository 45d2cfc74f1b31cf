// The glass caption layer: its painting through the ribbon, and the presses on it that size
// the form from its top edge or move a maximized form.
#include "office/ribbon/CaptionLayer.h"

#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/GlassReferenceButton.h"
#include "office/toolbar/ToolBarGlassText.h"
#include "platform/ui/Forms.h"
#include "platform/ui/WindowPaint.h"

namespace AdvToolBar {

namespace {

// The band at the layer's top (Y 0 to 5) that sizes the form upwards.
constexpr int kTopEdgeBand = 6;

// Y can be negative while a drag holds the mouse capture; such a pointer counts as outside the
// band.
bool InTopEdgeBand(int Y) {
    return Y >= 0 && Y < kTopEdgeBand;
}

}  // namespace

TCaptionLayer::TCaptionLayer(TComponent* AOwner) : TCustomControl(AOwner) {
    // Without csOpaque the control no longer claims to cover its whole area, so the parent's
    // background can show behind the text.
    SetControlStyle((ControlStyle() & ~csOpaque) | csParentBackground);
    SetText(String());
    refGlowButton_ = NewGlassReferenceButton(this);
}

void TCaptionLayer::Loaded() {
    TCustomControl::Loaded();
    // Taken once the streamed properties are in place; MouseMove puts this cursor back when the
    // pointer leaves the top band.
    oldCursor_ = Cursor();
}

// Both callers test OnTextPaint first, since calling an empty std::function throws. The handler
// may change text and alignment, but both are locals dropped on return.
void TCaptionLayer::PaintThroughEvent(const TRect& R) {
    String text = Text();
    TAlignment alignment = taLeftJustify;
    OnTextPaint(this, text, R, alignment);
}

void TCaptionLayer::Paint() {
    const TRect r = ClientRect();
    if (OnTextPaint) {
        PaintThroughEvent(r);
    } else {
        DrawGlassCaptionText(*this, Text(), r, false, TRect(), backColor_, false);
    }
    // ref_ starts false: the first paint only sets it, the second clears it and invalidates the
    // button, and so on in turn.
    if (ref_) {
        ref_ = false;
        refGlowButton_->Invalidate();
    } else {
        ref_ = true;
    }
}

void TCaptionLayer::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_PAINT: {
            // The ribbon paints the title; the layer's own painting is for other contexts.
            PAINTSTRUCT paint;
            // BeginPaint validates the update region even with no handler set; without it Windows
            // would keep sending WM_PAINT. Paint is not called here, so ref_ keeps its value.
            if (BeginPaint(Handle(), &paint) != nullptr) {
                if (OnTextPaint) {
                    PaintThroughEvent(ClientRect());
                }
                EndPaint(Handle(), &paint);
            }
            Message.Result = 0;
            return;
        }
        case WM_ERASEBKGND:
            Message.Result = 1;
            return;
        case WM_LBUTTONDBLCLK: {
            TCustomControl::WndProc(Message);
            const TWMMouse mouse(Message);
            if (OnDoubleClick) {
                OnDoubleClick(this, mouse.XPos(), mouse.YPos());
            }
            return;
        }
        default:
            TCustomControl::WndProc(Message);
    }
}

void TCaptionLayer::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    bool resizeStarted = false;
    if ((Shift & ssLeft) != 0) {
        TCustomForm* const form = GetParentForm(this);
        if (InTopEdgeBand(Y)) {
            resizing_ = true;
            resizingClip_ = rcTop;
            mouseY_ = 0;
            resizeStarted = true;
        } else if (form != nullptr && form->WindowState() == wsMaximized) {
            // Hands Windows the press as one on the title bar, which it answers with its own
            // window handling; OnMouseDown below fires after this call returns.
            SendMessage(form, WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), 0);
        }
    }
    if (!resizeStarted && OnMouseDown) {
        OnMouseDown(this, Button, Shift, X, Y);
    }
}

void TCaptionLayer::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    TCustomForm* const form = GetParentForm(this);
    if (form == nullptr || form->WindowState() == wsMaximized) {
        return;
    }
    const TFormBorderStyle border = form->BorderStyle();
    if (border == bsSingle || border == bsDialog || border == bsToolWindow) {
        return;
    }
    const TCursor wanted = InTopEdgeBand(Y) ? crSizeNS : oldCursor_;
    if (Cursor() != wanted) {
        SetCursor(wanted);
    }
    // With Top 100, Height 400 and Y -10 the form goes to Top 90 and Height 410, so its bottom
    // edge stays at 500.
    if ((Shift & ssLeft) != 0 && resizing_ && resizingClip_ == rcTop) {
        // The layer moves with the form's top, so the pointer's Y is the step each time.
        form->SetBounds(form->Left(), form->Top() + Y - mouseY_, form->Width(),
                        form->Height() + mouseY_ - Y);
        mouseY_ = 0;
    }
}

void TCaptionLayer::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // The release of any button ends the sizing, not just the left one.
    if (resizing_) {
        resizing_ = false;
        mouseY_ = 0;
    }
}

}  // namespace AdvToolBar
