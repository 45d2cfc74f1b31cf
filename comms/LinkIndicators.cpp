/*
 * Translates the link's states and texts into calls on the form's visual controls, and reads them
 * back from the same controls. No copy is kept here, so a getter tells what the control holds, not
 * what the port or the chain is doing. The helpers at the top find each control by name; the
 * public functions go through them, except for the pager, which is looked up where it is used.
 */
#include "comms/LinkIndicators.h"

#include "app/QV61umM.h"
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusPanel.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "smooth/AdvSmoothTabPager.h"
#include "smooth/AdvSmoothToggleButton.h"

namespace {

TAdvSmoothProgressBar* ProgressBar(TQV61umM& Form) {
    return Form.Control<TAdvSmoothProgressBar>(QStringLiteral("ConfigProgressBar"));
}

TAdvSmoothToggleButton* PortToggle(TQV61umM& Form) {
    return Form.Control<TAdvSmoothToggleButton>(QStringLiteral("CommsOpenCloseButton"));
}

// Panel 0 of the status bar shows the last SMS sent, panel 1 the command results.
AdvOfficeStatusBar::TAdvOfficeStatusPanel* StatusPanel(TQV61umM& Form, int Index = 1) {
    // Index counts from 0 and defaults to the panel for command results, so the callers that show
    // a sent SMS must pass 0 explicitly.
    return Form.Control<AdvOfficeStatusBar::TAdvOfficeStatusBar>(QStringLiteral("StatusBar"))
        ->Panels()
        ->Items(Index);
}

TAdvSmoothLabel* LogDownloadLabel(TQV61umM& Form) {
    return Form.Control<TAdvSmoothLabel>(QStringLiteral("LogDownloadLabel"));
}

}  // namespace

// Moves the bar without showing it; visibility is set separately by SetChainProgressVisible.
void ShowChainProgress(TQV61umM& Form, double Percent) {
    ProgressBar(Form)->SetPosition(Percent);
}

void SetChainProgressVisible(TQV61umM& Form, bool Visible) {
    ProgressBar(Form)->SetVisible(Visible);
}

double ChainProgress(TQV61umM& Form) {
    // Where the bar is going; it may still be on its way there.
    return ProgressBar(Form)->NextPosition();
}

bool ChainProgressVisible(TQV61umM& Form) {
    return ProgressBar(Form)->Visible();
}

// Position and caption change together, so that the caption names what the next click does: an
// open port offers "Close Port".
void ShowPortState(TQV61umM& Form, bool Open) {
    TAdvSmoothToggleButton* const toggle = PortToggle(Form);
    toggle->SetDown(Open);
    toggle->SetCaption(Open ? QStringLiteral("Close Port") : QStringLiteral("Open Port"));
}

// Reads the toggle, not the port, so it is right only if ShowPortState follows each change of the
// port.
bool PortShownOpen(TQV61umM& Form) {
    return PortToggle(Form)->Down();
}

String PortToggleCaption(TQV61umM& Form) {
    return PortToggle(Form)->Caption();
}

void ShowLinkStatus(TQV61umM& Form, const String& Text) {
    StatusPanel(Form)->SetText(Text);
}

String LinkStatus(TQV61umM& Form) {
    return StatusPanel(Form)->Text();
}

void ShowSentSms(TQV61umM& Form, const String& Text) {
    StatusPanel(Form, 0)->SetText(Text);
}

String SentSms(TQV61umM& Form) {
    return StatusPanel(Form, 0)->Text();
}

// Both the pager and the page are found by name, and the page must belong to that pager.
void ShowDatacallPage(TQV61umM& Form) {
    Form.Control<TAdvSmoothTabPager>(QStringLiteral("AdvSmoothTabPager5"))
        ->SetActivePage(Form.Control<TAdvSmoothTabPage>(QStringLiteral("SystemsParameters_Tab")));
}

// The label's caption is an object of its own that carries the text, so the text is set on it and
// not on the label.
void ShowLogDownloadText(TQV61umM& Form, const String& Text) {
    LogDownloadLabel(Form)->Caption()->SetText(Text);
}

void SetLogDownloadLabelVisible(TQV61umM& Form, bool Visible) {
    LogDownloadLabel(Form)->SetVisible(Visible);
}

String LogDownloadText(TQV61umM& Form) {
    return LogDownloadLabel(Form)->Caption()->Text();
}

bool LogDownloadLabelVisible(TQV61umM& Form) {
    return LogDownloadLabel(Form)->Visible();
}
