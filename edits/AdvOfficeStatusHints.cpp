// The bar's hints: per-panel Office hints, anchor hints and hint actions.
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusHintWindow.h"
#include "edits/HtmlCanvas.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/HintManager.h"

namespace AdvOfficeStatusBar {

namespace {

// How far right of and above the cursor an anchor's hint opens.
constexpr int kAnchorHintOffset = 10;
// Wide enough that a text is measured on one line.
constexpr int kUnwrappedWidth = 100000;
constexpr int kUnwrappedHeight = 100;

}  // namespace

void TAdvOfficeStatusBar::PanelHint(THintInfo& Info) {
    const int index = GetPanel(Info.CursorPos.X);
    if (index < 0) {
        return;
    }
    TAdvOfficeStatusPanel& panel = *panels_->GetItem(index);
    TAdvHintInfo* const officeHint = dummyHintControl_->OfficeHint();
    officeHint->Assign(panel.OfficeHint());
    // Another panel asks again.
    Info.CursorRect = GetPanelRect(index);
    Info.HintControl = dummyHintControl_;
    Info.HintWindowClass = &TOfficeHintWindow::Make;
    Info.HintData = officeHint;
    // A panel without a hint of its own whose text is cut shows the whole text, so that its
    // end (as a rule the reason) is seen.
    if (officeHint->IsEmpty() && panel.Style() == psHTML && HtmlTextCut(panel)) {
        officeHint->Notes()->SetText(panel.Text());
    }
    // The hint shows whatever the bar's own hint text: a panel's Office hint gives the text
    // when the bar has none.
    if (Info.HintStr.isEmpty() && !officeHint->IsEmpty()) {
        Info.HintStr =
            officeHint->Title.isEmpty() ? officeHint->Notes()->Text().trimmed() : officeHint->Title;
    }
    if (panel.Style() != psHTML || !anchorHint_) {
        return;
    }
    String anchor;
    String title;
    AnchorAtPoint(Info.CursorPos.X, Info.CursorPos.Y, anchor, title);
    if (anchor.isEmpty() && title.isEmpty()) {
        return;
    }
    const String text = title.isEmpty() ? anchor : title;
    const TPoint screen = ClientToScreen(Info.CursorPos);
    Info.HintPos = TPoint(screen.X + kAnchorHintOffset, screen.Y - kAnchorHintOffset);
    officeHint->Title.clear();
    officeHint->Notes()->SetText(text);
    Info.HintStr = text;
}

bool TAdvOfficeStatusBar::HtmlTextCut(const TAdvOfficeStatusPanel& Panel) {
    // The room painting leaves the text (see DrawStatusPanel and DrawHtmlPanel).
    TRect room = GetPaintRect(Panel.Index());
    room.Left += 2 + Panel.HTMLOffsetX();
    room.Right -= 2;
    if (Panel.Index() == panels_->Count() - 1 && SizeGripVisible()) {
        room.Right -= kGripWidth;
    }
    THtmlCanvasParams params;
    PrepareHtml(params, MeasureCanvas(), Panel.Text(),
                TRect(0, 0, kUnwrappedWidth, kUnwrappedHeight));
    params.Calc = true;
    params.NoPaint = true;
    THtmlCanvasResults results;
    DrawHtmlText(params, results);
    return results.XSize > room.Width();
}

void TAdvOfficeStatusBar::RestartHint() {
    HintManager::CancelHint();
    HintManager::MouseControlChanged(this);
}

bool TAdvOfficeStatusBar::HandleHintEvent() {
    if (!OnHint) {
        return false;
    }
    OnHint(this);
    return true;
}

bool TAdvOfficeStatusBar::ExecuteAction(TBasicAction* Action) {
    auto* const hintAction = dynamic_cast<THintAction*>(Action);
    if (!autoHint_ || hintAction == nullptr || HandleHintEvent()) {
        return false;
    }
    if (simplePanel_ || panels_->Count() == 0) {
        SetSimpleText(hintAction->Hint());
    } else {
        panels_->GetItem(0)->SetText(hintAction->Hint());
    }
    return true;
}

}  // namespace AdvOfficeStatusBar
