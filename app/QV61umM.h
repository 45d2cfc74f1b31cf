// The main window of the configuration tool, built in code under the loading protocol: its
// components owned by the form and created in a fixed order while it loads, then its events
// bound from the handler table, then Loaded in creation order and FormCreate. The frame's
// single components are members; families (the phone book's fields, the pages' controls) are
// reached by name with Control<T>. The pages and the smooth controls join as their libraries
// arrive.
#pragma once

#include "app/BuiltForm.h"

class TOpenDialog;
class TPopupMenu;
class TSaveDialog;
class TTimer;
class TVaCapture;
class TVaComm;
class TVaConfigDialog;

class TQV61umM : public TBuiltForm {
public:
    // Builds the form with the handlers of the current build context (FormBuildScope).
    explicit TQV61umM(TComponent* AOwner);

    TVaComm* ModemComPort = nullptr;
    TVaConfigDialog* ModemComPortConfigDialog = nullptr;
    TVaCapture* MessageCaptureModule = nullptr;
    TTimer* Timer1 = nullptr;
    TTimer* Timer2 = nullptr;
    TTimer* SendSMSTimer = nullptr;
    TPopupMenu* CommandList = nullptr;
    TPopupMenu* SDIntervalPopup = nullptr;
    TPopupMenu* CellphoneNumbersPopup = nullptr;
    TPopupMenu* NamePopup = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;
    TSaveDialog* OpenLogFileDialog = nullptr;
};
