/*
 * Runs a modal form for the settings of a serial port. Execute builds the form, ShowSettings
 * copies the port's values into its controls, and after mrOk ApplySettings writes them back; with
 * another result nothing is written. Between those two steps the choices live only in the
 * controls. List and radio positions are cast straight to and from the port's enumerations, so
 * captions must stay in the order of the enumerators. The dialog component does not own its port
 * and clears its pointer when the port is removed.
 */
#include "serial/VaConfigDialog.h"

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpinEdit.h"

#include <initializer_list>
#include <limits>
#include <memory>

namespace {

// Values are the positions of the FLOWSETTING captions: None is 0, DTR/RTS is 1 and Xon/Xoff is 2.
// Reordering either side alone would change what a choice means.
enum TFlowSetting { fsNone, fsDtrRts, fsXonXoff };

const String kComDeviceName = QStringLiteral("COM%d");

// The form is both owner and parent: as owner it frees the control, so callers may keep the raw
// pointer without deleting it, and as parent it displays it.
template <class Control>
Control* AddControl(TVaConfigForm* Form, const char* Name, int Left, int Top, int Width,
                    int Height) {
    auto* const control = new Control(Form);
    control->SetName(QString::fromLatin1(Name));
    control->SetParent(Form);
    control->SetBounds(Left, Top, Width, Height);
    return control;
}

TLabel* AddLabel(TVaConfigForm* Form, const char* Name, const char* Caption, int Top) {
    auto* const label = AddControl<TLabel>(Form, Name, 8, Top, 70, 13);
    label->SetCaption(QString::fromLatin1(Caption));
    return label;
}

TComboBox* AddList(TVaConfigForm* Form, const char* Name, int Top, int Width) {
    auto* const list = AddControl<TComboBox>(Form, Name, 88, Top, Width, 21);
    // This style allows no free text, so ItemIndex alone identifies the choice.
    list->SetStyle(csDropDownList);
    return list;
}

TButton* AddButton(TVaConfigForm* Form, const char* Name, const char* Caption, int Left,
                   TModalResult Result) {
    auto* const button = AddControl<TButton>(Form, Name, Left, 216, 75, 25);
    button->SetCaption(QString::fromLatin1(Caption));
    // A nonzero modal result on a button closes the modal form and becomes the result of
    // ShowModal, so neither button needs a click handler.
    button->SetModalResult(Result);
    return button;
}

TRadioGroup* AddGroup(TVaConfigForm* Form, const char* Name, const char* Caption, int Left,
                      std::initializer_list<const char*> Items) {
    auto* const group = AddControl<TRadioGroup>(Form, Name, Left, 68, 96, 137);
    group->SetCaption(QString::fromLatin1(Caption));
    for (const char* const item : Items) {
        group->Items()->Add(QString::fromLatin1(item));
    }
    return group;
}

// What the port opens now, as the list names it: "COMn" for the usual "COM%d", or the device
// path the port was given instead.
String CurrentDevice(TVaComm* Comm) {
    // The device name itself is the format string: "COM%d" with port number 3 gives "COM3".
    return Format(Comm->DeviceName(), {Comm->PortNum()});
}

// The list holds "COMn" names and device paths. A path becomes the port's device name (its
// port number is then unused); "COMn" becomes port n under the usual "COM%d" name. The port
// is written first, so an open port refuses before anything else changes. Without a chosen
// entry (an empty list) the port stays as it is.
void ApplyPortChoice(const TComboBox* Ports, TVaComm* Comm) {
    const int index = Ports->ItemIndex();
    if (index < 0) {
        return;
    }
    const String entry = Ports->Items()->Get(index);
    if (entry.startsWith(QLatin1Char('/'))) {
        Comm->SetDeviceName(entry);
    } else {
        // Copy counts characters from 1, so for "COM12" it returns "12" and the port number
        // becomes 12.
        Comm->SetPortNum(StrToInt(Copy(entry, 4)));
        Comm->SetDeviceName(kComDeviceName);
    }
}

// Reduces four separate fields to one radio position. One direction of Xon/Xoff is enough for
// fsXonXoff, and one enabled line is enough for fsDtrRts. With XonXoffIn true and ControlRts at
// rtsEnabled, the first test gives fsXonXoff and the second replaces it with fsDtrRts.
int FlowSettingOf(TVaFlowControl* Flow) {
    int setting = fsNone;
    if (Flow->XonXoffOut() || Flow->XonXoffIn()) {
        setting = fsXonXoff;
    }
    // Hardware lines win over Xon/Xoff.
    if (Flow->ControlDtr() == dtrEnabled || Flow->ControlRts() == rtsEnabled) {
        setting = fsDtrRts;
    }
    return setting;
}

// The other flow settings (CTS/DSR flow, DSR sensitivity, continue on Xoff) stay as they are.
void ApplyFlowSetting(int Setting, TVaFlowControl* Flow) {
    const bool lines = Setting == fsDtrRts;
    const bool xonXoff = Setting == fsXonXoff;
    Flow->SetControlDtr(lines ? dtrEnabled : dtrDisabled);
    Flow->SetControlRts(lines ? rtsEnabled : rtsDisabled);
    Flow->SetXonXoffOut(xonXoff);
    Flow->SetXonXoffIn(xonXoff);
}

void ShowSettings(TVaConfigForm* Form, TVaComm* Comm) {
    // The names must be in the list before IndexOf can find the current device among them.
    Comm->GetComPortNames(Form->COMPORTS->Items());
    const int current = Form->COMPORTS->Items()->IndexOf(CurrentDevice(Comm));
    // IndexOf gives a negative result for a device that is not listed; the first entry is selected
    // then.
    Form->COMPORTS->SetItemIndex(current >= 0 ? current : 0);
    Form->BAUDRATES->SetItemIndex(Comm->Baudrate());
    Form->STOPBITS->SetItemIndex(Comm->Stopbits());
    Form->PARITYSETTING->SetItemIndex(Comm->Parity());
    Form->DATABITS->SetItemIndex(Comm->Databits());
    Form->USERBAUDRATE->SetValue(Comm->UserBaudrate());
    // Sets the starting visibility; BAUDRATESChange applies the same test when the user picks
    // another rate.
    Form->USERBAUDRATE->SetVisible(Comm->Baudrate() == brUser);
    Form->FLOWSETTING->SetItemIndex(FlowSettingOf(Comm->FlowControl()));
}

void ApplySettings(const TVaConfigForm* Form, TVaComm* Comm) {
    ApplyPortChoice(Form->COMPORTS, Comm);
    // The position is the enumerator's value: "9600" is item 7 and br9600 is 7.
    Comm->SetBaudrate(TVaBaudrate(Form->BAUDRATES->ItemIndex()));
    Comm->SetStopbits(TVaStopbits(Form->STOPBITS->ItemIndex()));
    Comm->SetDatabits(TVaDatabits(Form->DATABITS->ItemIndex()));
    Comm->SetParity(TVaParity(Form->PARITYSETTING->ItemIndex()));
    // With a fixed rate chosen, the port keeps the user-defined rate it had.
    if (Form->BAUDRATES->ItemIndex() == brUser) {
        Comm->SetUserBaudrate(Form->USERBAUDRATE->Value());
    }
    ApplyFlowSetting(Form->FLOWSETTING->ItemIndex(), Comm->FlowControl());
}

}  // namespace

TVaConfigForm::TVaConfigForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetCaption(QStringLiteral("COM port configuration"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(250);
    Label1 = AddLabel(this, "Label1", "COM port:", 12);
    // Device paths (/dev/serial/by-id/...) are long: the list takes the form's width.
    COMPORTS = AddList(this, "COMPORTS", 8, 324);
    Label2 = AddLabel(this, "Label2", "Baud rate:", 40);
    BAUDRATES = AddList(this, "BAUDRATES", 36, 110);
    // Same order as TVaBaudrate, starting with "user" because brUser is 0. A rate added to one
    // must be added at the same place in the other.
    for (const char* const rate :
         {"user", "110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400",
          "56000", "57600", "115200", "128000", "256000"}) {
        BAUDRATES->Items()->Add(QString::fromLatin1(rate));
    }
    BAUDRATES->OnChange = [this](TObject* Sender) { BAUDRATESChange(Sender); };
    Button1 = AddButton(this, "Button1", "OK", 256, mrOk);
    Button1->SetDefault(true);
    Button2 = AddButton(this, "Button2", "Cancel", 337, mrCancel);
    Button2->SetCancel(true);
    // ShowSettings and ApplySettings work on the port passed to them by Execute, not on this one.
    VaComm1 = new TVaComm(this);
    VaComm1->SetName(QStringLiteral("VaComm1"));
    PARITYSETTING =
        AddGroup(this, "PARITYSETTING", "Parity", 8, {"None", "Odd", "Even", "Mark", "Space"});
    STOPBITS = AddGroup(this, "STOPBITS", "Stop bits", 112, {"1", "1,5", "2"});
    // Position 0 is db4 and position 4 is db8, so a caption is its position plus 4.
    DATABITS = AddGroup(this, "DATABITS", "Data bits", 216, {"4", "5", "6", "7", "8"});
    FLOWSETTING =
        AddGroup(this, "FLOWSETTING", "Flow control", 320, {"None", "DTR/RTS", "Xon/Xoff"});
    USERBAUDRATE = AddControl<TSpinEdit>(this, "USERBAUDRATE", 206, 36, 100, 22);
    // A rate is never negative; the limits keep a typed "-" out of the port's settings.
    USERBAUDRATE->SetMinValue(0);
    USERBAUDRATE->SetMaxValue(std::numeric_limits<int>::max());
    EndLoading();
}

void TVaConfigForm::BAUDRATESChange(TObject* /*Sender*/) {
    USERBAUDRATE->SetVisible(BAUDRATES->ItemIndex() == brUser);
}

TVaConfigDialog::TVaConfigDialog(TComponent* AOwner) : TComponent(AOwner) {}

// Registers with the new port for free notification, so that Notification is told of its
// destruction even if the two components have different owners. The registration with the former
// port is withdrawn first. A null Value just detaches the dialog.
void TVaConfigDialog::SetComm(TVaComm* Value) {
    if (Value == comm_) {
        return;
    }
    if (comm_ != nullptr) {
        comm_->RemoveFreeNotification(this);
    }
    comm_ = Value;
    if (comm_ != nullptr) {
        comm_->FreeNotification(this);
    }
}

void TVaConfigDialog::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Without this reset comm_ would point to a destroyed port, and Execute's null check would not
    // catch it.
    if (Operation == TOperation::opRemove && AComponent == comm_) {
        comm_ = nullptr;
    }
}

int TVaConfigDialog::Execute() {
    if (comm_ == nullptr) {
        throw Exception(QStringLiteral("No TVaComm instance assigned."));
    }
    // The unique_ptr destroys the form on every way out, also when ApplySettings raises because
    // the port refuses a value.
    const auto form = std::make_unique<TVaConfigForm>(Application);
    ShowSettings(form.get(), comm_);
    const TModalResult result = form->ShowModal();
    if (result == mrOk) {
        // Must run before the form is destroyed, since the choices are read from its controls.
        ApplySettings(form.get(), comm_);
    }
    return result;
}
