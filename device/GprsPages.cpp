/*
 * Builds the layouts of the GPRS pages, one function a page, and picks one by page number. The
 * order of the Add calls is the order of the fields in the page, so moving or resizing one shifts
 * those after it and changes what is exchanged with the controller.
 */
#include "device/GprsPages.h"

namespace {

using K = PageFieldKind;

// 16 bytes of number, 4 statuses, 3 addresses of 4 bytes and 32 bytes of access point name make
// 64.
PageLayout GprsLinkLayout() {
    return PageLayoutBuilder()
        .Add(K::EditText, QStringLiteral("GPRS_Cellnumber_Edit"), 16)
        .Add(K::Status, QStringLiteral("GPRS_Enable_Status"))
        .Add(K::Status, QStringLiteral("GPRS_Connection_Type"))
        .Add(K::Status, QStringLiteral("GPRS_Server_Ack_State"))
        .Add(K::Status, QStringLiteral("Clr_SMS_If_GPRS_TX_Status"))
        .Address(QStringLiteral("GPRS_ServerIP_Edit"))
        .Address(QStringLiteral("GPRS_DNS1_Edit"))
        .Address(QStringLiteral("GPRS_DNS2_Edit"))
        .Add(K::EditText, QStringLiteral("GPRS_APN_Edit"), 32)
        .Build();
}

PageLayout GprsAccessLayout() {
    return PageLayoutBuilder()
        .Add(K::EditText, QStringLiteral("GPRS_UserName_Edit"), 32)
        .Add(K::EditText, QStringLiteral("GPRS_Password_Edit"), 32)
        .Build();
}

// The domain takes all 64 bytes, which leaves no room for another field.
PageLayout GprsDomainLayout() {
    return PageLayoutBuilder()
        .Add(K::EditText, QStringLiteral("GPRS_ServerDomain_Edit"), 64)
        .Build();
}

// The parts are 10 + 1 + 7 + 1 + 12 + 1 + 32 = 64 bytes; the zero byte puts Sitename at offset 32.
// The configuration file takes its site from the same control.
PageLayout GprsEthernetLayout() {
    return PageLayoutBuilder()
        .Add(K::EditText, QStringLiteral("GPRS_Login_Password_Edit"), 10)
        .Add(K::Status, QStringLiteral("Connection_IP_or_Domain"))
        .Add(K::EditText, QStringLiteral("ConnectionPort"), 7)
        .Add(K::Status, QStringLiteral("Enable_Ethernet"))
        .Address(QStringLiteral("OwnIP"))
        .Address(QStringLiteral("SubnetIP"))
        .Address(QStringLiteral("GatewayIP"))
        .Zero(1)
        .Add(K::AdvText, QStringLiteral("Sitename"), 32)
        .Build();
}

}  // namespace

PageLayout GprsLayout(int Page) {
    switch (Page) {
        case 1:
            return GprsLinkLayout();
        case 2:
            return GprsAccessLayout();
        case 3:
            return GprsDomainLayout();
        // Takes page 4 and also any number outside 1 to 4, without an error.
        default:
            return GprsEthernetLayout();
    }
}
