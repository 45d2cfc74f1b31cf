#include "tests/kit/CommsControls.h"

#include "tests/kit/CommsBuilder.h"

#include "app/QV61umM.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbVInd.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"

namespace {

// The hybrid page's status: the two value indicators, the charging times, the savings radio
// group and the two state lamps.
void AddHybridDisplays(CommsBuilder& b) {
    for (const char* name : {"HybridBatVolt", "HybridBatCurrent"}) {
        b.Make<TAbValueInd>(name);
    }
    for (const char* name : {"ChargingTime", "Prev_ChargingTime"}) {
        b.Make<TAbColBitBtn>(name)->SetMode(mIndicator);
    }
    const std::pair<const char*, const char*> savings[] = {{"HSM_Radio", "Hybrid Savings On"},
                                                           {"AbLED786", "Hybrid Savings Off"},
                                                           {"AbLED791", "Hybrid Savings Bypass"}};
    int bit = 0;
    for (const auto& [name, caption] : savings) {
        auto* const lamp = b.Make<TAbLED>(name);
        lamp->SetMode(mRadioButton);
        lamp->SetCaption(QString::fromLatin1(caption));
        lamp->SetStatusBit(bit++);
        lamp->SetGroupIndex(99999);
    }
    for (const char* name : {"BatVoltLed", "GenRunLed"}) {
        b.Make<TAbLED>(name)->SetMode(mIndicator);
    }
}

// The download button, its label, SDMemo and the two date pickers (the save dialog is the
// form's).
void AddSdLoggerControls(CommsBuilder& b) {
    b.Button("AdvSmoothButton5", "Download SD Card Log File (Select Dates)", true);
    auto* const label = b.Make<TLabel>("LogDownloadLabel");
    label->SetCaption(QStringLiteral("Busy Downloading Log - 0"));
    label->SetVisible(false);
    auto* const memo = b.Make<TMemo>("SDMemo");
    memo->SetScrollBars(ssVertical);
    memo->SetVisible(false);
    b.Make<TDateTimePicker>("FromDateTimePicker");
    b.Make<TDateTimePicker>("ToDateTimePicker");
}

}  // namespace

void AddCommsControls(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations) {
    Form.BeginLoading();
    CommsBuilder b(Form, Registrations);
    if (!b.Has("HSM_Radio")) {
        AddHybridDisplays(b);
    }
    if (!b.Has("SDMemo")) {
        AddSdLoggerControls(b);
    }
    Form.EndLoading();
    if (Form.OnCreate) {
        Form.OnCreate(&Form);
    }
}
