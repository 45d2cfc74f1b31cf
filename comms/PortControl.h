// Port control: the form's creation and destruction, the open/close toggle, the port
// dialog, and what a port error does; and the two sets of controls that follow the port.
#pragma once

#include "platform/core/String.h"

#include <functional>

class TBuiltForm;
class TQV61umM;

inline const String kPortClosedCause = QStringLiteral("Port closed");

// "Port COM1 lost" and "Port COM1 open", by the name the port was opened with.
String PortLostText(TQV61umM& Form);
String PortOpenText(TQV61umM& Form);

void FormCreate(TQV61umM& Form);
// Runs while the form is being destroyed, when it is no more than a TBuiltForm.
void FormDestroy(TBuiltForm& Form);
void CommsOpenCloseButtonClick(TQV61umM& Form);
void CommsSetupButtonClick(TQV61umM& Form);
void ModemComPortError(TQV61umM& Form);

// The controls of an open port, and of a closed one (also after an error or a give-up of the
// status poll); a chain or an SD-card download still running then ends by Cause.
void ShowPortOpened(TQV61umM& Form);
void ShowPortClosed(TQV61umM& Form, const String& Cause = kPortClosedCause);

// Runs Step, which writes to the port: a failure of the port under it (a write after its line
// went) is the port's loss, as the port's own report of it would be, whichever comes first.
void RunPortStep(TQV61umM& Form, const std::function<void()>& Step);
