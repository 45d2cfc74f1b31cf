// The status poll: while "Status Request" is on, Timer1 asks for a status line once a second
// and counts the requests since the last one; the fourth request without an answer is still
// sent, then the link is given up as closing the port from its button does. A tick while an
// SMS waits for its body sends and counts nothing.
#pragma once

class TQV61umM;

// A status line is asked for on every tick; more misses than this close the port.
inline constexpr int kPollMissesAllowed = 3;

void StatusRequestButtonStatusChanged(TQV61umM& Form);
void Timer1Timer(TQV61umM& Form);

// "Status Request" off and the poll stopped.
void StopStatusPoll(TQV61umM& Form);
