// The frame's data, read by the frame builders (FrameBuild.cpp): the timers, the file dialogs,
// the popup menus with their items, and the place of the phone book's fields. Every menu
// item's click handler is the item's name followed by "Click".
#pragma once

#include "platform/graphics/Colors.h"

#include <array>
#include <span>

namespace frame {

struct TimerRow {
    const char* name;
    unsigned interval;  // milliseconds; every timer is stopped at start
    const char* handler;
};

inline constexpr std::array kTimers{
    TimerRow{"Timer1", 1000, "Timer1Timer"},
    TimerRow{"Timer2", 2000, "Timer2Timer"},
    TimerRow{"SendSMSTimer", 250, "SendSMSTimerTimer"},
};

struct DialogRow {
    const char* name;
    const char* defaultExt;
    const char* filter;
    const char* title;
    const char* fileName;
    // Save options: prompt before overwriting, no read-only box, path must exist, sizing.
    bool saveOptions;
    // The default options with a prompt before overwriting (an earlier file is kept unless the
    // user agrees).
    bool overwritePrompt = false;
};

inline constexpr DialogRow kOpenConfigDialog{
    "OpenDialog1", "qxd", "qxd|*.qxd", "Load QV61K7u-M Logger configuration file:", "", false};
inline constexpr DialogRow kSaveConfigDialog{
    "SaveDialog1", "qxd", "QuorvanDataFile|*.qxd", "Save Configuration File QV61K7u-M Logger", "",
    true};
inline constexpr DialogRow kSaveLogDialog{"OpenLogFileDialog",
                                          "txt",
                                          "Comma Delimited Text file|*.txt",
                                          "Save SD Log to Filename?",
                                          "SDLogYYYYMMDD.txt",
                                          false,
                                          true};

struct MenuItemRow {
    const char* name;
    const char* caption;
};

inline constexpr MenuItemRow kCommandItems[] = {
    {"ANOutput1On1", "AN - Output 1 On"},
    {"AFOutput1Off1", "AF - Output 1 Off"},
    {"APOutput1Pulse1", "AP - Output 1 Pulse"},
    {"BNOutput1On", "BN - Output 2 On"},
    {"BFOutput2Off1", "BF - Output 2 Off"},
    {"BPOutput2Pulse1", "BP - Output 2 Pulse"},
    {"CNOutput3On1", "CN - Output 3 On"},
    {"CFOutput3Off1", "CF - Output 3 Off"},
    {"CPOutput3Pulse1", "CP - Output 3 Pulse"},
    {"DNOutput4On1", "DN - Output 4 On"},
    {"DFOutput4Off1", "DF - Output 4 Off"},
    {"DPOutput4Pulse1", "DP - Output 4 Pulse"},
    {"ENOutput5On1", "EN - Output 5 On"},
    {"EFOutput5Off1", "EF - Output 5 Off"},
    {"EPOutput5Pulse1", "EP - Output 5 Pulse"},
    {"FNOutput6On1", "FN - Output 6 On"},
    {"FFOutput6Off1", "FF - Output 6 Off"},
    {"FPOutput6Pulse1", "FP - Output 6 Pulse"},
    {"GNOutput7On1", "GN - Output 7 On"},
    {"GFOutput7Off1", "GF - Output 7 Off"},
    {"GPOutput7Pulse1", "GP - Output 7 Pulse"},
    {"GPOutput7Pulse2", "HN - Output 8 On"},
    {"HFOutput8Off1", "HF - Output 8 Off"},
    {"HPOutput8Pulse1", "HP - Output 8 Pulse"},
    {"MNNormalMode1", "MN - Normal Mode"},
    {"MAModeA1", "MA - Mode A"},
    {"MBModeB1", "MB - Mode B"},
    {"SMSendStatusMessage1", "SM - Send Status Message"},
    {"SDLoggerEnable1", "LE - SD Logger Enable"},
    {"SDLoggerDisable1", "LD - SD Logger Disable"},
    {"SMSHourmeters141", "SH - SMS Hourmeters 1-4"},
    {"SMSHourmeters581", "Sh - SMS Hourmeters 5-8"},
    {"SMSCounters141", "SC - SMS Counters 1-4"},
    {"SMSCounters581", "Sc - SMS Counters 5-8"},
    {"LogDatatoSDCard1", "LS - Log Data to SD Card"},
    {"LogDatatoServerviaGPRS1", "LG - Log Data to Server via GPRS"},
    {"EnableModemandSMSNumber161", "ME - EnableModem and SMS Number 16"},
    {"DisableModem1", "MD - Disable Modem"},
    {"S1", "S1 - Custom Status 1"},
    {"S2", "S2 - Custom Status 2"},
    {"S3", "S3 - Custom Status 3"},
    {"S4", "S4 - Custom Status 4"},
    {"RA", "RA - Request Airtime USSD"},
};

inline constexpr MenuItemRow kSDIntervalItems[] = {
    {"N1Minute1", "1 Minute"},     {"N5Minutes1", "5 Minutes"}, {"N10Minutes1", "10 Minutes"},
    {"N20Minutes1", "15 Minutes"}, {"N301", "30 Minutes"},      {"N1Hour1", "1 Hour"},
    {"N2Hours1", "2 Hours"},       {"N6Hours1", "6 Hours"},     {"N12Hours1", "12 Hours"},
};

inline constexpr MenuItemRow kCellNumberItems[] = {
    {"SMSCellNumbers141", "SMS Cell Numbers 1-4"},
    {"SMSCellNumbers581", "SMS Cell Numbers 5-8"},
    {"SMSCellNumbers9131", "SMS Cell Numbers 9-12"},
    {"SMSCellNumbers13161", "SMS Cell Numbers 13-16"},
    {"RequeistCellNumbers141", "Request Cell Numbers 1-4"},
    {"RequeistCellNumbers581", "Request Cell Numbers 5-8"},
    {"RequeistCellNumbers9121", "Request Cell Numbers 9-12"},
    {"RequeistCellNumbers13161", "Request Cell Numbers 13-16"},
};

// "Request" is followed by two blanks in these captions.
inline constexpr MenuItemRow kNameItems[] = {
    {"SMSNames141", "SMS Names 1-4"},
    {"SMSNames581", "SMS Names 5-8"},
    {"SMSNames9121", "SMS Names 9-12"},
    {"SMSNames13161", "SMS Names 13-16"},
    {"RequestNames141", "Request  Names 1-4"},
    {"RequestNames581", "Request  Names 5-8"},
    {"RequestNames9121", "Request  Names 9-12"},
    {"RequestNames13161", "Request  Names 13-16"},
};

struct PopupRow {
    const char* name;
    std::span<const MenuItemRow> items;
};

inline constexpr std::array kPopups{
    PopupRow{"CommandList", kCommandItems},
    PopupRow{"SDIntervalPopup", kSDIntervalItems},
    PopupRow{"CellphoneNumbersPopup", kCellNumberItems},
    PopupRow{"NamePopup", kNameItems},
};

// The phone book: sixteen rows of a number field and a name field, in the phone-book panel's
// coordinates.
struct PhoneBookLayout {
    int entries;
    int numberLeft;
    int nameLeft;
    int firstTop;
    int rowPitch;
    int numberWidth;  // room for the longest placeholder, "GPRS Server/Cell 1"
    int nameWidth;
    int fieldHeight;
    int maxLength;
    int validOnlyEntries;  // the first fields that accept only the valid characters
};

inline constexpr PhoneBookLayout kPhoneBook{16, 40, 184, 56, 27, 108, 100, 21, 15, 2};
// Where the phone-book panel stands on the form.
inline constexpr int kPhoneBookPanelLeft = 8;
inline constexpr int kPhoneBookPanelTop = 5;

inline constexpr const char* kPhoneChars = "+,1,2,3,4,5,6,7,8,9,0";
inline constexpr const char* kNumberHint = "Right Click for Programming Menu";
inline constexpr const char* kNameHint = "Right Click for Names Programming Menu";
// The empty-field text of number 1; the others read "Cellphone <n>".
inline constexpr const char* kFirstNumberEmptyText = "GPRS Server/Cell 1";

// The smooth parts of the frame.
struct SmoothPanelRow {
    const char* name;
    int left, top, width, height;
    const char* caption;
    const char* captionFont;
    TColor border;
    int borderWidth;
    int rounding;
    int shadowOffset;
};

// Both panels share one fill; only the border and the caption differ.
inline constexpr TColor kPanelColor = RGB(233, 241, 250);
inline constexpr TColor kPanelColorTo = RGB(199, 216, 237);
inline constexpr TColor kPanelMirror = RGB(199, 216, 237);
inline constexpr TColor kPanelMirrorTo = RGB(231, 242, 255);

inline constexpr SmoothPanelRow kPhoneBookPanel{"CellphoneNumbersPanel",
                                                kPhoneBookPanelLeft,
                                                kPhoneBookPanelTop,
                                                305,
                                                513,
                                                "Cellphone Numbers",
                                                "Arial",
                                                RGB(51, 102, 255),
                                                3,
                                                10,
                                                10};
inline constexpr SmoothPanelRow kCommsPanel{
    "AdvSmoothPanel1", 0, 514, 305, 110, "Communications", "Tahoma", RGB(141, 178, 227), 1, 0, 0};

struct SmoothButtonRow {
    const char* name;
    int left, top, width, height;
    const char* caption;
    bool enabled;
};

// On the communications panel.
inline constexpr SmoothButtonRow kSetupButton{"CommsSetupButton", 20, 40, 120, 49, "Setup", true};
inline constexpr SmoothButtonRow kOpenCloseButton{
    "CommsOpenCloseButton", 168, 40, 116, 49, "Open Port", true};
// Under the pager: the file buttons, then the transfers to the device, usable only while the
// port is open.
inline constexpr std::array kTransferButtons{
    SmoothButtonRow{"AdvSmoothButton2", 242, 656, 185, 30, "Load from File", true},
    SmoothButtonRow{"AdvSmoothButton3", 433, 655, 185, 30, "Write to file", true},
    SmoothButtonRow{"Read_Button", 624, 655, 185, 33, "Read from Quorvan", false},
    SmoothButtonRow{"Program_Button", 815, 655, 185, 33, "Write to Quorvan", false},
};
inline constexpr const char* kButtonFont = "Tahoma";
inline constexpr int kButtonFontHeight = -16;

struct PageRow {
    const char* name;
    const char* caption;
};

// The pager's top pages in tab order; the last one is shown at start.
inline constexpr std::array kTopPages{
    PageRow{"DigitalInputs_Tab", "Digital Inputs"},
    PageRow{"Analog_Inputs_Tab", "Analog Inputs"},
    PageRow{"DigitalOutputs_Tab", "Digital Outputs"},
    PageRow{"Power_Tab", "Power"},
    PageRow{"AditionalFunc_Tab", "Additional Functions"},
    PageRow{"SystemSetup_Tab", "System Setup"},
    PageRow{"Testing_Tab", "Testing"},
};
inline constexpr int kShownTopPage = 6;
inline constexpr TColor kTopPageColor = RGB(153, 204, 255);
inline constexpr TColor kTopTabColor = RGB(227, 239, 255);

}  // namespace frame
