// Port control: the form's creation and destruction, the open/close toggle, the port
// dialog, and what a port error does; and the two sets of controls that follow the port.
#pragma once

class TBuiltForm;
class TQV61umM;

void FormCreate(TQV61umM& Form);
// Runs while the form is being destroyed, when it is no more than a TBuiltForm.
void FormDestroy(TBuiltForm& Form);
void CommsOpenCloseButtonClick(TQV61umM& Form);
void CommsSetupButtonClick(TQV61umM& Form);
void ModemComPortError(TQV61umM& Form);

// The controls of an open port, and of a closed one (also after an error or a give-up of the
// status poll); a chain still running then ends.
void ShowPortOpened(TQV61umM& Form);
void ShowPortClosed(TQV61umM& Form);
