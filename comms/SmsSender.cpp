#include "comms/SmsSender.h"

#include "app/QV61umM.h"
#include "comms/ChainRun.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/PortWriter.h"
#include "device/FieldCheck.h"
#include "device/PageTable.h"
#include "instruments/AbLED.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Timer.h"
#include "serial/VaComm.h"

#include <QtCore/QStringList>

namespace {

// The four octet edits Stem1 to Stem4, joined by dots.
String DottedAddress(TQV61umM& Form, const char* Stem) {
    QStringList octets;
    for (int octet = 1; octet <= 4; ++octet) {
        octets << EditText(Form, QString::fromLatin1(Stem) + QString::number(octet));
    }
    return octets.join(u'.');
}

String GprsSettings1(TQV61umM& Form) {
    const bool byAddress =
        Form.Control<TAbLED>(QStringLiteral("Connection_IP_or_Domain"))->Checked();
    return QStringLiteral("#pgprs1*") + DottedAddress(Form, "GPRS_ServerIP_Edit") + u',' +
           EditText(Form, "ConnectionPort") + u',' +
           (byAddress ? QStringLiteral("1,1,") : QStringLiteral("2,1,")) +
           EditText(Form, "GPRS_APN_Edit") + u',' + EditText(Form, "GPRS_UserName_Edit") + u',' +
           EditText(Form, "GPRS_Password_Edit") + QStringLiteral(",1,1,") +
           EditText(Form, "GPRS_Login_Password_Edit") + QStringLiteral(";#");
}

String GprsSettings2(TQV61umM& Form) {
    return QStringLiteral("#pgprs2*") + DottedAddress(Form, "GPRS_DNS1_Edit") + u',' +
           DottedAddress(Form, "GPRS_DNS2_Edit") + u',' + EditText(Form, "GPRS_ServerDomain_Edit") +
           u',' + EditText(Form, "GPRS_Cellnumber_Edit") + QStringLiteral(";#");
}

// The body after "ppw*" and the password.
String BodyAfterPassword(TQV61umM& Form, const SmsCodeEntry& Entry, const String& PageDigits) {
    switch (Entry.kind) {
        case SmsBodyKind::PageWrite:
            return QStringLiteral("#SMSconfw*") + SmsPageAddressText(Entry.address) + PageDigits +
                   u'#';
        case SmsBodyKind::PageRequest:
            return QStringLiteral("#SMSconfr*") + SmsPageAddressText(Entry.address) + u'#';
        case SmsBodyKind::GprsSettings1:
            return GprsSettings1(Form);
        case SmsBodyKind::GprsSettings2:
            return GprsSettings2(Form);
        case SmsBodyKind::GprsOn:
            return QStringLiteral("#setgprs*1#");
        case SmsBodyKind::GprsOff:
            return QStringLiteral("#setgprs*0#");
    }
    return String();
}

// The modem waits at its text prompt after the header: Esc makes it drop the SMS, so that the
// next header is a command again. A port that fails here has its own error to report.
void CancelModemSms(TQV61umM& Form) {
    try {
        WriteToPort(Form, String(kEscape));
    } catch (...) {
    }
}

void LogSent(TQV61umM& Form, const SmsCodeEntry& Entry, const String& Suffix) {
    DatacallMemo(Form)->Lines()->Add(Entry.memoText + Suffix);
    ShowSentSms(Form, Entry.panelText + Suffix);
    ShowLinkStatus(Form, String());
}

}  // namespace

String SmsHeader(TQV61umM& Form) {
    return QStringLiteral("AT+CMGF=1;+CMGS=\"") + EditText(Form, "RemoteCellphoneNumber") +
           QStringLiteral("\"\r\n");
}

bool SmsBodyPending(TQV61umM& Form) {
    return SendSMSTimer(Form)->Enabled();
}

String SmsBody(TQV61umM& Form, const SmsCodeEntry& Entry) {
    String pageDigits;
    if (Entry.kind == SmsBodyKind::PageWrite) {
        // Checked again: a field changed since the click must not go out unread by the
        // controller.
        const PageEntry& page = *FindPageByAddress(Entry.address);
        CheckPageNumberFields(Form, page);
        pageDigits = PageHexText(page.Encode(Form));
    }
    return QStringLiteral("ppw*") + EditText(Form, "ProgPassword") +
           BodyAfterPassword(Form, Entry, pageDigits);
}

bool LaunchSms(TQV61umM& Form, int Code) {
    if (ChainRefused(Form)) {
        return false;
    }
    if (SmsBodyPending(Form)) {
        DatacallMemo(Form)->Lines()->Add(kSmsPendingText);
        return false;
    }
    // A page goes out with what its fields hold: a field without a number stops the SMS
    // before the modem is asked for one.
    if (const SmsCodeEntry* const entry = FindSmsCode(Code);
        entry != nullptr && entry->kind == SmsBodyKind::PageWrite) {
        CheckPageNumberFields(Form, *FindPageByAddress(entry->address));
    }
    WriteToPort(Form, SmsHeader(Form));
    Link(Form).PendingSMSCode = Code;
    SendSMSTimer(Form)->SetEnabled(true);
    return true;
}

void SendSMSTimerTimer(TQV61umM& Form) {
    // Stopped first, so that no exit, an error's included, leaves it running.
    SendSMSTimer(Form)->SetEnabled(false);
    if (const SmsCodeEntry* const entry = FindSmsCode(Link(Form).PendingSMSCode)) {
        String body;
        try {
            body = SmsBody(Form, *entry);
        } catch (...) {
            CancelModemSms(Form);
            throw;
        }
        if (!ModemComPort(Form)->Active()) {
            LogSent(Form, *entry, kPortClosedSuffix);
        } else {
            WriteToPort(Form, body + kCtrlZ);
            LogSent(Form, *entry, String());
        }
    }
    ShowDatacallPage(Form);
}
