// The main window of the configuration tool, built in code under the loading protocol: its
// components owned by the form and created in a fixed order while it loads, then its events
// bound from the handler table, then Loaded in creation order and FormCreate. The frame's
// single components are members; families (the phone book's fields, the pages' controls) are
// reached by name with Control<T>.
#pragma once

#include "app/BuiltForm.h"

class TAbBar;
class TAbColBitBtn;
class TAbLED;
class TAbNumSpin;
class TAbValueInd;
class TAdvEdit;
class TAdvSmoothButton;
class TAdvSmoothLabel;
namespace AdvOfficeStatusBar {
class TAdvOfficeStatusBar;
}
class TAdvSmoothPanel;
class TAdvSmoothProgressBar;
class TAdvSmoothTabPager;
class TAdvSmoothToggleButton;
class TButton;
class TDateTimePicker;
class TEdit;
class TLabel;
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

    // System parameters, data-call connection and GPRS set-up.
    TAdvEdit* Sitename = nullptr;
    TAdvEdit* ProgPassword = nullptr;
    TAdvEdit* CountryCode = nullptr;
    TAdvEdit* RemoteCellphoneNumber = nullptr;
    TAdvEdit* SMSCommandText = nullptr;
    TMemo* DatacallMemo = nullptr;
    TAdvSmoothButton* AdvSmoothButton1 = nullptr;
    TAdvSmoothButton* AdvSmoothButton4 = nullptr;
    TAdvSmoothButton* AdvSmoothButton6 = nullptr;
    TAdvSmoothButton* AdvSmoothButton7 = nullptr;
    TAdvSmoothButton* AdvSmoothButton8 = nullptr;
    TAdvSmoothButton* AdvSmoothButton9 = nullptr;
    TAdvSmoothButton* AdvSmoothButton10 = nullptr;
    TAdvSmoothButton* AdvSmoothButton12 = nullptr;
    TEdit* GPRS_Cellnumber_Edit = nullptr;

    // The test page.
    TAbColBitBtn* StatusRequestButton = nullptr;
    TAdvSmoothButton* SetDateTimeButton = nullptr;
    TAdvSmoothButton* GetCountersButton = nullptr;
    TAdvSmoothButton* GetHourmetersButton = nullptr;
    TAdvSmoothButton* SetSerialButton = nullptr;
    TAdvEdit* SNTextEdit = nullptr;
    TAbLED* ResetHMC = nullptr;
    TAbBar* Sigbar = nullptr;
    TAbColBitBtn* RTC_Display = nullptr;
    TAbColBitBtn* SerialDisplay = nullptr;
    TAbColBitBtn* SNDisplay = nullptr;
    TAbColBitBtn* VersionDisplay = nullptr;
    TAbColBitBtn* SDCardDisplay = nullptr;
    TAbValueInd* BattInd = nullptr;
    TAbValueInd* ChargerInd = nullptr;
    TAbValueInd* BatLoadInd = nullptr;
    TAbLED* ModeNLed = nullptr;
    TAbLED* ModeALed = nullptr;
    TAbLED* ModeBLed = nullptr;
    TAbLED* TamperLED = nullptr;
    TMemo* TestMemo = nullptr;
    TButton* Button1 = nullptr;
    // The power page's battery fault level and its value in volts.
    TAbNumSpin* BattFaultLevel = nullptr;
    TLabel* VoltageLabel = nullptr;

    // The Hybrid/HSC page's components that the status and unit handlers write or read.
    TAbNumSpin* CuttFrequency = nullptr;
    TAbNumSpin* HybridVoltageLimit = nullptr;
    TAbNumSpin* HybridCurrentLimit = nullptr;
    TLabel* BatVoltText = nullptr;
    TLabel* BatCurrentText = nullptr;
    TAbLED* HSM_Radio = nullptr;
    TAbLED* BatVoltLed = nullptr;
    TAbLED* GenRunLed = nullptr;
    TAbColBitBtn* ChargingTime = nullptr;
    TAbColBitBtn* Prev_ChargingTime = nullptr;
    TAbValueInd* HybridBatVolt = nullptr;
    TAbValueInd* HybridBatCurrent = nullptr;

    // The analog Help page's 4-20 mA calculator.
    TAbNumSpin* Raw4ma = nullptr;
    TAbNumSpin* Raw20mA = nullptr;
    TAbNumSpin* Signal4mA = nullptr;
    TAbNumSpin* Signal20mA = nullptr;
    TAbNumSpin* CalcMult = nullptr;
    TAbNumSpin* CalcOffset = nullptr;
    TAdvSmoothButton* AdvSmoothButton11 = nullptr;
    // The SD-card logger page: the log download's dates, button, progress label and memo.
    TDateTimePicker* FromDateTimePicker = nullptr;
    TDateTimePicker* ToDateTimePicker = nullptr;
    TAdvSmoothButton* AdvSmoothButton5 = nullptr;
    TAdvSmoothLabel* LogDownloadLabel = nullptr;
    TMemo* SDMemo = nullptr;
};
