// The device's SMS answers, as the modem hands them to the line: a "+CMT:" header with the
// sender's number, then the body line. A "PRG:" body confirms a page programmed, a "REQ:" body
// carries a page asked for (decoded into the window), anything else is free text. Each answer
// is logged in DatacallMemo, the page answers also in status panel 1.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

// The rlCmt action: keeps the sender and makes the next line the body.
void SmsHeaderAnswer(TQV61umM& Form, const AnsiString& Line);
// The rlSmsBody action. A body whose address or "MEM:" field is not 4 and 128 hexadecimal
// digits raises "No Hex-Number" before anything changes, so the next line is a body again.
void SmsBodyAnswer(TQV61umM& Form, const AnsiString& Line);
