// The port-settings dialog: a modal form, built anew each time it is shown, on which the user
// picks one of the system's ports and its line settings; OK writes them to the port component.
#pragma once

#include "platform/ui/Forms.h"
#include "serial/VaComm.h"

class TButton;
class TComboBox;
class TLabel;
class TRadioGroup;
class TSpinEdit;

class TVaConfigForm : public TForm {
public:
    explicit TVaConfigForm(TComponent* AOwner);

    // Shows the user-defined rate only while "user" is the chosen rate.
    void BAUDRATESChange(TObject* Sender);

    // Owned by the form, in creation order.
    TLabel* Label1;
    TComboBox* COMPORTS;
    TLabel* Label2;
    TComboBox* BAUDRATES;  // index = TVaBaudrate
    TButton* Button1;
    TButton* Button2;
    TVaComm* VaComm1;            // the form's own port; never opened
    TRadioGroup* PARITYSETTING;  // index = TVaParity
    TRadioGroup* STOPBITS;       // index = TVaStopbits
    TRadioGroup* DATABITS;       // index = TVaDatabits
    TRadioGroup* FLOWSETTING;    // none, DTR/RTS, Xon/Xoff
    TSpinEdit* USERBAUDRATE;
};

class TVaConfigDialog : public TComponent {
public:
    explicit TVaConfigDialog(TComponent* AOwner);

    TVaComm* Comm() const { return comm_; }
    void SetComm(TVaComm* Value);

    // Shows the settings of Comm; OK writes the choices back. Returns the form's modal result
    // (mrOk for OK). Raises Exception when no port is assigned.
    int Execute();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TVaComm* comm_ = nullptr;
};
