#include "instruments/_GClassBases.h"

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
