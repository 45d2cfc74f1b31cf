// The two phases of a configuration SMS. A launcher writes the modem's send-SMS header with
// the device's number, keeps its code in PendingSMSCode and starts SendSMSTimer; 250 ms later,
// with the modem at its text prompt, the tick writes the code's body and Ctrl-Z, logs the code's
// texts and shows the data-call page. The modem's prompt and result are never read.
//
// While a body is pending, anything else written would land in the SMS text: launchers, the
// modem buttons and the status poll write nothing then.
#pragma once

#include "comms/PortWriter.h"
#include "comms/SmsCodeTable.h"
#include "platform/core/String.h"

class TQV61umM;

inline constexpr QChar kCtrlZ = QChar(0x1A);
inline constexpr QChar kEscape = QChar(0x1B);
inline const String kSmsPendingText =
    QStringLiteral("SMS not sent: the previous SMS is still being sent");

// "AT+CMGF=1;+CMGS=" + the quoted text of RemoteCellphoneNumber + CR LF.
String SmsHeader(TQV61umM& Form);
// True from a launcher until its tick.
bool SmsBodyPending(TQV61umM& Form);

// The body of a code before its Ctrl-Z. A page write checks the page's fields and runs its
// encoder first; the password is read after it.
String SmsBody(TQV61umM& Form, const SmsCodeEntry& Entry);

// The launcher step with Code; false, with a line in DatacallMemo, while a body is pending,
// and with the chain's text in the status bar while a cable chain runs.
bool LaunchSms(TQV61umM& Form, int Code);
void SendSMSTimerTimer(TQV61umM& Form);
