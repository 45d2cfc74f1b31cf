// The system-setup pages: system parameters with the data-call connection, GPRS set-up and the
// ethernet add-on. Every control, default, limit, group and hint of those pages.
#pragma once

#include "app/QV61umM.h"
#include "app/pages/PageParts.h"

namespace pages {

// ---- System parameters and data-call connection (SystemsParameters_Tab) ----

// The system page's settings travel with this page; the site name with GPRS page 4.
inline constexpr const char* kSystemPageHint = "SMS System Config and High Speed Counter Page1";
inline constexpr const char* kSitenameHint = "SMS GPRS Config Page4";

// A text setting, its label and default, and the form's member for it where a handler names it
// (enhanced edits only).
struct TextRow {
    const char* name;
    const char* label;
    int maxLength;
    const char* text;
    TAdvEdit* TQV61umM::*member = nullptr;
};

inline constexpr TextRow kSitenameRow{"Sitename", "Site Adress / Name / Number:", 32,
                                      "SN:SiteName;", &TQV61umM::Sitename};
inline constexpr TextRow kPasswordRows[] = {
    {"ProgPassword", "Programming Password:", 10, "40528", &TQV61umM::ProgPassword},
    {"CommandPassword", "Control Password:", 10, "31874"},
    {"SimCardPin", "Simcard Pin", 10, "40528"},
};
inline constexpr int kPinEnableGroup = 50000;
inline constexpr LampRow kPinEnableLamp{0, "Submit Pin if Required"};
inline constexpr TextRow kCountryCodeRow{"CountryCode", "Country Code", 7, "+27",
                                         &TQV61umM::CountryCode};

inline constexpr FixedButton kSystemButtons[] = {
    {110, "SMS System Config LCD and High Speed Counter Page1"},
    {111, "Get System Config LCD and High Speed Counter Page1"},
};

// The number every SMS and data call goes to: "+" and digits only.
inline constexpr TextRow kRemoteNumberRow{"RemoteCellphoneNumber",
                                          "Remote Quorvan Cellphone Number", 15, "",
                                          &TQV61umM::RemoteCellphoneNumber};
inline constexpr const char* kPhoneNumberChars = "+,1,2,3,4,5,6,7,8,9,0";
inline constexpr const char* kRemoteNumberEmptyText = "Cellphone 2";
inline constexpr TextRow kCommandTextRow{"SMSCommandText", "SMS Message or Modem Command", 32,
                                         "Test Message", &TQV61umM::SMSCommandText};

// The modem buttons, two to a row, in the order a user works with a modem: set it up, call,
// talk, hang up; the log's "Clear" last, beside the log.
struct SmoothButtonEntry {
    const char* name;
    const char* caption;
    TAdvSmoothButton* TQV61umM::*member;
};
inline constexpr SmoothButtonEntry kModemButtons[] = {
    {"AdvSmoothButton10", "SETUP MODEM", &TQV61umM::AdvSmoothButton10},
    {"AdvSmoothButton4", "Connect to Remote Quorvan", &TQV61umM::AdvSmoothButton4},
    {"AdvSmoothButton1", "Activate Data Communications", &TQV61umM::AdvSmoothButton1},
    {"AdvSmoothButton9", "Disconnect Remote Quorvan", &TQV61umM::AdvSmoothButton9},
    {"AdvSmoothButton7", "Send SMS", &TQV61umM::AdvSmoothButton7},
    {"AdvSmoothButton8", "Send Command", &TQV61umM::AdvSmoothButton8},
    {"AdvSmoothButton12", "Set Date/Time via SMS", &TQV61umM::AdvSmoothButton12},
    {"AdvSmoothButton6", "Clear", &TQV61umM::AdvSmoothButton6},
};

// ---- GPRS set-up (GPRSSetup_Tab) ----

inline constexpr const char* kGprsPageHints[] = {"SMS GPRS Config Page1", "SMS GPRS Config Page2",
                                                 "SMS GPRS Config Page3",
                                                 "SMS GPRS Config Page4 + Sitename"};

inline constexpr int kGprsEnableGroup = 1250;
inline constexpr int kGprsConnectionTypeGroup = 1251;
inline constexpr int kGprsIpOrDomainGroup = 1252;
inline constexpr int kGprsAckGroup = 1253;
inline constexpr int kGprsClearSmsGroup = 1254;

inline constexpr LampRow kGprsEnableLamp{0, "Enable GPRS Functionality:"};
inline constexpr LampRow kGprsConnectionTypeLamps[] = {{0, "TCP"}, {1, "UDP"}};
inline constexpr LampRow kGprsAckLamps[] = {{0, "Server Acknowledge"}, {1, "No Acknoledgement"}};
inline constexpr LampRow kGprsClearSmsLamp{
    0, "CLR SMS Alarm if GPRS succesfully transmitted to the server"};

// The server is reached by its address (bit 0) or its domain name (bit 1); each lamp stands
// beside its field's label.
inline constexpr const char* kServerByAddress = "Connection_IP_or_Domain";
inline constexpr const char* kServerByDomain = "AbLED1379";
inline constexpr const char* kServerAddressLabel = "GPRS SVR IP address:";
inline constexpr const char* kServerDomainLabel = "GPRS SVR Domain Name:";

inline constexpr TextRow kOwnNumberRow{"GPRS_Cellnumber_Edit", "Own Cellphone Number:", 15, ""};
inline constexpr TextRow kApnRow{"GPRS_APN_Edit", "APN:", 31, "internet"};
inline constexpr TextRow kApnAccessRows[] = {
    {"GPRS_UserName_Edit", "APN User Name:", 31, "vomba"},
    {"GPRS_Password_Edit", "APN Password:", 31, "vomba"},
};
inline constexpr TextRow kDomainRow{"GPRS_ServerDomain_Edit", "", 63, "www.example.com"};
inline constexpr TextRow kLoginRows[] = {
    {"GPRS_Login_Password_Edit", "GPRS Login Password:", 10, "trelkin"},
    {"ConnectionPort", "ConnectionPort:", 7, "50000"},
};

// An address of four octet edits Stem1 to Stem4, at most 3 characters each. `loose` names the
// octet (1 to 4) that takes any character, 0 for none.
struct AddressRow {
    const char* stem;
    const char* label;
    int octets[4];
    int loose;
};

inline constexpr AddressRow kServerAddressRow{
    "GPRS_ServerIP_Edit", kServerAddressLabel, {0, 0, 0, 0}, 0};
inline constexpr AddressRow kNameServerRows[] = {
    {"GPRS_DNS1_Edit", "DNS1:", {8, 8, 8, 8}, 2},
    {"GPRS_DNS2_Edit", "DNS2:", {8, 8, 4, 4}, 2},
};

// The send and get buttons of each GPRS page, then the four GPRS commands.
inline constexpr FixedButton kGprsPageButtons[][2] = {
    {{109, "SMS GPRS Config Page1"}, {102, "Get GPRS Config Page1"}},
    {{108, "SMS GPRS Config Page2"}, {105, "Get GPRS Config Page2"}},
    {{107, "SMS GPRS Config Page3"}, {104, "Get GPRS Config Page3"}},
    {{106, "SMS GPRS Config Page4 + Sitename"}, {103, "Get GPRS Config Page4 + Sitename"}},
};
inline constexpr FixedButton kGprsCommandButtons[] = {
    {112, "Program GPRS1 via SMS"},
    {113, "Program GPRS2 via SMS"},
    {114, "Set GPRS ON via SMS"},
    {115, "Set GPRS OFF via SMS"},
};

// ---- Ethernet add-on (AdvSmoothTabPage2) ----

inline constexpr const char* kEthernetHint = "SMS GPRS Config Page4";
inline constexpr int kEthernetGroup = 40000;
inline constexpr std::int32_t kEthernetDefault = 2;  // DHCP on
inline constexpr LampRow kEthernetLamps[] = {{0, "Enable Ethernet Addon"}, {1, "Enable DHCP"}};
inline constexpr const char* kEthernetHead = "Enable_Ethernet";
inline constexpr const char* kDhcpLamp = "Enable_DHCP";

// Each octet's key press moves the focus on (its handler is the edit's name + "KeyPress").
inline constexpr AddressRow kEthernetRows[] = {
    {"OwnIP", "Own IP", {192, 168, 1, 200}, 0},
    {"SubnetIP", "Subnet IP", {255, 255, 255, 0}, 0},
    {"GatewayIP", "Gateway IP", {192, 168, 1, 254}, 0},
};

// ---- Panel places (the sub-page is 642 x 591) ----

// A panel's place; a height of 0 makes the panel as high as its rows, the next panel of its
// column standing below it.
struct PanelBox {
    const char* caption;
    int left;
    int top;
    int width;
    int height = 0;
};

inline constexpr int kLeftColumn = 8;
inline constexpr int kRightColumn = 326;
inline constexpr int kColumnTop = 8;
inline constexpr int kColumnWidth = 308;

inline constexpr PanelBox kSystemPanel{"System Parameters", kLeftColumn, kColumnTop, kColumnWidth};
// The system page's two buttons across the page's foot: their captions are long.
inline constexpr PanelBox kSystemSmsPanel{"System Config via SMS", kLeftColumn, 497, 626, 86};
inline constexpr PanelBox kDatacallPanel{"Datacall Connection", kRightColumn, kColumnTop,
                                         kColumnWidth, 481};

// GPRS page 1 and the commands on the left, wide enough for the longest lamp caption; pages 2
// to 4 on the right.
inline constexpr int kGprsLeftWidth = 350;
inline constexpr int kGprsRightColumn = kLeftColumn + kGprsLeftWidth + 8;
inline constexpr int kGprsRightWidth = 642 - 8 - kGprsRightColumn;
inline constexpr const char* kGprsPanelCaptions[] = {"GPRS Connection", "Access Point Login",
                                                     "Server Domain", "Server Login and Port"};
inline constexpr const char* kGprsCommandCaption = "GPRS Commands via SMS";

inline constexpr PanelBox kEthernetPanel{"Ethernet Addon", kLeftColumn, kColumnTop, kColumnWidth};

}  // namespace pages
