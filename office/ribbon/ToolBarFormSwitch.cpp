// The ribbon form swaps its ribbon and a dock panel of toolbars at run time.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/toolbar/DockPanel.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowPlacement.h"

namespace AdvToolBar {

namespace {

// Where a control taken out of the form goes: its owner when that is another windowed
// control; an owner that is the form itself would leave it in place, so it goes nowhere.
TWinControl* ParkingParent(const TControl& Control, const TCustomForm& Form) {
    auto* const owner = dynamic_cast<TWinControl*>(Control.Owner());
    return owner != &Form ? owner : nullptr;
}

}  // namespace

void TAdvToolBarForm::SwitchFromDockPanelToRibbon(TAdvDockPanel* ADockPanel,
                                                  TAdvToolBarPager* ARibbon) {
    if (ADockPanel != nullptr) {
        ADockPanel->SetParent(ParkingParent(*ADockPanel, *this));
    }
    doNotSizeWindow_ = false;
    if (ARibbon != nullptr) {
        ARibbon->SetParent(this);
    }
    SetSubclassAsRibbon(true);
    if (switchingOnXP_ && HandleAllocated()) {
        RecreateWnd();
    }
    if (ARibbon != nullptr) {
        ARibbon->Update();
    }
}

void TAdvToolBarForm::SwitchFromRibbonToDockPanel(TAdvToolBarPager* ARibbon,
                                                  TAdvDockPanel* ADockPanel) {
    if (ARibbon != nullptr) {
        ARibbon->SetParent(ParkingParent(*ARibbon, *this));
    }
    doNotSizeWindow_ = true;
    if (HandleAllocated()) {
        SetWindowRgn(Handle(), nullptr, true);  // the dock panel's form is a plain rectangle
    }
    SetSubclassAsRibbon(false);
    if (switchingOnXP_ && HandleAllocated()) {
        RecreateWnd();
    }
    if (ADockPanel != nullptr) {
        ADockPanel->SetParent(this);
    }
}

void TAdvToolBarForm::InitRibbonAndDockPanel(TAdvToolBarPager* ARibbon, TAdvDockPanel* ADockPanel) {
    switchingOnXP_ = (IsWindowsXPProper() && !IsWindowsVistaOrLater()) || !isAeroVista_;
    SwitchFromDockPanelToRibbon(ADockPanel, ARibbon);
    if (Application != nullptr) {
        Application->ProcessMessages();
    }
}

void TAdvToolBarForm::InitDockPanelAndRibbon(TAdvDockPanel* ADockPanel, TAdvToolBarPager* ARibbon) {
    InitRibbonAndDockPanel(ARibbon, ADockPanel);
    SwitchFromRibbonToDockPanel(ARibbon, ADockPanel);
}

}  // namespace AdvToolBar
