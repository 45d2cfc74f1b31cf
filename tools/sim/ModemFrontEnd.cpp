/*
 * Runs a state machine one received byte at a time: command lines, SMS text, or data-call lines
 * for the controller. A CR sends the collected line through RunCommandLine and Run to a handler,
 * whose Outcome says whether the line goes on, fails, or has its final result from the handler.
 * Answers leave through writer_, so its fault switches apply to them. callUp_ is separate from
 * state_: an escape leaves the call up, so "O" can return to it and "H" can end it. The escape
 * completes by time, so the owner must watch Deadline and call TimeReached.
 */
#include "tools/sim/ModemFrontEnd.h"

#include "tools/sim/CableFrontEnd.h"
#include "tools/sim/CivilTime.h"

#include <cstdio>

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr char kEscape = 0x1B;
constexpr int kDirectDelivery = 2;

// "yy/MM/dd,hh:mm:ss+08": the service centre's time stamp of a received SMS.
std::string TimeStamp(TDateTime moment) {
    const CivilTime time = ToCivil(moment);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d,%02d:%02d:%02d+08", time.year % 100,
                  time.month, time.day, time.hour, time.minute, time.second);
    return text;
}

// The number of a "+CMGS" set value: a non-empty quoted text.
std::optional<std::string> QuotedNumber(const std::string& value) {
    if (value.size() < 3 || value.front() != '"' || value.back() != '"') {
        return std::nullopt;
    }
    return value.substr(1, value.size() - 2);
}

// The numbers of a comma-separated list of small whole numbers, each of which must be
// digits only; nullopt otherwise.
std::optional<std::vector<int>> Numbers(const std::string& value) {
    std::vector<int> numbers;
    std::size_t at = 0;
    do {
        const std::size_t comma = value.find(',', at);
        const std::string item = value.substr(at, comma == std::string::npos ? comma : comma - at);
        if (item.empty() || item.size() > 3 ||
            item.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        numbers.push_back(std::stoi(item));
        at = comma == std::string::npos ? comma : comma + 1;
    } while (at != std::string::npos);
    return numbers;
}

}  // namespace

// The line handler captures `this`, so the object must stay where it was built. escape_ reads
// settings_ because the parameter has been moved from by then; this relies on settings_ being
// declared before escape_.
ModemFrontEnd::ModemFrontEnd(Controller& controller, FaultyWriter& writer, const TrafficLog& log,
                             ModemSettings settings)
    : controller_(controller),
      sms_(controller),
      writer_(writer),
      log_(log),
      settings_(std::move(settings)),
      dataLines_([this](std::string_view line) {
          log_.In(line);
          AnswerCommand(controller_, writer_, line);
      }),
      escape_(settings_.guardMs) {}

void ModemFrontEnd::Receive(std::string_view bytes) {
    for (const char byte : bytes) {
        // The state is read afresh for each byte because a byte can change it: the CR that ends an
        // accepted "+CMGS" line switches to SmsText, and an LF in the same block already goes to
        // SmsByte.
        switch (state_) {
            case State::Command:
                CommandByte(byte);
                break;
            case State::SmsText:
                SmsByte(byte);
                break;
            case State::Data:
                DataByte(byte);
                break;
        }
    }
}

std::optional<std::uint64_t> ModemFrontEnd::Deadline() const {
    return state_ == State::Data ? escape_.Deadline() : std::nullopt;
}

void ModemFrontEnd::TimeReached(std::uint64_t tick) {
    if (state_ == State::Data && escape_.Completed(tick)) {
        log_.Note("escape to command state");
        // Drops a half-received line, so that a later "O" resumes the call with an empty one.
        // callUp_ stays set.
        dataLines_.Clear();
        state_ = State::Command;
        Result("OK");
    }
}

void ModemFrontEnd::CommandByte(char byte) {
    // Echo comes before the byte is acted on, so the CR of "ATE1" is not echoed but the CR of
    // "ATE0" still is.
    if (echo_) {
        writer_.SendRaw(std::string_view(&byte, 1));
    }
    if (byte == '\n') {
        return;
    }
    if (byte != '\r') {
        // 512 bytes fit; one more marks the line, which then gets ERROR at its CR instead of
        // running cut short.
        if (commandLine_.size() >= kMaxCommandLine) {
            commandOverflow_ = true;
        } else {
            commandLine_.push_back(byte);
        }
        return;
    }
    const std::string line = std::move(commandLine_);
    const bool overflowed = commandOverflow_;
    commandLine_.clear();
    commandOverflow_ = false;
    log_.In(line);
    if (overflowed) {
        Result("ERROR");
        return;
    }
    RunCommandLine(line);
}

void ModemFrontEnd::RunCommandLine(const std::string& line) {
    const auto commands = ParseAtLine(line);
    if (!commands) {
        // Text that is not a command gets no answer; a broken "AT" line is an error.
        if (line.size() >= 2 && (line[0] == 'A' || line[0] == 'a') &&
            (line[1] == 'T' || line[1] == 't')) {
            Result("ERROR");
        }
        return;
    }
    // Commands run in order. An error stops the line but does not undo the settings already made;
    // Pending also skips whatever follows.
    for (const AtCommand& command : *commands) {
        switch (Run(command)) {
            case Outcome::Ok:
                continue;
            case Outcome::Error:
                Result("ERROR");
                return;
            case Outcome::Pending:
                return;  // the command gives its own result
        }
    }
    Result("OK");
}

ModemFrontEnd::Outcome ModemFrontEnd::Run(const AtCommand& command) {
    return command.name.front() == '+' ? RunExtended(command) : RunBasic(command);
}

ModemFrontEnd::Outcome ModemFrontEnd::RunBasic(const AtCommand& command) {
    const std::string& name = command.name;
    const std::string& value = command.argument;
    if (name == "D") {
        return Dial(value);
    }
    if (name == "E" && (value.empty() || value == "0" || value == "1")) {
        echo_ = value == "1";
        return Outcome::Ok;
    }
    if (name == "H" && (value.empty() || value == "0")) {
        if (callUp_) {
            log_.Note("call ended");
        }
        callUp_ = false;
        return Outcome::Ok;
    }
    if (name == "O" && (value.empty() || value == "0")) {
        if (!callUp_) {
            Result("NO CARRIER");
            // Pending here means that the final result is already out; Ok would add a second one.
            return Outcome::Pending;
        }
        Result("CONNECT 9600");
        escape_.Start(GetTickCount());
        state_ = State::Data;
        return Outcome::Pending;
    }
    if ((name == "Z" || name == "&F") && (value.empty() || value == "0")) {
        ResetSettings();
        return Outcome::Ok;
    }
    if (name == "I" && (value.empty() || value == "0")) {
        Result("QV61 modem simulator");
        return Outcome::Ok;
    }
    if (name == "V" || name == "Q" || name == "&C" || name == "&D" || name == "&K" ||
        name == "&W") {
        return Outcome::Ok;
    }
    return Outcome::Error;
}

ModemFrontEnd::Outcome ModemFrontEnd::RunExtended(const AtCommand& command) {
    using Form = AtCommand::Form;
    const std::string& name = command.name;
    // Answered before the name is looked at, so the test form of an unknown command gets OK as
    // well.
    if (command.form == Form::Test) {
        return Outcome::Ok;
    }
    // Shared by the on/off settings: a read reports 0 or 1 ahead of the final OK, a set takes
    // exactly "0" or "1", and any other form is an error.
    const auto flag = [&](bool& setting) {
        if (command.form == Form::Read) {
            Result(name + ": " + (setting ? "1" : "0"));
            return Outcome::Ok;
        }
        if (command.form != Form::Set || (command.argument != "0" && command.argument != "1")) {
            return Outcome::Error;
        }
        setting = command.argument == "1";
        return Outcome::Ok;
    };
    if (name == "+CMGF") {
        return flag(textMode_);
    }
    if (name == "+CLIP") {
        return flag(callerId_);
    }
    if (name == "+CRC") {
        return flag(extendedRing_);
    }
    if (name == "+CNMI") {
        if (command.form == Form::Read) {
            Result("+CNMI: 2," + std::to_string(newMessageMode_) + ",0,0,0");
            return Outcome::Ok;
        }
        // Only the first two numbers are checked for range, and only the second is kept: "2,2"
        // turns on direct delivery, while "2" alone sets the mode back to 0.
        const auto numbers = command.form == Form::Set ? Numbers(command.argument) : std::nullopt;
        if (!numbers || numbers->size() > 5 || numbers->at(0) > 3 ||
            (numbers->size() > 1 && numbers->at(1) > 3)) {
            return Outcome::Error;
        }
        newMessageMode_ = numbers->size() > 1 ? numbers->at(1) : 0;
        return Outcome::Ok;
    }
    if (name == "+CMGS") {
        return StartSms(command);
    }
    if (name == "+CSQ" && command.form == Form::Action) {
        Result("+CSQ: 20,0");
        return Outcome::Ok;
    }
    if (name == "+CPIN" && command.form == Form::Read) {
        Result("+CPIN: READY");
        return Outcome::Ok;
    }
    if (name == "+CREG" && command.form == Form::Read) {
        Result("+CREG: 0,1");
        return Outcome::Ok;
    }
    return Outcome::Error;
}

ModemFrontEnd::Outcome ModemFrontEnd::Dial(const std::string& dialString) {
    // One call at a time: after an escape the old call is still up and must be ended with "H"
    // before dialling again.
    if (callUp_) {
        return Outcome::Error;
    }
    std::string number;
    for (const char c : dialString) {
        if (c != ' ') {
            number.push_back(c);
        }
    }
    if (number.empty()) {
        return Outcome::Error;
    }
    if (number.back() == ';') {
        Result("NO CARRIER");  // the controller takes no voice calls
        return Outcome::Pending;
    }
    log_.Note("data call to " + number);
    Result("CONNECT 9600");
    callUp_ = true;
    state_ = State::Data;
    dataLines_.Clear();
    escape_.Start(GetTickCount());
    return Outcome::Pending;
}

ModemFrontEnd::Outcome ModemFrontEnd::StartSms(const AtCommand& command) {
    const auto number =
        command.form == AtCommand::Form::Set ? QuotedNumber(command.argument) : std::nullopt;
    // Needs text mode, set earlier with "+CMGF=1", as well as a quoted number.
    if (!textMode_ || !number) {
        return Outcome::Error;
    }
    log_.Note("SMS to " + *number);
    smsText_.clear();
    smsOverflow_ = false;
    smsStarted_ = false;
    state_ = State::SmsText;
    // The prompt is no line, so it goes out raw and does not shift the line numbers the fault
    // switches count by.
    writer_.SendRaw("\r\n> ");
    return Outcome::Pending;
}

void ModemFrontEnd::SmsByte(char byte) {
    // The LF of the CR LF that ended the command line is not part of the text.
    const bool first = !smsStarted_;
    smsStarted_ = true;
    // Only the very first byte is treated this way; a later LF, and any CR, belongs to the text.
    if (first && byte == '\n') {
        return;
    }
    if (byte == kEscape) {
        log_.Note("SMS cancelled");
        state_ = State::Command;
        Result("OK");
        return;
    }
    if (byte == kCtrlZ) {
        state_ = State::Command;
        SendSms();
        return;
    }
    // A text that is too long is still read up to its Ctrl-Z or Esc; otherwise its rest would be
    // taken for commands.
    if (smsText_.size() >= kMaxSmsText) {
        smsOverflow_ = true;
    } else {
        smsText_.push_back(byte);
    }
}

void ModemFrontEnd::SendSms() {
    log_.In(smsText_);
    if (smsOverflow_) {
        Result("+CMS ERROR: 305");  // longer than one SMS
        return;
    }
    // Runs from 1 to 255 and then starts again at 1: 254 gives 255, and 255 gives 1. An SMS
    // refused above uses up no number.
    messageReference_ = messageReference_ % 255 + 1;
    writer_.SendLines({"\r\n+CMGS: " + std::to_string(messageReference_) + "\r\n", "\r\nOK\r\n"});
    // The sender's own confirmation is written before the controller's answer; without an answer
    // nothing follows.
    if (const auto answer = sms_.Answer(smsText_)) {
        DeliverSms(*answer);
    }
}

void ModemFrontEnd::DeliverSms(const std::string& body) {
    if (newMessageMode_ != kDirectDelivery) {
        log_.Note("SMS not delivered to the line (+CNMI mt is not 2): " + body);
        Result("+CMTI: \"SM\",1");
        return;
    }
    // The stamp comes from the controller's device clock, not from the host's.
    const TDateTime sent = controller_.Status().DeviceTime();
    // Header and body go in one call so that no noise line can come between them, yet they count
    // as two lines for the fault switches.
    writer_.SendLines(
        {"\r\n+CMT: \"" + settings_.controllerNumber + "\",,\"" + TimeStamp(sent) + "\"\r\n",
         body + "\r\n"});
}

void ModemFrontEnd::DataByte(char byte) {
    // Bytes reach the line splitter only by way of the escape detector, which gets the arrival
    // time with each byte to judge the guard time.
    dataLines_.Feed(escape_.Feed(byte, GetTickCount()));
}

// Leaves callUp_ and messageReference_ alone, so "Z" and "&F" do not end a call.
void ModemFrontEnd::ResetSettings() {
    echo_ = false;
    textMode_ = false;
    newMessageMode_ = 0;
    callerId_ = false;
    extendedRing_ = false;
}

void ModemFrontEnd::Result(std::string_view text) {
    // The leading CR LF is part of the same frame, so each result counts as one line.
    writer_.SendLine("\r\n" + std::string(text) + "\r\n");
}
