// The single direct commands of the Test page and the data-call tab: the clock, counters,
// hour meters, data-call password, outputs and serial number; the service password that shows
// the serial-number controls; and the controller's replies to them. Commands are written and
// forgotten; replies are shown whenever they arrive.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/String.h"

class TQV61umM;

// The only text that shows the serial-number controls (exact, case-sensitive).
inline const String kServicePassword = QStringLiteral("mirtalosk");

// The arguments of "*PCCTR" for a moment: hh mm ss dd MM yy as two-digit BCD fields, then the
// weekday digit, 1 Monday .. 7 Sunday. A year before 2000 is sent as "00".
String ClockArguments(TDateTime When);

void SetDateTimeButtonClick(TQV61umM& Form);
void GetCountersButtonClick(TQV61umM& Form);
void GetHourmetersButtonClick(TQV61umM& Form);
void AdvSmoothButton1Click(TQV61umM& Form);
// Output 1..8: toggles its switch, then sends the mask of all eight.
void OutputSwitchClick(TQV61umM& Form, int Output);
// On a closed port nothing is sent and the status bar says "Set Serial Number (not sent: port
// closed)": the button stands behind the service password, not behind the port's state.
void SetSerialButtonClick(TQV61umM& Form);
void SigbarDblClick(TQV61umM& Form);
void Button1Click(TQV61umM& Form);

// The rlCpct and rlCpss actions.
void CommandReplyAnswer(TQV61umM& Form, const AnsiString& Line);
void SerialNumberAnswer(TQV61umM& Form, const AnsiString& Line);
