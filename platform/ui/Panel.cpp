/*
 * Draws a panel as an outer and an inner bevel around a filled face with a caption, and keeps
 * aligned children off the bevels. The bevel setters go through BevelChanged only when the value
 * differs, so the layout and the picture are renewed together. AdjustClientRect and Paint read the
 * same bevel fields and have to agree on the space taken.
 */
#include "platform/ui/Panel.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Frame3D.h"
#include "platform/graphics/Gdi.h"

#include <algorithm>

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque | csReplicatable);
    SetBounds(Left(), Top(), 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
    if (bevelOuter_ != Value) {
        bevelOuter_ = Value;
        BevelChanged();
    }
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
    if (bevelInner_ != Value) {
        bevelInner_ = Value;
        BevelChanged();
    }
}

void TCustomPanel::SetBevelWidth(int Value) {
    // The clamp comes before the comparison, so asking for 0 on a panel of width 1 changes
    // nothing.
    Value = std::max(Value, 1);
    if (bevelWidth_ != Value) {
        bevelWidth_ = Value;
        BevelChanged();
    }
}

void TCustomPanel::BevelChanged() {
    Realign();
    Invalidate();
}

void TCustomPanel::AdjustClientRect(TRect& Rect) {
    // Any cut but bvNone takes room, bvSpace included: with both set and a width of 3 the inset is
    // (1 + 1) * 3 = 6, and 185 x 41 becomes 173 x 29.
    const int inset = ((bevelOuter_ != bvNone) + (bevelInner_ != bvNone)) * bevelWidth_;
    Rect = TRect(Rect.Left + inset, Rect.Top + inset, Rect.Right - inset, Rect.Bottom - inset);
}

void TCustomPanel::DrawBevel(TRect& Rect, TBevelCut Cut) {
    switch (Cut) {
        case bvNone:
            return;
        case bvLowered:
            Frame3D(Canvas(), Rect, clBtnShadow, clBtnHighlight, bevelWidth_);
            return;
        case bvRaised:
            Frame3D(Canvas(), Rect, clBtnHighlight, clBtnShadow, bevelWidth_);
            return;
        case bvSpace:
            Frame3D(Canvas(), Rect, Color(), Color(), bevelWidth_);
            return;
    }
}

void TCustomPanel::Paint() {
    TRect rect = ClientRect();
    DrawBevel(rect, bevelOuter_);
    DrawBevel(rect, bevelInner_);
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(rect);
    const String caption = Caption();
    if (!caption.isEmpty()) {
        Canvas()->Brush()->SetStyle(bsClear);
        DrawText(Canvas()->Handle(), caption, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
