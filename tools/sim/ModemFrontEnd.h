// A GSM modem with the controller behind it. In command state it answers AT command lines
// (ended by CR) with results framed CR LF + text + CR LF; "AT+CMGS" takes an SMS in text mode
// after the "> " prompt, ended by Ctrl-Z (Esc cancels), and the controller's answer SMS comes
// back as "+CMT:" header and body once "+CNMI" asks for direct delivery (mt = 2; otherwise
// only "+CMTI:" is shown and the message is not kept). "ATD<number>" opens a data call that
// carries the controller's cable protocol until "+++" (guard time each side) returns to
// command state; "ATO" goes back to the call, "ATH" ends it. Echo is off unless "ATE1".
// While the tool still polls the status once a second, "+++" does not escape: either the last
// poll came less than the guard time before it, or the next poll comes less than the guard
// time after it. The "+" then go to the controller ahead of the next poll, which is no command
// and gets no answer, and the "ATH" that follows is data for the controller too: the call
// stays up. Stop the polls before hanging up.
#pragma once

#include "tools/sim/AtCommandLine.h"
#include "tools/sim/Controller.h"
#include "tools/sim/EscapeDetector.h"
#include "tools/sim/FaultyWriter.h"
#include "tools/sim/FrontEnd.h"
#include "tools/sim/LineSplitter.h"
#include "tools/sim/SmsResponder.h"

#include <string>

struct ModemSettings {
    std::uint64_t guardMs = 1000;
    // The controller's SIM number, shown as the sender of its SMS.
    std::string controllerNumber = "+27820000061";
};

class ModemFrontEnd final : public FrontEnd {
public:
    static constexpr std::size_t kMaxCommandLine = 512;
    static constexpr std::size_t kMaxSmsText = 160;

    ModemFrontEnd(Controller& controller, FaultyWriter& writer, const TrafficLog& log,
                  ModemSettings settings = {});

    void Receive(std::string_view bytes) override;
    std::optional<std::uint64_t> Deadline() const override;
    void TimeReached(std::uint64_t tick) override;

private:
    enum class State { Command, SmsText, Data };
    enum class Outcome { Ok, Error, Pending };

    void CommandByte(char byte);
    void SmsByte(char byte);
    void DataByte(char byte);
    void RunCommandLine(const std::string& line);
    Outcome Run(const AtCommand& command);
    Outcome RunBasic(const AtCommand& command);
    Outcome RunExtended(const AtCommand& command);
    Outcome Dial(const std::string& dialString);
    Outcome StartSms(const AtCommand& command);
    void SendSms();
    void DeliverSms(const std::string& body);
    void ResetSettings();
    void Result(std::string_view text);

    Controller& controller_;
    SmsResponder sms_;
    FaultyWriter& writer_;
    const TrafficLog& log_;
    ModemSettings settings_;
    State state_ = State::Command;
    std::string commandLine_;
    bool commandOverflow_ = false;
    std::string smsText_;
    bool smsOverflow_ = false;
    bool smsStarted_ = false;
    LineSplitter dataLines_;
    EscapeDetector escape_;
    bool callUp_ = false;
    bool echo_ = false;
    bool textMode_ = false;
    int newMessageMode_ = 0;  // mt of +CNMI
    bool callerId_ = false;
    bool extendedRing_ = false;
    int messageReference_ = 0;
};
