// The form's contract with the codecs and the device link: every component they name exists
// with its class and design value, and the event bindings are exactly the window's table.
#include "app/QV61umM.h"
#include "app/handlers/MainWindowHandlers.h"
#include "comms/CommsHandlers.h"
#include "device/DeviceHandlers.h"
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbNumEdit.h"
#include "instruments/_GClassBinG.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothToggleButton.h"
#include "tests/kit/MainFormFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using FormContractTest = MainFormFixture;

// A design value: the property and the value it holds at start ("%1" stands for the number).
struct Design {
    // A name PropertyOf has a reader for; it need not be the component's own property name, as
    // TimerEnabled shows.
    const char* property;
    // Text even for numbers and flags, in the form PropertyOf returns: "true" or "false", and
    // numbers as QString::number writes them.
    const char* value;
};

// One component, or a family numbered First to Last ("%1" in the name; "%2" for two digits).
struct Row {
    // Rows are filled by position, so a family without design values still needs an empty {}
    // before its range.
    const char* name;
    const char* className;
    std::vector<Design> design = {};
    // Left at 0 together with last, the row is visited once with n = 0, which a name without a
    // marker ignores. A name with "%1" must therefore give its range, or the test would look for a
    // component ending in 0.
    int first = 0;
    int last = 0;
};

// Turns a wrong pairing of class and property in the table into an error naming the component,
// where a plain cast would read through a null pointer.
template <class T>
T& As(TComponent* component) {
    T* const typed = dynamic_cast<T*>(component);
    if (typed == nullptr) {
        throw EComponentError(QStringLiteral("%1 has no such property").arg(component->Name()));
    }
    return *typed;
}

String Flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Reads a property as text, so that the table can hold values of different types as plain strings.
// The name selects a reader, and the reader casts the component to the class that has the
// property.
String PropertyOf(TComponent* c, const String& property) {
    // Built once, on the first call. A timer is no TControl, so "Enabled" would raise for it;
    // timers have the separate reader "TimerEnabled". "Checked", "Group", "Bit" and "Radio" all go
    // through TAbBinGControl and thus serve the LEDs, switches and display buttons alike.
    static const std::map<String, std::function<String(TComponent*)>> readers{
        {"Text",
         [](TComponent* c) {
             // Asked first, because the wording of this label class sits in its Caption object;
             // other controls give theirs through Text.
             if (auto* const label = dynamic_cast<TAdvSmoothLabel*>(c)) {
                 return label->Caption()->Text();
             }
             return As<TControl>(c).Text();
         }},
        {"MaxLength",
         [](TComponent* c) { return QString::number(As<TCustomEdit>(c).MaxLength()); }},
        {"NumbersOnly", [](TComponent* c) { return Flag(As<TCustomEdit>(c).NumbersOnly()); }},
        {"Value",
         [](TComponent* c) {
             // Two unrelated classes answer to "Value": the whole-number TAdvSpinEdit of the dial
             // settings, and the TAbNumEdit family, to which the TAbNumSpin rows belong.
             if (auto* const spin = dynamic_cast<TAdvSpinEdit*>(c)) {
                 return QString::number(spin->Value());
             }
             // QString::number writes a floating value with six significant digits at most and
             // drops trailing zeros, which is why the table says "0.0203649" for CalcMult and
             // plain "4" for Signal4mA.
             return QString::number(As<TAbNumEdit>(c).Value());
         }},
        {"Enabled", [](TComponent* c) { return Flag(As<TControl>(c).Enabled()); }},
        {"Visible", [](TComponent* c) { return Flag(As<TControl>(c).Visible()); }},
        {"Interval", [](TComponent* c) { return QString::number(As<TTimer>(c).Interval()); }},
        {"TimerEnabled", [](TComponent* c) { return Flag(As<TTimer>(c).Enabled()); }},
        {"Checked", [](TComponent* c) { return Flag(As<TAbBinGControl>(c).Checked()); }},
        {"Group",
         [](TComponent* c) { return QString::number(As<TAbBinGControl>(c).GroupIndex()); }},
        {"Bit", [](TComponent* c) { return QString::number(As<TAbBinGControl>(c).StatusBit()); }},
        {"Radio", [](TComponent* c) { return Flag(As<TAbBinGControl>(c).Mode() == mRadioButton); }},
        {"TextOn", [](TComponent* c) { return As<TAbColBitBtn>(c).TextOn(); }},
        {"Down", [](TComponent* c) { return Flag(As<TAdvSmoothToggleButton>(c).Down()); }},
        {"Items", [](TComponent* c) { return QString::number(As<TComboBox>(c).Items()->Count()); }},
        {"Lines", [](TComponent* c) { return QString::number(As<TMemo>(c).Lines()->Count()); }},
        {"Popup",
         [](TComponent* c) {
             const TComponent* const menu = As<TControl>(c).PopupMenu();
             // A control without a menu gives an empty name, so a missing popup shows as a
             // differing value and does not crash the test.
             return menu != nullptr ? menu->Name() : String();
         }},
    };
    const auto reader = readers.find(property);
    // An unknown name raises and does not return an empty text, because empty is a value the table
    // expects in places, and a misspelt property would then pass.
    if (reader == readers.end()) {
        throw EComponentError(QStringLiteral("No reader for %1").arg(property));
    }
    return reader->second(c);
}

// Puts n into a pattern: for 7, "DateProg%2" gives "DateProg07" and "Out%1On" gives "Out7On".
// Replacing, unlike QString::arg, leaves a pattern without a marker as it is, which the single
// components and most design values need.
String Fill(const char* pattern, int n) {
    String text = QString::fromUtf8(pattern);
    // The inner "%1" belongs to arg alone and is gone before the next line looks for "%1" in the
    // pattern. Padding to two digits turns 7 into "07" and leaves 24 alone.
    text.replace(QStringLiteral("%2"), QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')));
    return text.replace(QStringLiteral("%1"), QString::number(n));
}

// Shared by the rows for phone numbers and phone book names. They list its two elements one by
// one, since an array cannot initialise the vector in a row directly.
const Design kEmpty15[] = {{"MaxLength", "15"}, {"Text", ""}};

// What the codecs and the link rely on, the decisions of the page steps applied.
const std::vector<Row>& ContractRows() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Where one member of a family differs, it has a row of its own: Timer_O1 to Timer_O7 hold 1,
    // Timer_O8 holds 40. Choices that exclude each other share a group and differ in the bit, such
    // as HSM_Radio, AbLED786 and AbLED791 in group 99999 with bits 0, 1 and 2.
    static const std::vector<Row> rows{
        // Serial components, timers and dialogs.
        {"ModemComPort", "TVaComm"},
        {"MessageCaptureModule", "TVaCapture"},
        {"ModemComPortConfigDialog", "TVaConfigDialog"},
        {"Timer1", "TTimer", {{"Interval", "1000"}, {"TimerEnabled", "false"}}},
        {"SendSMSTimer", "TTimer", {{"Interval", "250"}, {"TimerEnabled", "false"}}},
        {"Timer2", "TTimer", {{"Interval", "2000"}, {"TimerEnabled", "false"}}},
        {"OpenDialog1", "TOpenDialog"},
        {"SaveDialog1", "TSaveDialog"},
        {"OpenLogFileDialog", "TSaveDialog"},
        {"CommandList", "TPopupMenu"},
        {"SDIntervalPopup", "TPopupMenu"},
        {"CellphoneNumbersPopup", "TPopupMenu"},
        {"NamePopup", "TPopupMenu"},
        // Buttons.
        {"CommsOpenCloseButton",
         "TAdvSmoothToggleButton",
         {{"Text", "Open Port"}, {"Down", "false"}}},
        {"CommsSetupButton", "TAdvSmoothButton", {{"Text", "Setup"}, {"Enabled", "true"}}},
        {"Read_Button", "TAdvSmoothButton", {{"Text", "Read from Quorvan"}, {"Enabled", "false"}}},
        {"Program_Button",
         "TAdvSmoothButton",
         {{"Text", "Write to Quorvan"}, {"Enabled", "false"}}},
        {"SetDateTimeButton",
         "TAdvSmoothButton",
         {{"Text", "Set Date/Time"}, {"Enabled", "false"}}},
        {"GetCountersButton", "TAdvSmoothButton", {{"Text", "Get Counters"}, {"Enabled", "false"}}},
        {"GetHourmetersButton",
         "TAdvSmoothButton",
         {{"Text", "Get Hour Meters"}, {"Enabled", "false"}}},
        {"AdvSmoothButton1", "TAdvSmoothButton", {{"Text", "Activate Data Communications"}}},
        {"AdvSmoothButton5",
         "TAdvSmoothButton",
         {{"Text", "Download SD Card Log File (Select Dates)"}}},
        {"SetSerialButton",
         "TAdvSmoothButton",
         {{"Text", "Set Serial Number"}, {"Visible", "false"}}},
        {"AdvSmoothButton13", "TAdvSmoothButton", {{"Visible", "false"}}},
        {"AdvSmoothButton14", "TAdvSmoothButton", {{"Visible", "false"}}},
        {"Button1", "TButton", {{"Text", "Clear Memo"}}},
        {"AdvSmoothButton2", "TAdvSmoothButton", {{"Text", "Load from File"}}},
        {"AdvSmoothButton3", "TAdvSmoothButton", {{"Text", "Write to file"}}},
        {"AdvSmoothButton10", "TAdvSmoothButton", {{"Text", "SETUP MODEM"}}},
        {"AdvSmoothButton4", "TAdvSmoothButton", {{"Text", "Connect to Remote Quorvan"}}},
        {"AdvSmoothButton9", "TAdvSmoothButton", {{"Text", "Disconnect Remote Quorvan"}}},
        {"AdvSmoothButton7", "TAdvSmoothButton", {{"Text", "Send SMS"}}},
        {"AdvSmoothButton8", "TAdvSmoothButton", {{"Text", "Send Command"}}},
        {"AdvSmoothButton12", "TAdvSmoothButton", {{"Text", "Set Date/Time via SMS"}}},
        {"AdvSmoothButton6", "TAdvSmoothButton", {{"Text", "Clear"}}},
        {"AdvSmoothButton11", "TAdvSmoothButton", {{"Text", "Calculate"}}},
        {"Button%1", "TButton", {{"Enabled", "true"}}, 2, 129},
        // Logs, progress, pickers and the system pager.
        {"DatacallMemo", "TMemo", {{"Lines", "1"}}},
        {"TestMemo", "TMemo"},
        {"SDMemo", "TMemo", {{"Visible", "false"}}},
        {"ConfigProgressBar", "TAdvSmoothProgressBar", {{"Visible", "false"}}},
        {"StatusBar", "TAdvOfficeStatusBar"},
        {"LogDownloadLabel",
         "TAdvSmoothLabel",
         {{"Text", "Busy Downloading Log - 0"}, {"Visible", "false"}}},
        {"FromDateTimePicker", "TDateTimePicker"},
        {"ToDateTimePicker", "TDateTimePicker"},
        {"AdvSmoothTabPager5", "TAdvSmoothTabPager"},
        {"SystemsParameters_Tab",
         "TAdvSmoothTabPage",
         {{"Text", "System Parameters and Datacall Connection"}}},
        {"Analog_Inputs_Tab", "TAdvSmoothTabPage"},
        {"AN%1_Tab", "TAdvSmoothTabPage", {}, 1, 8},
        // Status displays.
        {"Analog%1Ind", "TAbValueInd", {}, 1, 10},
        {"ChargerInd", "TAbValueInd"},
        {"BattInd", "TAbValueInd"},
        {"BatLoadInd", "TAbValueInd"},
        {"HybridBatVolt", "TAbValueInd"},
        {"HybridBatCurrent", "TAbValueInd"},
        {"RTC_Display", "TAbColBitBtn"},
        {"SNDisplay", "TAbColBitBtn"},
        {"VersionDisplay", "TAbColBitBtn"},
        {"SDCardDisplay", "TAbColBitBtn"},
        {"SerialDisplay", "TAbColBitBtn"},
        {"ChargingTime", "TAbColBitBtn"},
        {"Prev_ChargingTime", "TAbColBitBtn"},
        {"HSM_Radio",
         "TAbLED",
         {{"Text", "Hybrid Savings On"}, {"Group", "99999"}, {"Bit", "0"}, {"Radio", "true"}}},
        {"AbLED786", "TAbLED", {{"Text", "Hybrid Savings Off"}, {"Group", "99999"}, {"Bit", "1"}}},
        {"AbLED791",
         "TAbLED",
         {{"Text", "Hybrid Savings Bypass"}, {"Group", "99999"}, {"Bit", "2"}}},
        {"ModeNLed", "TAbLED"},
        {"ModeALed", "TAbLED"},
        {"ModeBLed", "TAbLED"},
        {"TamperLED", "TAbLED"},
        {"I%1_LED", "TAbLED", {}, 1, 8},
        {"BatVoltLed", "TAbLED"},
        {"GenRunLed", "TAbLED"},
        {"Link1", "TAbToggleSwitch"},
        {"Link2", "TAbToggleSwitch"},
        {"Out%1Switch", "TAbToggleSwitch", {{"Group", "2099"}}, 1, 8},
        {"Sigbar", "TAbBar"},
        {"StatusRequestButton",
         "TAbColBitBtn",
         {{"TextOn", "Status Request"}, {"Enabled", "false"}, {"Checked", "false"}}},
        {"ResetHMC", "TAbLED", {{"Text", "Reset HM & Cnt"}, {"Visible", "false"}}},
        {"SNTextEdit", "TAdvEdit", {{"MaxLength", "32"}, {"Visible", "false"}}},
        // Communication settings.
        {"RemoteCellphoneNumber", "TAdvEdit", {kEmpty15[0], kEmpty15[1]}},
        {"SMSCommandText", "TAdvEdit", {{"MaxLength", "32"}, {"Text", "Test Message"}}},
        {"ProgPassword", "TAdvEdit", {{"MaxLength", "10"}, {"Text", "40528"}}},
        {"Sitename", "TAdvEdit", {{"MaxLength", "32"}, {"Text", "SN:SiteName;"}}},
        {"CountryCode", "TAdvEdit", {{"MaxLength", "7"}, {"Text", "+27"}}},
        {"Connection_IP_or_Domain",
         "TAbLED",
         {{"Group", "1252"}, {"Bit", "0"}, {"Radio", "true"}, {"Checked", "true"}}},
        {"AbLED1379", "TAbLED", {{"Group", "1252"}, {"Bit", "1"}}},
        // The phone book.
        {"CellNumber%1", "TAdvEdit", {kEmpty15[0], kEmpty15[1]}, 1, 16},
        {"Cellname%1", "TAdvEdit", {kEmpty15[0], kEmpty15[1]}, 1, 16},
        // Digital inputs.
        {"SMSOnTextI%1", "TAdvEdit", {{"MaxLength", "40"}, {"Text", "Input %1 On"}}, 1, 8},
        {"SMSOffTextI%1", "TAdvEdit", {{"MaxLength", "40"}, {"Text", "Input %1 Off"}}, 1, 8},
        {"On_Timer_DI_%1", "TAbNumSpin", {{"Value", "1"}}, 1, 8},
        {"Off_Timer_DI_%1", "TAbNumSpin", {{"Value", "1"}}, 1, 8},
        {"Counter%1Multiplier", "TAbNumSpin", {{"Value", "1"}}, 1, 8},
        {"HM%1Multiplier", "TAbNumSpin", {{"Value", "1"}}, 1, 8},
        {"Counter%1Unit", "TEdit", {{"MaxLength", "6"}, {"Text", "Counts"}}, 1, 8},
        {"HM%1Unit", "TEdit", {{"MaxLength", "6"}, {"Text", "Hours"}}, 1, 8},
        {"Counter%1SMSCount", "TAdvEdit", {{"Visible", "false"}, {"Text", "100"}}, 1, 8},
        {"Counter%1LogCount", "TAdvEdit", {{"Visible", "false"}, {"Text", "100"}}, 1, 8},
        {"HM%1SMSCount", "TAdvEdit", {{"Visible", "false"}, {"Text", "100"}}, 1, 8},
        {"HM%1LogCount", "TAdvEdit", {{"Visible", "false"}, {"Text", "100"}}, 1, 8},
        {"HM%1Limit", "TAbNumSpin", {{"Value", "1000"}}, 1, 8},
        {"HM1LimitLabel", "TLabel", {{"Text", "1000.00 Hours"}}},
        {"I%1_On_Enable", "TAbLED", {}, 1, 8},
        {"I%1_Off_Enable", "TAbLED", {}, 1, 8},
        {"RM%1Enable", "TAbLED", {}, 1, 8},
        {"Counter%1Type", "TAbLED", {{"Radio", "true"}}, 1, 8},
        // Analog inputs and the calculator.
        {"Analog%1Multiplier", "TAbNumSpin", {}, 1, 10},
        {"Analog%1Offset", "TAbNumSpin", {}, 1, 10},
        {"Analog%1Hysterese", "TAbNumSpin", {{"Value", "16"}}, 1, 10},
        {"A%1HALimit", "TAbNumSpin", {}, 1, 10},
        {"A%1HWLimit", "TAbNumSpin", {}, 1, 10},
        {"A%1LWLimit", "TAbNumSpin", {}, 1, 10},
        {"A%1LALimit", "TAbNumSpin", {}, 1, 10},
        {"A%1_Change_Value", "TAbNumSpin", {}, 1, 10},
        {"A%1NormalTimer", "TAbNumSpin", {}, 1, 10},
        {"A%1_Unit", "TAdvEdit", {{"MaxLength", "4"}}, 1, 10},
        {"A%1_Description", "TAdvEdit", {{"MaxLength", "25"}}, 1, 10},
        {"A%1NOMText", "TAdvEdit", {{"MaxLength", "10"}}, 1, 10},
        {"Analog%1Enable", "TAbLED", {}, 1, 10},
        {"A%1OutputType", "TAbLED", {{"Radio", "true"}}, 1, 10},
        {"A%1HAOutputs", "TAbLED", {{"Visible", "false"}}, 1, 10},
        {"A%1LAOutputs_8", "TAbLED", {{"Visible", "false"}, {"Bit", "7"}}, 1, 10},
        {"A%1HATrig", "TLabel", {}, 1, 10},
        {"Analog%1Change", "TLabel", {}, 1, 10},
        {"Raw4ma", "TAbNumSpin", {{"Value", "196.416"}}},
        {"Raw20mA", "TAbNumSpin", {{"Value", "982.08"}}},
        {"Signal4mA", "TAbNumSpin", {{"Value", "4"}}},
        {"Signal20mA", "TAbNumSpin", {{"Value", "20"}}},
        {"CalcMult", "TAbNumSpin", {{"Value", "0.0203649"}}},
        {"CalcOffset", "TAbNumSpin", {{"Value", "0"}}},
        // Outputs.
        {"Timer_O%1", "TAbNumSpin", {{"Value", "1"}}, 1, 7},
        {"Timer_O8", "TAbNumSpin", {{"Value", "40"}}},
        {"OnMessage_O%1", "TAdvEdit", {{"MaxLength", "9"}, {"Text", "Out%1On"}}, 1, 8},
        {"OffMessage_O%1", "TAdvEdit", {{"MaxLength", "9"}, {"Text", "Out%1Off"}}, 1, 8},
        {"PulseMessage_O%1", "TAdvEdit", {{"MaxLength", "9"}, {"Text", "Out%1Pulse"}}, 1, 8},
        {"SelectFunction_O%1", "TAbLED", {{"Radio", "true"}, {"Checked", "true"}}, 1, 8},
        {"Out%1EnableBit", "TAbLED", {{"Bit", "3"}, {"Checked", "false"}}, 1, 8},
        {"MonitorModeNText", "TAdvEdit", {{"MaxLength", "10"}, {"Text", "MonOn"}}},
        {"MonitorModeAText", "TAdvEdit", {{"MaxLength", "10"}, {"Text", "MonOff"}}},
        {"MonitorModeBText", "TAdvEdit", {{"MaxLength", "10"}, {"Text", "MonSleep"}}},
        {"ModeSelection", "TAbLED", {{"Radio", "true"}}},
        // Power.
        {"ACOnMessage", "TAdvEdit", {{"MaxLength", "32"}, {"Text", "Mains Power On"}}},
        {"ACOffMessage", "TAdvEdit", {{"MaxLength", "32"}, {"Text", "Mains Power Off"}}},
        {"BatteryFaultyMessage", "TAdvEdit", {{"MaxLength", "32"}, {"Text", "Battery Low/Faulty"}}},
        {"AC_On_Timer", "TAbNumSpin", {{"Value", "1"}}},
        {"AC_Off_Timer", "TAbNumSpin", {{"Value", "1"}}},
        {"BattFaultLevel", "TAbNumSpin", {{"Value", "278"}}},
        {"VoltageLabel", "TLabel", {{"Text", "13.22 V"}}},
        {"Enable_AC_ON", "TAbLED"},
        {"MonitorModeSecurity", "TAbLED"},
        // Scheduler and SD logger.
        {"DateProg%2", "TEdit", {{"MaxLength", "6"}, {"Text", "777777"}}, 1, 24},
        {"TimeProg%2", "TEdit", {{"MaxLength", "4"}, {"Text", "0800"}}, 1, 24},
        {"CommandProg%2",
         "TEdit",
         {{"MaxLength", "2"}, {"Text", "AN"}, {"Popup", "CommandList"}},
         1,
         24},
        {"Enable_Days_Prog%2", "TAbLED", {}, 1, 24},
        {"SDEnable", "TAbLED"},
        {"SDLogInterval", "TAbNumSpin", {{"Value", "600"}, {"Popup", "SDIntervalPopup"}}},
        {"SDPretriggerTime", "TAbNumSpin", {{"Value", "10"}, {"Popup", "SDIntervalPopup"}}},
        {"SDOutput8Trigger", "TAbLED"},
        {"StartupModemEnabled", "TAbLED"},
        // GPRS, Ethernet and system.
        {"GPRS_Cellnumber_Edit", "TEdit", {{"MaxLength", "15"}, {"Text", ""}}},
        {"GPRS_APN_Edit", "TEdit", {{"MaxLength", "31"}, {"Text", "internet"}}},
        {"GPRS_UserName_Edit", "TEdit", {{"MaxLength", "31"}}},
        {"GPRS_Password_Edit", "TEdit", {{"MaxLength", "31"}}},
        {"GPRS_Login_Password_Edit", "TEdit", {{"MaxLength", "10"}}},
        {"GPRS_ServerDomain_Edit", "TEdit", {{"MaxLength", "63"}}},
        {"ConnectionPort", "TEdit", {{"MaxLength", "7"}, {"Text", "50000"}}},
        {"GPRS_ServerIP_Edit%1", "TEdit", {{"MaxLength", "3"}, {"NumbersOnly", "true"}}, 1, 4},
        {"GPRS_DNS1_Edit1", "TEdit", {{"MaxLength", "3"}, {"NumbersOnly", "true"}}},
        {"GPRS_DNS1_Edit2", "TEdit", {{"MaxLength", "3"}, {"NumbersOnly", "false"}}},
        {"GPRS_DNS2_Edit2", "TEdit", {{"MaxLength", "3"}, {"NumbersOnly", "false"}}},
        {"OwnIP%1", "TEdit", {{"MaxLength", "3"}, {"NumbersOnly", "true"}}, 1, 4},
        {"SubnetIP%1", "TEdit", {{"MaxLength", "3"}, {"NumbersOnly", "true"}}, 1, 4},
        {"GatewayIP%1", "TEdit", {{"MaxLength", "3"}, {"NumbersOnly", "true"}}, 1, 4},
        {"CommandPassword", "TAdvEdit", {{"MaxLength", "10"}}},
        {"SimCardPin", "TAdvEdit", {{"MaxLength", "10"}}},
        {"LCDScreen%1_L1", "TComboBox", {{"Items", "47"}}, 1, 4},
        {"LCDScreen4_L6", "TComboBox", {{"Items", "47"}}},
        {"CuttFrequency", "TAbNumSpin"},
        // Custom status, dial-out and hybrid power.
        {"StatusText1", "TAdvEdit", {{"MaxLength", "10"}, {"Text", "status"}}},
        {"StatusText4", "TAdvEdit", {{"MaxLength", "10"}, {"Text", "s4"}}},
        {"I%1OnText", "TEdit", {{"MaxLength", "8"}}, 1, 8},
        {"I%1OffText", "TEdit", {{"MaxLength", "8"}}, 1, 8},
        {"StatusAddConfigEnableA1", "TAbLED"},
        {"StatusAddConfigEnableD5", "TAbLED"},
        {"DialSeconds", "TAdvSpinEdit", {{"Value", "20"}}},
        {"DialRetries", "TAdvSpinEdit", {{"Value", "3"}}},
        {"USSDMatrix1", "TAbLED", {{"Visible", "false"}}},
        {"USSDMatrix2", "TAbLED", {{"Visible", "false"}}},
        {"AirtimeUSSD", "TAdvEdit", {{"Visible", "false"}}},
        {"AirtimePrefix", "TAdvEdit", {{"Visible", "false"}}},
        {"AirtimeEndChar", "TAdvEdit", {{"Visible", "false"}}},
        {"StopDialingStatus", "TAbLED"},
        {"DialAlgoritm", "TAbLED", {{"Radio", "true"}}},
        {"HybridVoltageLimit", "TAbNumSpin", {{"Value", "480"}}},
        {"HybridVoltageTimeLimit", "TAbNumSpin", {{"Value", "10"}}},
        {"HybridCurrentLimit", "TAbNumSpin", {{"Value", "480"}}},
        {"HybridCurrentTimeLimit", "TAbNumSpin", {{"Value", "10"}}},
        {"HybridChargeTimeMin", "TAbNumSpin", {{"Value", "60"}}},
        {"HybridChargeTimeLimit", "TAbNumSpin", {{"Value", "1440"}}},
        {"BatVoltText", "TLabel"},
        {"BatCurrentText", "TLabel"},
        {"EnableHybridFunctionality", "TAbLED", {{"Group", "0"}}},
        {"HighSpeedCounterEnable", "TAbLED"},
        {"PinEnableBit", "TAbLED"},
    };
    return rows;
}

TEST_F(FormContractTest, EveryComponentExistsWithItsClassAndDesignValues) {
    // The shared form serves other tests as well, so this one only reads from it.
    TQV61umM& form = SharedForm();
    for (const Row& row : ContractRows()) {
        // The range includes both ends: a family from 2 to 129 is 128 components, and a row
        // without a range gives one pass.
        for (int n = row.first; n <= row.last; ++n) {
            const String name = Fill(row.name, n);
            // Adds the filled-in name to each failure below, as one row may stand for many
            // components.
            SCOPED_TRACE(name.toStdString());
            TComponent* const component = form.FindComponent(name);
            if (component == nullptr) {
                ADD_FAILURE() << "absent";
                // Goes on with the next component, so that one run lists all that are absent; the
                // checks below would need the pointer.
                continue;
            }
            // The class must be this very one, not a descendant: a TAdvEdit where the table says
            // TEdit fails, although both are edits.
            EXPECT_EQ(component->ClassName(), QLatin1String(row.className));
            for (const Design& design : row.design) {
                // The expected value is filled as well, so the row for OnMessage_O3 expects
                // "Out3On".
                EXPECT_EQ(PropertyOf(component, QLatin1String(design.property)),
                          Fill(design.value, n))
                    << design.property;
            }
        }
    }
}

// The window's binding table, row by row.
EventBindings ExpectedBindings(TQV61umM& form) {
    // The order of the rows carries no meaning, since the comparison with the form disregards it.
    // Each binding must still be added only once, because a repeated row would count as one the
    // form lacks.
    EventBindings expected;
    const auto bind = [&expected](const String& component, const char* event,
                                  const String& handler) {
        expected.push_back({component, QLatin1String(event), handler});
    };
    // For handlers named after their component: "Read_Button" with "Click" gives
    // "Read_ButtonClick". The suffix is the event name without its "On", so both have to be
    // changed together.
    const auto own = [&bind](const String& component, const char* event, const char* suffix) {
        bind(component, event, component + QLatin1String(suffix));
    };
    // Passes the filled-in name to the body for each number from first to last, both included. The
    // body decides whether each component gets a handler of its own or all share one.
    const auto each = [](int first, int last, const char* pattern, const auto& body) {
        for (int n = first; n <= last; ++n) {
            body(Fill(pattern, n));
        }
    };
    bind("QV61umM", "OnCreate", "FormCreate");
    bind("QV61umM", "OnDestroy", "FormDestroy");
    bind("ModemComPort", "OnError", "ModemComPortError");
    bind("MessageCaptureModule", "OnMessage", "MessageCaptureModuleMessage");
    for (const char* timer : {"Timer1", "Timer2", "SendSMSTimer"}) {
        // Appended even where the name already ends in "Timer", hence "SendSMSTimerTimer".
        own(QLatin1String(timer), "OnTimer", "Timer");
    }
    for (const char* button : {"CommsOpenCloseButton", "CommsSetupButton", "Read_Button",
                               "Program_Button", "AdvSmoothButton2", "AdvSmoothButton3"}) {
        own(QLatin1String(button), "OnClick", "Click");
    }
    // Sixteen separate handlers, one for each phone number, unlike the analog fields below, which
    // share a single one.
    each(1, 16, "CellNumber%1", [&](const String& c) { own(c, "OnChange", "Change"); });
    own("RemoteCellphoneNumber", "OnChange", "Change");
    own("GPRS_Cellnumber_Edit", "OnChange", "Change");
    for (const char* stem : {"OwnIP%1", "SubnetIP%1", "GatewayIP%1"}) {
        // Three addresses with four octets make twelve handlers, each octet having its own.
        each(1, 4, stem, [&](const String& c) { own(c, "OnKeyPress", "KeyPress"); });
    }
    // One handler serves 98 bindings: the analog tab and its 8 pages when shown, 8 fields for each
    // of 10 inputs, and 9 further fields when their value changes.
    const String analog = "Analog1MultiplierValueChanged";
    bind("Analog_Inputs_Tab", "OnShow", analog);
    each(1, 8, "AN%1_Tab", [&](const String& c) { bind(c, "OnShow", analog); });
    // Runs to 10 although there are only 8 AN pages, because the inputs 9 and 10 have the same set
    // of fields.
    for (int n = 1; n <= 10; ++n) {
        for (const char* field :
             {"Analog%1Multiplier", "Analog%1Offset", "Analog%1Hysterese", "A%1HALimit",
              "A%1HWLimit", "A%1LWLimit", "A%1LALimit", "A%1_Change_Value"}) {
            bind(Fill(field, n), "OnValueChanged", analog);
        }
    }
    for (const char* field :
         {"Signal4mA", "Signal20mA", "Raw4ma", "Raw20mA", "CalcMult", "CalcOffset", "CuttFrequency",
          "HybridVoltageLimit", "HybridCurrentLimit"}) {
        bind(QLatin1String(field), "OnValueChanged", analog);
    }
    // All eight limits are bound to the handler named after the first, so a change to it affects
    // every hour meter.
    each(1, 8, "HM%1Limit",
         [&](const String& c) { bind(c, "OnValueChanged", "HM1LimitValueChanged"); });
    bind("BattFaultLevel", "OnValueChanged", "BattFaultLevelValueChanged");
    own("AdvSmoothButton11", "OnClick", "Click");
    for (const char* menu :
         {"CommandList", "SDIntervalPopup", "CellphoneNumbersPopup", "NamePopup"}) {
        // The item names are taken from the form, so here the expectation follows the menus and
        // cannot notice an item that is absent; the total of 373 does, as the four menus together
        // bring 68 bindings.
        const auto* const popup = form.Control<TPopupMenu>(QLatin1String(menu));
        for (int i = 0; i < popup->Items()->Count(); ++i) {
            own(popup->Items()->Items(i)->Name(), "OnClick", "Click");
        }
    }
    own("Button1", "OnClick", "Click");
    // Maps a button to the one whose handler it runs: Button68 runs Button67Click, and no
    // Button68Click exists. The partner keeps its own binding, so each of these ten handlers is
    // used twice.
    const std::map<int, int> partners{{68, 67}, {69, 66}, {76, 71}, {77, 70},  {78, 73},
                                      {79, 72}, {80, 74}, {81, 75}, {124, 91}, {125, 90}};
    // Starts at 2, since Button1 is bound above and is no SMS page button. Of these 128 buttons 10
    // use a partner's handler, which leaves 118 different ones.
    for (int k = 2; k <= 129; ++k) {
        const auto partner = partners.find(k);
        bind(QStringLiteral("Button%1").arg(k), "OnClick",
             QStringLiteral("Button%1Click").arg(partner != partners.end() ? partner->second : k));
    }
    // 2, 3 and 11 are left out because they are bound further up, 13 and 14 because they share a
    // handler just below; adding them here would expect a second binding for each.
    for (const int k : {1, 4, 5, 6, 7, 8, 9, 10, 12}) {
        own(QStringLiteral("AdvSmoothButton%1").arg(k), "OnClick", "Click");
    }
    for (const char* button : {"SetSerialButton", "AdvSmoothButton13", "AdvSmoothButton14"}) {
        // Three bindings with one handler, so two fewer handlers than bindings.
        bind(QLatin1String(button), "OnClick", "SetSerialButtonClick");
    }
    for (const char* button : {"SetDateTimeButton", "GetCountersButton", "GetHourmetersButton"}) {
        own(QLatin1String(button), "OnClick", "Click");
    }
    each(1, 8, "Out%1Switch", [&](const String& c) { own(c, "OnClick", "Click"); });
    // This button is bound to its change of status and not to a click, so the handler name ends in
    // "StatusChanged".
    own("StatusRequestButton", "OnStatusChanged", "StatusChanged");
    own("Sigbar", "OnDblClick", "DblClick");
    return expected;
}

// Checks the table itself and not the form, so that a slip in the loops that build it cannot go
// unnoticed in the comparison test.
TEST_F(FormContractTest, BindingTableHasItsCountsAndSharedPairs) {
    const EventBindings expected = ExpectedBindings(SharedForm());
    // Besides the 98 analog bindings, 68 menu items and 128 SMS page buttons, 79 come from the
    // remaining rows: 98 + 68 + 128 + 79 = 373.
    EXPECT_EQ(expected.size(), 373u);
    std::set<String> handlers;
    std::map<String, int> uses;
    for (const EventBinding& binding : expected) {
        handlers.insert(binding.handler);
        ++uses[binding.handler];
    }
    // Sharing removes 116 of the 373: 97 for the analog handler, 7 for the hour meter limits, 2
    // for the serial number buttons and 10 for the paired buttons, which leaves 257.
    EXPECT_EQ(handlers.size(), 257u);
    // The ten SMS page buttons that share their partner's handler.
    int pairs = 0;
    for (const auto& [handler, count] : uses) {
        // The prefix keeps the other shared handlers out: SetSerialButtonClick starts with "Set"
        // and is used three times.
        if (handler.startsWith(QLatin1String("Button")) && count == 2) {
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 10);
}

// Compares in both directions: each expected row is looked up and taken out of the form's
// bindings, and whatever is left at the end is one the table does not know.
TEST_F(FormContractTest, FormBindsExactlyTheTable) {
    TQV61umM& form = SharedForm();
    // A multiset keeps duplicates, so an event bound twice on the form leaves one copy behind and
    // is reported.
    std::multiset<std::tuple<String, String, String>> bound;
    for (const EventBinding& binding : form.Bindings()) {
        bound.insert({binding.component, binding.event, binding.handler});
    }
    for (const EventBinding& binding : ExpectedBindings(SharedForm())) {
        const auto key = std::tuple{binding.component, binding.event, binding.handler};
        const auto found = bound.find(key);
        // Does not stop the test, so that one run names all the unbound rows.
        EXPECT_NE(found, bound.end())
            << "unbound: " << binding.component.toStdString() << "." << binding.event.toStdString()
            << " -> " << binding.handler.toStdString();
        // Erasing the end iterator is undefined, hence the guard. Erasing by iterator removes one
        // copy only, where erasing by key would take all equal ones and hide a duplicate.
        if (found != bound.end()) {
            bound.erase(found);
        }
    }
    for (const auto& [component, event, handler] : bound) {
        ADD_FAILURE() << "bound beyond the table: " << component.toStdString() << "."
                      << event.toStdString() << " -> " << handler.toStdString();
    }
}

// Every handler the file and link steps provide is bound on the form.
TEST_F(FormContractTest, HandlersOfTheFileAndLinkAreBound) {
    std::set<String> bound;
    for (const EventBinding& binding : SharedForm().Bindings()) {
        bound.insert(binding.handler);
    }
    // Written out by hand and not taken from ExpectedBindings, so a handler name that is wrong in
    // that table is not simply repeated here. The names of both phone book menus are included,
    // which the table reads from the form.
    std::vector<String> handlers;
    for (const char* const name : {"FormCreate",
                                   "FormDestroy",
                                   "CommsOpenCloseButtonClick",
                                   "CommsSetupButtonClick",
                                   "Read_ButtonClick",
                                   "Program_ButtonClick",
                                   "MessageCaptureModuleMessage",
                                   "ModemComPortError",
                                   "Timer1Timer",
                                   "Timer2Timer",
                                   "SendSMSTimerTimer",
                                   "Button1Click",
                                   "SMSCellNumbers141Click",
                                   "SMSCellNumbers581Click",
                                   "SMSCellNumbers9131Click",
                                   "SMSCellNumbers13161Click",
                                   "RequeistCellNumbers141Click",
                                   "RequeistCellNumbers581Click",
                                   "RequeistCellNumbers9121Click",
                                   "RequeistCellNumbers13161Click",
                                   "SMSNames141Click",
                                   "SMSNames581Click",
                                   "SMSNames9121Click",
                                   "SMSNames13161Click",
                                   "RequestNames141Click",
                                   "RequestNames581Click",
                                   "RequestNames9121Click",
                                   "RequestNames13161Click",
                                   "AdvSmoothButton1Click",
                                   "AdvSmoothButton2Click",
                                   "AdvSmoothButton3Click",
                                   "AdvSmoothButton4Click",
                                   "AdvSmoothButton5Click",
                                   "AdvSmoothButton6Click",
                                   "AdvSmoothButton7Click",
                                   "AdvSmoothButton8Click",
                                   "AdvSmoothButton9Click",
                                   "AdvSmoothButton10Click",
                                   "AdvSmoothButton12Click",
                                   "SetSerialButtonClick",
                                   "SetDateTimeButtonClick",
                                   "GetCountersButtonClick",
                                   "GetHourmetersButtonClick",
                                   "StatusRequestButtonStatusChanged",
                                   "SigbarDblClick"}) {
        handlers.push_back(QLatin1String(name));
    }
    for (int k = 1; k <= 8; ++k) {
        handlers.push_back(QStringLiteral("Out%1SwitchClick").arg(k));
    }
    // The SMS page buttons: each named after its first button.
    for (int k = 2; k <= 129; ++k) {
        // The ten numbers left out are those that run a partner's handler, the same as the keys of
        // the partner map above; a change to one list needs the same change in the other. The
        // remaining 118 names are expected.
        if (!std::set{68, 69, 76, 77, 78, 79, 80, 81, 124, 125}.contains(k)) {
            handlers.push_back(QStringLiteral("Button%1Click").arg(k));
        }
    }
    // Only the presence of each handler is checked here; which component and event it belongs to
    // is the business of the table test.
    for (const String& handler : handlers) {
        EXPECT_TRUE(bound.contains(handler)) << handler.toStdString();
    }
}

// The program's libraries register a handler for every binding, of the event's own signature.
TEST_F(FormContractTest, ProgramRegistersEveryBoundHandler) {
    // Builds a form of its own with the three registrars. The shared form cannot serve here, as it
    // is built without handlers and lists all its bindings as missing. A handler registered under
    // another signature makes the table lookup raise.
    const TQV61umM& form = BuildForm(
        {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers, RegisterCommsHandlers});
    // Guards the loop below: a form without any bindings would have no missing handlers either and
    // would pass for nothing.
    EXPECT_EQ(form.Bindings().size(), 373u);
    // The build collects the bindings it found no handler for, so an empty list means all 373 are
    // served, and each entry gives one failure with its component and event.
    for (const EventBinding& missing : missingHandlers_) {
        ADD_FAILURE() << "no handler " << missing.handler.toStdString() << " for "
                      << missing.component.toStdString() << "." << missing.event.toStdString();
    }
}

}  // namespace
