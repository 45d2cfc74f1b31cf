// TWinControl: laying out aligned and anchored children.
#include "platform/ui/WinControl.h"

#include <algorithm>

// Places a control's children inside its client area, first the aligned ones, then the anchored
// ones. Realign and AlignControl both end in AlignControls, which passes one shrinking rectangle
// through ArrangeAligned and then hands the full client area to ApplyAnchors. Calls to
// DisableAlign nest in alignLevel_; a Realign asked for meanwhile only sets csAlignmentNeeded, and
// the EnableAlign that brings the count back to zero carries it out. csAligning marks a running
// pass, so that children moved by it do not start another.
void TWinControl::EnableAlign() {
    if (alignLevel_ > 0 && --alignLevel_ == 0 && (ControlState() & csAlignmentNeeded) != 0) {
        Realign();
    }
}

void TWinControl::Realign() {
    if (alignLevel_ > 0 || HasState(csLoading | csDestroying)) {
        SetControlState(ControlState() | csAlignmentNeeded);
        return;
    }
    SetControlState(ControlState() & ~csAlignmentNeeded);
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    DisableAlign();
    AlignControls(nullptr, rect);
    // The count is lowered directly because EnableAlign would start another pass at once if a
    // nested Realign had set csAlignmentNeeded during this one.
    --alignLevel_;
}

namespace {

// A control that is neither aligned nor anchored: its place changes nobody else's.
bool IsFreeChild(const TControl* Control) {
    return Control != nullptr && Control->Align() == alNone && Control->Anchors() == DefaultAnchors;
}

}  // namespace

void TWinControl::AlignControl(TControl* AControl) {
    if (IsFreeChild(AControl)) {
        // A control that places its children itself hears of the move in AlignControls.
        if (alignLevel_ == 0 && (ControlState() & csAligning) == 0 &&
            !HasState(csLoading | csDestroying)) {
            TRect rect = ClientRect();
            AdjustClientRect(rect);
            DisableAlign();
            AlignControls(AControl, rect);
            --alignLevel_;
        }
        return;
    }
    // Without this return, Realign would find alignLevel_ raised and mark another layout as needed
    // for moves the pass itself made.
    if ((ControlState() & csAligning) != 0) {
        return;
    }
    Realign();
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    if (IsFreeChild(AControl)) {
        return;  // the aligned and anchored children keep their places
    }
    SetControlState(ControlState() | csAligning);
    const TRect whole = ClientRect();  // the size the anchor rules were taken against
    // The order decides who gets the corners: top and bottom children take the full width, left
    // and right ones the height between them, client ones the rest. In a 200 by 100 area, a top
    // child 20 high and a left child 50 wide leave 150 by 80 at (50, 20).
    for (const TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        ArrangeAligned(kind, Rect);
    }
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const child = Controls(i);
        if (child->Align() == alNone && child->Anchors() != DefaultAnchors) {
            ApplyAnchors(child, whole);
        }
    }
    SetControlState(ControlState() & ~csAligning);
}

void TWinControl::ArrangeAligned(TAlign AlignKind, TRect& Rect) {
    std::vector<TControl*> aligned;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const child = Controls(i);
        if (child->Align() == AlignKind && child->Visible()) {
            aligned.push_back(child);
        }
    }
    // Controls of one kind stack in the order of their present places.
    const auto key = [AlignKind](const TControl* c) {
        switch (AlignKind) {
            case alTop:
                return c->Top();
            case alBottom:
                // Negated so that the child nearest the bottom edge sorts first: lower edges at
                // 100 and 80 give -100 and -80.
                return -(c->Top() + c->Height());
            case alLeft:
                return c->Left();
            case alRight:
                return -(c->Left() + c->Width());
            default:
                return 0;
        }
    };
    // Equal keys keep the order of Controls, so children at the same place do not swap between
    // passes.
    std::stable_sort(aligned.begin(), aligned.end(),
                     [&](const TControl* a, const TControl* b) { return key(a) < key(b); });
    for (TControl* const child : aligned) {
        switch (AlignKind) {
            case alTop:
                child->SetBounds(Rect.Left, Rect.Top, Rect.Width(), child->Height());
                // The height is read again after SetBounds, so Rect shrinks by what the child
                // really has.
                Rect.Top += child->Height();
                break;
            case alBottom:
                child->SetBounds(Rect.Left, Rect.Bottom - child->Height(), Rect.Width(),
                                 child->Height());
                Rect.Bottom -= child->Height();
                break;
            case alLeft:
                child->SetBounds(Rect.Left, Rect.Top, child->Width(), Rect.Height());
                Rect.Left += child->Width();
                break;
            case alRight:
                child->SetBounds(Rect.Right - child->Width(), Rect.Top, child->Width(),
                                 Rect.Height());
                Rect.Right -= child->Width();
                break;
            default:
                // Rect is not reduced here, so several alClient children get the same rectangle
                // and overlap.
                child->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
                break;
        }
    }
}

void TWinControl::ApplyAnchors(TControl* Child, const TRect& Rect) {
    const TPoint original = Child->originalParentSize_;
    // Without a recorded parent size there is nothing to measure against, and the proportional
    // cases below would divide by zero.
    if (original.X <= 0 || original.Y <= 0) {
        return;
    }
    const TPoint rules = Child->anchorRules_;
    const TAnchors anchors = Child->Anchors();
    int left = Child->Left();
    int top = Child->Top();
    int width = Child->Width();
    int height = Child->Height();
    if ((anchors & akRight) != 0) {
        if ((anchors & akLeft) != 0) {
            // Keeps the part of the parent's width the child does not cover: with original.X 200,
            // rules.X 50 and a parent now 260 wide, the width becomes 260 - 150 = 110.
            width = Rect.Width() - (original.X - rules.X);
        } else {
            left = rules.X + (Rect.Width() - original.X);
        }
    } else if ((anchors & akLeft) == 0) {
        // With neither side anchored, rules.X is scaled as the child's centre: 100 in a parent
        // grown from 200 to 300 gives 150, and a 40 wide child starts at 130.
        left = rules.X * Rect.Width() / original.X - width / 2;
    }
    if ((anchors & akBottom) != 0) {
        if ((anchors & akTop) != 0) {
            height = Rect.Height() - (original.Y - rules.Y);
        } else {
            top = rules.Y + (Rect.Height() - original.Y);
        }
    } else if ((anchors & akTop) == 0) {
        top = rules.Y * Rect.Height() / original.Y - height / 2;
    }
    // Raised only around this SetBounds, so that code reached through it can tell an anchor move
    // from other moves.
    Child->anchorMove_ = true;
    Child->SetBounds(left, top, width, height);
    Child->anchorMove_ = false;
}

void TWinControl::HandleSize() {
    Realign();
}
