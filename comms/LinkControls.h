// The main form's components that the device link works on, reached by their names.
#pragma once

#include "app/QV61umM.h"

class TAbColBitBtn;
class TControl;
class TMemo;
class TTimer;
class TVaCapture;
class TVaComm;
class TVaConfigDialog;

inline const String kPortName = QStringLiteral("ModemComPort");

// False while the form is built without its port (its pages have not joined it yet): the
// form's creation and destruction then have nothing to set up or close.
bool HasLinkComponents(TQV61umM& Form);

TVaComm* ModemComPort(TQV61umM& Form);
TVaCapture* MessageCaptureModule(TQV61umM& Form);
TVaConfigDialog* ModemComPortConfigDialog(TQV61umM& Form);
TTimer* StatusPollTimer(TQV61umM& Form);  // Timer1
TTimer* HangUpTimer(TQV61umM& Form);      // Timer2
TTimer* SendSMSTimer(TQV61umM& Form);
TAbColBitBtn* StatusRequestButton(TQV61umM& Form);
TMemo* DatacallMemo(TQV61umM& Form);
TMemo* TestMemo(TQV61umM& Form);
TMemo* SDMemo(TQV61umM& Form);
// A button or other control by name, for its Enabled and Visible.
TControl* LinkControl(TQV61umM& Form, const String& Name);
// The text of an edit (plain or enhanced) by name.
String EditText(TQV61umM& Form, const String& Name);
inline String EditText(TQV61umM& Form, const char* Name) {
    return EditText(Form, QString::fromLatin1(Name));
}
