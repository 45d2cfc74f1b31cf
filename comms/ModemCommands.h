// The GSM modem's buttons on the data-call page: set-up, dial and hang-up of a data call,
// free-text SMS, a raw command, the clock SMS, and clearing the data-call log. Each button
// but "Clear" writes one text and reads no answer; the modem's result lines reach the memo
// through the reply dispatcher. While a configuration SMS waits for its body they write
// nothing, as their text would land in that SMS.
//
// The escape "+++" needs a guard time of silence on each side, so "Disconnect" stops the
// status poll, writes "+++" once the port has been quiet for 1.1 s, and Timer2 writes "ATH"
// 2 s after it. A second click while this is under way writes nothing: a second "+++" within
// the guard time would undo the escape.
#pragma once

#include "app/HandlerTable.h"
#include "platform/core/Clock.h"
#include "platform/core/String.h"

#include <cstdint>

class TQV61umM;

inline const String kModemSetUpCommand =
    QStringLiteral("AT+CMGF=1;+CNMI=2,2,0,0,0;+CLIP=1;+CRC=1\r\n");
inline const String kModemPendingText =
    QStringLiteral("Not sent: the previous SMS is still being sent");
// The port's quiet before "+++": the modem's guard time of 1 s with a margin.
inline constexpr std::uint32_t kEscapeQuietMs = 1100;

// "ppw*" + password + "#setrtc*" + hh mm ss dd MM yy + weekday digit + "#".
String ClockSmsBody(const String& Password, TDateTime When);

void AdvSmoothButton10Click(TQV61umM& Form);  // "SETUP MODEM"
void AdvSmoothButton4Click(TQV61umM& Form);   // "Connect to Remote Quorvan"
void AdvSmoothButton9Click(TQV61umM& Form);   // "Disconnect Remote Quorvan"
void Timer2Timer(TQV61umM& Form);
void AdvSmoothButton7Click(TQV61umM& Form);   // "Send SMS"
void AdvSmoothButton8Click(TQV61umM& Form);   // "Send Command"
void AdvSmoothButton12Click(TQV61umM& Form);  // "Set Date/Time via SMS"
void AdvSmoothButton6Click(TQV61umM& Form);   // "Clear"

// True from a "Disconnect" click until its "ATH" is written.
bool HangUpUnderWay(TQV61umM& Form);

void RegisterModemCommands(HandlerTable& Table);
