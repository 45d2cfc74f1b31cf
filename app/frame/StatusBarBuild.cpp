#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/frame/FrameBuild.h"
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusPanel.h"

namespace frame {

using AdvOfficeStatusBar::TAdvOfficeStatusBar;

void BuildStatusBar(FormBuilder& builder, TQV61umM& form) {
    auto* const bar = builder.Place<TAdvOfficeStatusBar>(&form, QStringLiteral("StatusBar"),
                                                         Bounds(0, 704, 1008, 26));
    bar->SetShowSplitter(true);
    bar->SetSimplePanel(false);
    // Panel 0 carries the SMS texts, panel 1 the command results (the device link writes both).
    for (const char16_t* text : {u"SMS Command", u"Command Status"}) {
        AdvOfficeStatusBar::TAdvOfficeStatusPanel* const panel = bar->Panels()->Add();
        panel->SetStyle(AdvOfficeStatusBar::psHTML);
        panel->SetText(QString::fromUtf16(text));
        panel->SetWidth(500);
        panel->SetAlignment(taCenter);
        panel->SetAppearanceStyle(AdvOfficeStatusBar::psLight);
        panel->SetTimeFormat(QStringLiteral("hh:mm:ss"));
        panel->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    }
    form.StatusBar = bar;
}

}  // namespace frame
