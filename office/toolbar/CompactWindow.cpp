// The compact popup: the window around the clone toolbar that stands in for a compact ribbon
// toolbar.
#include "office/glow/AdvGlowButton.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/ControlCanvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace AdvToolBar {

namespace {
// The frame's fill reaches past the client, so no corner stays unpainted.
constexpr int kFillOverhang = 4;
constexpr int kCornerDiameter = 4;
}  // namespace

TCompactWindow::TCompactWindow(TComponent* AOwner) : TSelfHidingPopupForm(AOwner) {}

TCompactWindow::TCompactWindow(TComponent* AOwner, int) : TSelfHidingPopupForm(AOwner) {}

void TCompactWindow::SetWindowSize() {
    TAdvCustomToolBar* const toolBar = AdvCustomToolBar();
    if (toolBar == nullptr) {
        return;
    }
    SetBounds(Left(), Top(), toolBar->Width() + 2, toolBar->Height() + 2);
    toolBar->SetBounds(1, 1, toolBar->Width(), toolBar->Height());
    if (const TCustomAdvToolBarStyler* const styler = toolBar->CurrentToolBarStyler()) {
        SetColor(styler->Color()->Color());
    }
}

void TCompactWindow::SetRoundRegion() {
    const TRect client = ClientRect();
    SetWindowRgn(
        Handle(),
        CreateRoundRectRgn(0, 0, client.Width(), client.Height(), kCornerDiameter, kCornerDiameter),
        true);
}

void TCompactWindow::PaintWindow(HDC DC) {
    TSelfHidingPopupForm::PaintWindow(DC);
    TCanvas* const canvas = ControlCanvasIn(canvas_, this);
    const TControlCanvas::PaintScope scope(canvas, DC);
    canvas->Brush()->SetColor(Color());
    canvas->Pen()->SetColor(Color());
    TRect area = ClientRect();
    InflateRect(&area, kFillOverhang, kFillOverhang);
    canvas->FillRect(area);
}

// Not yet shown: the compact toolbar takes the focus; shown: the clone does, and the main
// form keeps an active caption.
void TCompactWindow::Activated() {
    TAdvCustomToolBar* const clone = AdvCustomToolBar();
    if (clone == nullptr) {
        return;
    }
    if (!Visible()) {
        TAdvCustomToolBar* const compact = clone->SelfClone();
        if (compact != nullptr && IsVisibleWithParents(compact) && compact->CanFocus()) {
            compact->SetFocus();
        }
        return;
    }
    if (clone->Visible() && clone->CanFocus()) {
        clone->SetFocus();
    }
    if (TWinControl* const root = GetRootOwnerWindow()) {
        root->Perform(WM_NCACTIVATE, 1);
    }
}

// A drop-down menu of a button inside took the activation: the popup stays.
bool TCompactWindow::CanHideOnDeactivate() {
    if (!CloseQuery() || !HideOnDeActivate()) {
        return false;
    }
    const TAdvCustomToolBar* const clone = AdvCustomToolBar();
    return clone == nullptr || !clone->Visible() || !clone->HasDroppedDownButton();
}

void TCompactWindow::TimedHide() {
    Hide();
    if (TAdvCustomToolBar* const clone = AdvCustomToolBar()) {
        HideShortCutHints(clone);
        clone->CompactWindowClosed();
    }
}

void TCompactWindow::DoHide() {
    TSelfHidingPopupForm::DoHide();
    if (dropDownButton_ != nullptr) {
        dropDownButton_->SetDown(false);
    }
    if (TAdvCustomToolBar* const clone = AdvCustomToolBar()) {
        clone->PostCompactWinHide();
    }
}

}  // namespace AdvToolBar
