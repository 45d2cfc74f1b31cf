/*
 * Fills a page with named controls through the CommsBuilder the caller passes, one half showing
 * states and the other taking commands. Small helpers make the families of similar controls, with
 * names spelled out or numbered from a pattern. No pointer is kept here: each control is set up
 * right after it is made, and the calls run in a fixed order.
 */
#include "tests/kit/TestPageControls.h"

#include "edits/AdvEdit.h"
#include "instruments/AbBar.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbSwitch.h"
#include "instruments/AbVInd.h"
#include "platform/ui/Memo.h"
#include "tests/kit/CommsBuilder.h"

namespace {

// Puts N in place of %1, so "Analog%1Ind" with 3 gives "Analog3Ind"; a pattern without %1 would
// give every control of a loop the same name.
std::string Numbered(const char* Pattern, int N) {
    return QString::fromLatin1(Pattern).arg(N).toStdString();
}

TAbLED* Lamp(CommsBuilder& b, const std::string& Name, TMode Mode = mIndicator) {
    auto* const lamp = b.Make<TAbLED>(Name.c_str());
    lamp->SetMode(Mode);
    return lamp;
}

void AddIndicators(CommsBuilder& b) {
    for (int n = 1; n <= 10; ++n) {
        // The temporary string lives until the end of the statement, so the pointer from c_str
        // holds for the Make call only.
        b.Make<TAbValueInd>(Numbered("Analog%1Ind", n).c_str());
    }
    for (const char* name :
         {"ChargerInd", "BattInd", "BatLoadInd", "HybridBatVolt", "HybridBatCurrent"}) {
        b.Make<TAbValueInd>(name);
    }
    for (const char* name : {"RTC_Display", "SNDisplay", "VersionDisplay", "SDCardDisplay",
                             "SerialDisplay", "ChargingTime", "Prev_ChargingTime"}) {
        b.Make<TAbColBitBtn>(name)->SetMode(mIndicator);
    }
}

void AddLamps(CommsBuilder& b) {
    const std::pair<const char*, const char*> hybrid[] = {{"HSM_Radio", "Hybrid Savings On"},
                                                          {"AbLED786", "Hybrid Savings Off"},
                                                          {"AbLED791", "Hybrid Savings Bypass"}};
    // The order of the table sets the status bits: HSM_Radio gets 0, AbLED786 gets 1 and AbLED791
    // gets 2. Moving a row changes its bit; the group index is the same for the three.
    int bit = 0;
    for (const auto& [name, caption] : hybrid) {
        TAbLED* const lamp = Lamp(b, name, mRadioButton);
        lamp->SetCaption(QString::fromLatin1(caption));
        lamp->SetStatusBit(bit++);
        lamp->SetGroupIndex(99999);
    }
    // These lamps and the numbered ones below get no caption, status bit or group index here, only
    // the indicator mode that Lamp uses by default.
    for (const char* name :
         {"ModeNLed", "ModeALed", "ModeBLed", "TamperLED", "BatVoltLed", "GenRunLed"}) {
        Lamp(b, name);
    }
    for (int n = 1; n <= 8; ++n) {
        Lamp(b, Numbered("I%1_LED", n));
    }
}

void AddSwitches(CommsBuilder& b) {
    for (const char* name : {"Link1", "Link2"}) {
        auto* const link = b.Make<TAbToggleSwitch>(name);
        link->SetMode(mIndicator);
        link->SetTextOn(QStringLiteral("On"));
        link->SetTextOff(QStringLiteral("Off"));
    }
    // Names count from 1 but status bits from 0: Out1Switch has bit 0 and Out8Switch bit 7, all in
    // group 2099.
    for (int k = 1; k <= 8; ++k) {
        const std::string name = Numbered("Out%1Switch", k);
        auto* const output = b.Make<TAbToggleSwitch>(name.c_str());
        output->SetMode(mIndicator);
        output->SetStatusBit(k - 1);
        output->SetGroupIndex(2099);
        output->SetTextOn(QStringLiteral("1"));
        output->SetTextOff(QStringLiteral("0"));
        // The handler's name is built from the control's, as in "Out3SwitchClick", so a change to
        // the pattern above changes the handler asked for as well.
        b.Bind(output, &TControl::OnClick, (name + "Click").c_str());
    }
    auto* const signal = b.Make<TAbBar>("Sigbar");
    signal->SignalSettings()->SetValueFrom(0);
    signal->SignalSettings()->SetValueTo(100);
    signal->SignalSettings()->SetValueUnit(QStringLiteral("%"));
    b.Bind(signal, &TControl::OnDblClick, "SigbarDblClick");
}

TMemo* Memo(CommsBuilder& b, const char* Name) {
    auto* const memo = b.Make<TMemo>(Name);
    memo->SetScrollBars(ssVertical);
    return memo;
}

}  // namespace

void AddStatusDisplays(CommsBuilder& b) {
    AddIndicators(b);
    AddLamps(b);
    AddSwitches(b);
}

void AddCommandControls(CommsBuilder& b) {
    b.Button("AdvSmoothButton1", "Activate Data Communications", true);
    // This button, ResetHMC and SNTextEdit are hidden as soon as they are made; the other three
    // controls here are left as the builder made them.
    b.Button("SetSerialButton", "Set Serial Number", true)->SetVisible(false);
    TAbLED* const reset = Lamp(b, "ResetHMC", mSwitch);
    reset->SetCaption(QStringLiteral("Reset HM & Cnt"));
    reset->SetVisible(false);
    auto* const serial = b.Make<TAdvEdit>("SNTextEdit");
    serial->SetMaxLength(32);
    serial->SetLabelCaption(QStringLiteral("Serial Number:"));
    serial->SetVisible(false);
    b.Button("Button1", "Clear Memo", true);
    Memo(b, "TestMemo");
}
