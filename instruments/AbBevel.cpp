/*
 * Draws a pair of frames on a windowless control and keeps the rectangle they leave free. Bevel
 * changes come back through a callback, bound at once or, while loading, only in Loaded, and end
 * in a repaint.
 */
#include "instruments/AbBevel.h"

TAbCustomBevel::TAbCustomBevel(TComponent* AOwner) : TAbGraphicControl(AOwner) {
    SetBounds(Left(), Top(), 100, 100);
    // As the panel: one change at the end of loading, at once outside it.
    if (HasState(csLoading)) {
        BeginUpdate();
    } else {
        BindBevels();
    }
}

TAbCustomBevel::~TAbCustomBevel() {
    // The bound callback captures this, so it is dropped before destruction goes on.
    frames_.Bind(nullptr);
}

void TAbCustomBevel::BindBevels() {
    frames_.Bind([this](TObject* Sender) { SettingsChanged(Sender); });
}

void TAbCustomBevel::SetOptions(TAbBevelOptions Value) {
    // Bits outside the three known options are masked off.
    options_ = Value & (opBevelInner | opBevelOuter | opTranparent);
    DoChange();
}

void TAbCustomBevel::Paint() {
    if (!Visible() && !HasState(csDesigning)) {
        return;
    }
    TRect r = ClientRect();
    frames_.Paint(Canvas(), r, options_, (options_ & opTranparent) == 0);
    innerRect_ = r;
}

void TAbCustomBevel::SettingsChanged(TObject* Sender) {
    Invalidate();
}

void TAbCustomBevel::Loaded() {
    TAbGraphicControl::Loaded();
    BindBevels();
    EndUpdate();
}
