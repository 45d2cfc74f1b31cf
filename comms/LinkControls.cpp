/*
 * Looks up the form's components by name and hands them out with their types, so that the rest of
 * the link code need not repeat the name strings. Nothing is cached: each call searches the form
 * again, and the form keeps ownership of what is returned. The names must match those of the
 * form's components exactly.
 */
#include "comms/LinkControls.h"

#include "instruments/AbCBitBt.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"

// The port stands for all the link's components: only its presence is tested, and its type is not.
bool HasLinkComponents(TQV61umM& Form) {
    return Form.FindComponent(kPortName) != nullptr;
}

TVaComm* ModemComPort(TQV61umM& Form) {
    return Form.Control<TVaComm>(kPortName);
}

TVaCapture* MessageCaptureModule(TQV61umM& Form) {
    return Form.Control<TVaCapture>(QStringLiteral("MessageCaptureModule"));
}

TVaConfigDialog* ModemComPortConfigDialog(TQV61umM& Form) {
    return Form.Control<TVaConfigDialog>(QStringLiteral("ModemComPortConfigDialog"));
}

TTimer* StatusPollTimer(TQV61umM& Form) {
    return Form.Control<TTimer>(QStringLiteral("Timer1"));
}

TTimer* HangUpTimer(TQV61umM& Form) {
    return Form.Control<TTimer>(QStringLiteral("Timer2"));
}

TTimer* SendSMSTimer(TQV61umM& Form) {
    return Form.Control<TTimer>(QStringLiteral("SendSMSTimer"));
}

TAbColBitBtn* StatusRequestButton(TQV61umM& Form) {
    return Form.Control<TAbColBitBtn>(QStringLiteral("StatusRequestButton"));
}

TMemo* DatacallMemo(TQV61umM& Form) {
    return Form.Control<TMemo>(QStringLiteral("DatacallMemo"));
}

TMemo* TestMemo(TQV61umM& Form) {
    return Form.Control<TMemo>(QStringLiteral("TestMemo"));
}

TMemo* SDMemo(TQV61umM& Form) {
    return Form.Control<TMemo>(QStringLiteral("SDMemo"));
}

TControl* LinkControl(TQV61umM& Form, const String& Name) {
    return Form.Control<TControl>(Name);
}

// Asks for the common base class of the edits, so one function serves the different kinds.
String EditText(TQV61umM& Form, const String& Name) {
    return Form.Control<TCustomEdit>(Name)->Text();
}
