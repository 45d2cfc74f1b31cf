/*
 * Shares one about object among windowless and windowed instrument controls, passes their changes
 * on only while no update bracket is open, and repaints single parts of a control through its
 * parent's window.
 */
#include "instruments/_GClassBases.h"

#include "platform/ui/WinControl.h"
#include "platform/ui/WindowPaint.h"

void InvalidatePart(TControl* Control, const TRect& R) {
    TWinControl* const parent = Control->Parent();
    if (parent == nullptr || !parent->HandleAllocated() || R.IsEmpty()) {
        return;
    }
    // The parent's window counts from its own corner: for a control at Left 10, an R.Left of 3
    // becomes 13.
    const RECT area{Control->Left() + R.Left, Control->Top() + R.Top, Control->Left() + R.Right,
                    Control->Top() + R.Bottom};
    InvalidateRect(parent->Handle(), &area, false);
}

TAbGraphicControl::TAbGraphicControl(TComponent* AOwner)
    : TGraphicControl(AOwner), abInfo_(SharedAbInfo()) {}

void TAbGraphicControl::EndUpdate() {
    if (Close()) {
        DoChange();
    }
}

void TAbGraphicControl::DoChange() {
    if (UpdateCount() == 0) {
        SettingsChanged(this);
    }
}

TAbCustomControl::TAbCustomControl(TComponent* AOwner)
    : TCustomControl(AOwner), abInfo_(SharedAbInfo()) {}

void TAbCustomControl::EndUpdate() {
    if (Close()) {
        Invalidate();
    }
}

void TAbCustomControl::DoChange() {
    if (UpdateCount() == 0) {
        SettingsChanged();
    }
}
