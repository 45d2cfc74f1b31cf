/*
 * Writes the modem's commands and SMS texts to the port when the data-call page's buttons are
 * clicked. Most handlers build one text and pass it through WriteUnlessSmsPending, which writes a
 * refusal to the memo instead while an SMS body is outstanding. Hanging up takes several steps
 * driven by two timers: EscapeWait brings the escape once the port is quiet, and Timer2 then
 * brings the hang-up command. The enabled states of these two timers are the only record that a
 * hang-up is under way.
 */
#include "comms/ModemCommands.h"

#include "comms/DirectCommands.h"
#include "comms/FormHandlers.h"
#include "comms/LinkControls.h"
#include "comms/LinkState.h"
#include "comms/PortWriter.h"
#include "comms/SmsSender.h"
#include "comms/StatusPoll.h"
#include "platform/core/Clock.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Timer.h"

namespace {

void EscapeWhenQuiet(TQV61umM& Form);

TTimer& EscapeWait(TQV61umM& Form) {
    return LinkTimer(Link(Form).EscapeWait, kEscapeQuietMs, [&Form] { EscapeWhenQuiet(Form); });
}

// "+++" now if the port has been quiet long enough, else once it will have been (a write in
// the meantime puts it off again); Timer2 then brings "ATH".
void EscapeWhenQuiet(TQV61umM& Form) {
    TTimer& wait = EscapeWait(Form);
    // Stopped first, because the timer would otherwise keep ticking after the escape is written.
    wait.SetEnabled(false);
    // Before the first write the tick is 0, so the whole tick count passes as quiet time.
    const std::uint64_t quiet = GetTickCount() - Link(Form).LastWriteTick;
    if (quiet < kEscapeQuietMs) {
        // Waits only for the rest: after a write 400 ms ago, 1100 - 400 = 700 ms. When the timer
        // ticks the quiet is measured afresh, so a write made meanwhile leads to another wait.
        wait.SetInterval(std::uint32_t(kEscapeQuietMs - quiet));
        wait.SetEnabled(true);
        return;
    }
    WriteToPort(Form, QStringLiteral("+++"));
    HangUpTimer(Form)->SetEnabled(true);
}

// True, with a line in the memo, while a configuration SMS waits for its body.
bool RefusedWhileSmsPending(TQV61umM& Form) {
    if (!SmsBodyPending(Form)) {
        return false;
    }
    DatacallMemo(Form)->Lines()->Add(kModemPendingText);
    return true;
}

void WriteUnlessSmsPending(TQV61umM& Form, const String& Text) {
    if (!RefusedWhileSmsPending(Form)) {
        WriteToPort(Form, Text);
    }
}

TCustomEdit* SMSCommandText(TQV61umM& Form) {
    return Form.Control<TCustomEdit>(QStringLiteral("SMSCommandText"));
}

}  // namespace

String ClockSmsBody(const String& Password, TDateTime When) {
    return QStringLiteral("ppw*") + Password + QStringLiteral("#setrtc*") + ClockArguments(When) +
           u'#';
}

void AdvSmoothButton10Click(TQV61umM& Form) {
    WriteUnlessSmsPending(Form, kModemSetUpCommand);
}

void AdvSmoothButton4Click(TQV61umM& Form) {
    WriteUnlessSmsPending(Form, QStringLiteral("ATD") + EditText(Form, "RemoteCellphoneNumber") +
                                    QStringLiteral("\r\n"));
}

// The first timer covers the time before the escape, the second the time between the escape and
// "ATH".
bool HangUpUnderWay(TQV61umM& Form) {
    return EscapeWait(Form).Enabled() || HangUpTimer(Form)->Enabled();
}

void AdvSmoothButton9Click(TQV61umM& Form) {
    if (RefusedWhileSmsPending(Form) || HangUpUnderWay(Form)) {
        return;
    }
    // The poll must stop before the wait begins: each poll written to the port would start the
    // quiet time over and could put the escape off without end.
    StopStatusPoll(Form);
    EscapeWhenQuiet(Form);
}

void Timer2Timer(TQV61umM& Form) {
    // Stopped first: a failing write must not bring "ATH" again every 2 s.
    HangUpTimer(Form)->SetEnabled(false);
    WriteToPort(Form, QStringLiteral("ATH\r\n"));
}

void AdvSmoothButton7Click(TQV61umM& Form) {
    // Ctrl+Z ends an SMS body and makes the modem send it, so it must be the last character.
    WriteUnlessSmsPending(Form, SmsHeader(Form) + SMSCommandText(Form)->Text() + kCtrlZ);
}

void AdvSmoothButton8Click(TQV61umM& Form) {
    WriteUnlessSmsPending(Form, SMSCommandText(Form)->Text() + QStringLiteral("\r\n"));
}

void AdvSmoothButton12Click(TQV61umM& Form) {
    // Tested before the edit is changed, so that a refused click leaves the user's text as it was.
    if (RefusedWhileSmsPending(Form)) {
        return;
    }
    TCustomEdit* const text = SMSCommandText(Form);
    // The body replaces what the SMS edit held and is then sent from there, so the user sees the
    // text that goes out, password included.
    text->SetText(ClockSmsBody(EditText(Form, "ProgPassword"), Now()));
    WriteToPort(Form, SmsHeader(Form) + text->Text() + kCtrlZ);
}

void AdvSmoothButton6Click(TQV61umM& Form) {
    DatacallMemo(Form)->Clear();
}

void RegisterModemCommands(HandlerTable& Table) {
    AddFormHandler(Table, "AdvSmoothButton10Click", &AdvSmoothButton10Click);
    AddFormHandler(Table, "AdvSmoothButton4Click", &AdvSmoothButton4Click);
    AddFormHandler(Table, "AdvSmoothButton9Click", &AdvSmoothButton9Click);
    AddFormHandler(Table, "Timer2Timer", &Timer2Timer);
    AddFormHandler(Table, "AdvSmoothButton7Click", &AdvSmoothButton7Click);
    AddFormHandler(Table, "AdvSmoothButton8Click", &AdvSmoothButton8Click);
    AddFormHandler(Table, "AdvSmoothButton12Click", &AdvSmoothButton12Click);
    AddFormHandler(Table, "AdvSmoothButton6Click", &AdvSmoothButton6Click);
}
