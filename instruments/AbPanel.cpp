/*
 * Frames a container with two bevels and gives its aligned children the space inside them. Bevel
 * changes reach SettingsChanged, which realigns and repaints, once BindBevels has run. For a
 * loading panel that happens in Loaded, whose EndUpdate closes the constructor's BeginUpdate.
 */
#include "instruments/AbPanel.h"

#include "platform/ui/Messages.h"

TAbPanel::TAbPanel(TComponent* AOwner) : TAbCustomControl(AOwner) {
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque |
                    csDoubleClicks | csReplicatable);
    SetBounds(Left(), Top(), 100, 100);
    // Settings made while a form loads cause one realignment at its end; a panel made
    // outside loading takes its changes at once.
    if (HasState(csLoading)) {
        BeginUpdate();
    } else {
        BindBevels();
    }
}

TAbPanel::~TAbPanel() {
    // Unbound before the children go, so a bevel change during teardown cannot call
    // SettingsChanged on a half-destroyed panel.
    frames_.Bind(nullptr);
    DestroyControls();
}

void TAbPanel::BindBevels() {
    frames_.Bind([this](TObject*) { SettingsChanged(); });
}

void TAbPanel::SetOptions(TAbPanelOptions Value) {
    options_ = Value & (opBevelInner | opBevelOuter);
    DoChange();
}

void TAbPanel::Paint() {
    if (!Visible() && !HasState(csDesigning)) {
        return;
    }
    TRect r(0, 0, Width(), Height());
    frames_.Paint(Canvas(), r, options_, true);
    innerRect_ = r;
}

void TAbPanel::AdjustClientRect(TRect& Rect) {
    Rect = frames_.Inset(ClientRect(), options_);
}

void TAbPanel::SettingsChanged() {
    Realign();
    Invalidate();
}

void TAbPanel::Loaded() {
    TAbCustomControl::Loaded();
    BindBevels();
    EndUpdate();
}
