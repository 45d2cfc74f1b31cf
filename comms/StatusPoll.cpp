/*
 * Runs the poll timer from the state of the request button and closes the port when too many
 * requests in a row stay unanswered.
 */
#include "comms/StatusPoll.h"

#include "comms/LinkControls.h"
#include "comms/LinkState.h"
#include "comms/PortControl.h"
#include "comms/PortWriter.h"
#include "comms/SmsSender.h"
#include "instruments/AbCBitBt.h"
#include "platform/ui/Timer.h"
#include "serial/VaComm.h"

void StatusRequestButtonStatusChanged(TQV61umM& Form) {
    if (StatusRequestButton(Form)->Checked()) {
        StatusPollTimer(Form)->SetEnabled(true);
        // Misses left from an earlier run must not shorten the new one.
        Link(Form).PollMissCount = 0;
    } else {
        StatusPollTimer(Form)->SetEnabled(false);
    }
}

void Timer1Timer(TQV61umM& Form) {
    // A request now would land in the SMS text the modem is waiting for; the next tick polls.
    if (SmsBodyPending(Form)) {
        return;
    }
    LinkState& link = Link(Form);
    // Counted before sending; StatusLineAnswer sets the count back to 0, so it grows only while
    // answers fail to arrive.
    ++link.PollMissCount;
    SendDirectCommand(Form, QStringLiteral("*PCGD"));
    if (link.PollMissCount > kPollMissesAllowed) {
        StatusPollTimer(Form)->SetEnabled(false);
        StatusRequestButton(Form)->SetChecked(false);
        ModemComPort(Form)->Close();
        ShowPortClosed(Form);
    }
}

void StopStatusPoll(TQV61umM& Form) {
    StatusPollTimer(Form)->SetEnabled(false);
    StatusRequestButton(Form)->SetChecked(false);
}
