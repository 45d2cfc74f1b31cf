#include "comms/LinkIndicators.h"

#include "app/QV61umM.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "smooth/AdvSmoothToggleButton.h"

// Stand-ins until the window's own classes arrive: the status bar's panel 1 and the SD-card
// download's smooth label are plain labels.
namespace {

TAdvSmoothProgressBar* ProgressBar(TQV61umM& Form) {
    return Form.Control<TAdvSmoothProgressBar>(QStringLiteral("ConfigProgressBar"));
}

TAdvSmoothToggleButton* PortToggle(TQV61umM& Form) {
    return Form.Control<TAdvSmoothToggleButton>(QStringLiteral("CommsOpenCloseButton"));
}

TLabel* StatusPanel(TQV61umM& Form) {
    return Form.Control<TLabel>(QStringLiteral("StatusBar"));
}

TLabel* LogDownloadLabel(TQV61umM& Form) {
    return Form.Control<TLabel>(QStringLiteral("LogDownloadLabel"));
}

}  // namespace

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

void ShowPortState(TQV61umM& Form, bool Open) {
    TAdvSmoothToggleButton* const toggle = PortToggle(Form);
    toggle->SetDown(Open);
    toggle->SetCaption(Open ? QStringLiteral("Close Port") : QStringLiteral("Open Port"));
}

bool PortShownOpen(TQV61umM& Form) {
    return PortToggle(Form)->Down();
}

String PortToggleCaption(TQV61umM& Form) {
    return PortToggle(Form)->Caption();
}

void ShowLinkStatus(TQV61umM& Form, const String& Text) {
    StatusPanel(Form)->SetCaption(Text);
}

String LinkStatus(TQV61umM& Form) {
    return StatusPanel(Form)->Caption();
}

void ShowLogDownloadText(TQV61umM& Form, const String& Text) {
    LogDownloadLabel(Form)->SetCaption(Text);
}

void SetLogDownloadLabelVisible(TQV61umM& Form, bool Visible) {
    LogDownloadLabel(Form)->SetVisible(Visible);
}

String LogDownloadText(TQV61umM& Form) {
    return LogDownloadLabel(Form)->Caption();
}

bool LogDownloadLabelVisible(TQV61umM& Form) {
    return LogDownloadLabel(Form)->Visible();
}
