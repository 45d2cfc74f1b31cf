// The main window of the configuration tool, built in code under the loading protocol: its
// components owned by the form and created in a fixed order while it loads, then its events
// bound from the handler table, then Loaded in creation order and FormCreate. The frame's
// single components are members; families (the phone book's fields, the pages' controls) are
// reached by name with Control<T>.
#pragma once

#include "app/BuiltForm.h"

class TAdvSmoothButton;
class TAdvSmoothLabel;
namespace AdvOfficeStatusBar {
class TAdvOfficeStatusBar;
}
class TAdvSmoothPanel;
class TAdvSmoothProgressBar;
class TAdvSmoothTabPager;
class TAdvSmoothToggleButton;
class TDateTimePicker;
class TMemo;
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
    TAdvSmoothPanel* CellphoneNumbersPanel = nullptr;
    TAdvSmoothPanel* AdvSmoothPanel1 = nullptr;
    TAdvSmoothButton* CommsSetupButton = nullptr;
    TAdvSmoothToggleButton* CommsOpenCloseButton = nullptr;
    TAdvSmoothProgressBar* ConfigProgressBar = nullptr;
    AdvOfficeStatusBar::TAdvOfficeStatusBar* StatusBar = nullptr;
    TAdvSmoothTabPager* Test_Page = nullptr;
    TAdvSmoothButton* AdvSmoothButton2 = nullptr;
    TAdvSmoothButton* AdvSmoothButton3 = nullptr;
    TAdvSmoothButton* Read_Button = nullptr;
    TAdvSmoothButton* Program_Button = nullptr;

    // The SD-card logger page: the log download's dates, button, progress label and memo.
    TDateTimePicker* FromDateTimePicker = nullptr;
    TDateTimePicker* ToDateTimePicker = nullptr;
    TAdvSmoothButton* AdvSmoothButton5 = nullptr;
    TAdvSmoothLabel* LogDownloadLabel = nullptr;
    TMemo* SDMemo = nullptr;
};
