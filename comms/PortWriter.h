// The one writer of every text the device link sends (direct commands, modem commands, SMS):
// converted to Windows-1252 and written with one WriteText of ModemComPort. A write that the
// line does not take within the port's write time-out is purged from the output queue, so the
// next command starts on a clean line; nothing more is said. On a closed port nothing is sent.
// Each write notes its tick, which the modem's hang-up timing reads.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

// The fixed password field of every direct command; not the ProgPassword setting.
inline const String kDirectPasswordField = QStringLiteral("TLG*22196#");

// Command + Arguments + the password field + CR LF.
String DirectCommand(const String& Command, const String& Arguments = String());

// What a command the user asked for says when the port is closed, after its name.
inline const String kPortClosedSuffix = QStringLiteral(" (not sent: port closed)");

void WriteToPort(TQV61umM& Form, const String& Text);
void SendDirectCommand(TQV61umM& Form, const String& Command, const String& Arguments = String());
// SendDirectCommand for a command the user's click names What: on a closed port the status bar
// says What + kPortClosedSuffix instead.
void SendUserCommand(TQV61umM& Form, const String& What, const String& Command,
                     const String& Arguments = String());
