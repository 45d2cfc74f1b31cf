#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/frame/FrameBuild.h"
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusPanel.h"

namespace frame {

using AdvOfficeStatusBar::TAdvOfficeStatusBar;

namespace {

constexpr int kPanelWidth = 500;

}  // namespace

void BuildStatusBar(FormBuilder& builder, TQV61umM& form) {
    auto* const bar = builder.Place<TAdvOfficeStatusBar>(&form, QStringLiteral("StatusBar"),
                                                         Bounds(0, 704, 1008, 26));
    bar->SetShowSplitter(true);
    bar->SetSimplePanel(false);
    // A text still too wide for its panel shows whole in the panel's hint.
    bar->SetShowHint(true);
    // Panel 0 carries the SMS texts, panel 1 the command results (the device link writes both).
    for (const char16_t* text : {u"SMS Command", u"Command Status"}) {
        AdvOfficeStatusBar::TAdvOfficeStatusPanel* const panel = bar->Panels()->Add();
        panel->SetStyle(AdvOfficeStatusBar::psHTML);
        panel->SetText(QString::fromUtf16(text));
        panel->SetWidth(kPanelWidth);
        panel->SetAlignment(taCenter);
        panel->SetAppearanceStyle(AdvOfficeStatusBar::psLight);
        panel->SetTimeFormat(QStringLiteral("hh:mm:ss"));
        panel->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    }
    // The longest SMS texts need a little more than half the bar, the longest results less:
    // panel 0 widens for a text that needs it, and the last panel gives the room up.
    AdvOfficeStatusBar::TAdvOfficeStatusPanel* const sms = bar->Panels()->Items(0);
    sms->SetMinWidth(kPanelWidth);
    sms->SetAutoSize(true);
    form.StatusBar = bar;
}

}  // namespace frame
