/*
 * Answers one command line by peeling it from both ends: Answer removes the password field, picks
 * the SD-card or "*PC" family by prefix, and AnswerPc hands what follows the two-letter code to a
 * handler. The handlers share the page image and the live status, and check the arguments before
 * they touch the status. An empty list means that nothing is sent back, which covers refused
 * commands and also output switching that succeeded.
 */
#include "tools/sim/Controller.h"

#include "tools/sim/CivilTime.h"
#include "tools/sim/ClockDigits.h"
#include "tools/sim/DecimalDigits.h"
#include "tools/sim/HexText.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// A serial number the status line can carry: printable, and free of the field terminators.
bool IsSerialNumber(std::string_view text) {
    // Bytes from 0x80 up fail whether char is signed or not: they are either below the space or
    // above "~".
    return !text.empty() && text.size() <= ControllerStatus::kMaxSerialLength &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= ' ' && c <= '~' && c != ';' && c != '#'; });
}

}  // namespace

Controller::Controller(PageImage image, const ControllerSettings& settings)
    : image_(std::move(image)),
      status_(settings.seed),
      sdCardLog_(settings.seed),
      sdDayEndsFree_(settings.sdDayEndsFree) {}

Lines Controller::Answer(std::string_view line) {
    // The password field must be the very end of the line, so even one trailing space leaves the
    // command unanswered.
    if (!line.ends_with(kPasswordField)) {
        return {};
    }
    line.remove_suffix(kPasswordField.size());
    if (line.starts_with("*SDCR")) {
        return SdCardDay(line.substr(5));
    }
    // Five characters guarantee a full two-letter code: "*PCGD" gives code "GD" and empty
    // arguments, while "*PCG" is ignored.
    if (line.starts_with("*PC") && line.size() >= 5) {
        return AnswerPc(line.substr(3, 2), line.substr(5));
    }
    return {};
}

Lines Controller::AnswerPc(std::string_view code, std::string_view arguments) {
    if (code == "ER") {
        return ReadPage(arguments);
    }
    if (code == "EW") {
        return WritePage(arguments);
    }
    if (code == "GD" && arguments.empty()) {
        return {status_.NextStatusLine()};
    }
    if (code == "CT") {
        return ClockCommand(arguments);
    }
    if (code == "SS") {
        return SetSerialNumber(arguments);
    }
    if (code == "SO") {
        return SwitchOutputs(arguments);
    }
    return {};
}

Lines Controller::ReadPage(std::string_view arguments) const {
    const auto address = PageImage::ParseAddress(arguments);
    if (!address) {
        return {};
    }
    return {"*CPER" + hextext::FromNumber(*address, 4) + image_.Hex(*address)};
}

Lines Controller::WritePage(std::string_view arguments) {
    const auto address = image_.WriteText(arguments);
    if (!address) {
        return {};
    }
    return {"*CPEW" + hextext::FromNumber(*address, 4)};
}

Lines Controller::ClockCommand(std::string_view arguments) {
    if (arguments.empty()) {
        return {};
    }
    const char which = arguments.front();
    const std::string_view rest = arguments.substr(1);
    switch (which) {
        case 'R': {
            const auto moment = ParseClockDigits(rest);
            if (!moment) {
                return {};
            }
            // Reached only with a fully valid moment, so a bad clock text leaves the running clock
            // as it was.
            status_.SetClock(*moment);
            return {"*CPCTR"};
        }
        case 'C':
            return rest.empty() ? Lines{"*CPCTC" + status_.CountersText() + "#"} : Lines{};
        case 'H':
            return rest.empty() ? Lines{"*CPCTH" + status_.HourMetersText() + "#"} : Lines{};
        case 'P':
            if (!rest.ends_with('#')) {
                return {};
            }
            // The closing "#" is required but not compared. The two answers differ only in the
            // case of the last letter: "P" for a match, "p" for a mismatch.
            return {rest.substr(0, rest.size() - 1) == image_.ProgrammingPassword() ? "*CPCTP"
                                                                                    : "*CPCTp"};
        default:
            return {};
    }
}

Lines Controller::SetSerialNumber(std::string_view arguments) {
    if (arguments.empty() || (arguments.front() != 'R' && arguments.front() != 'P')) {
        return {};
    }
    const std::string_view serial = arguments.substr(1);
    if (!IsSerialNumber(serial)) {
        return {};
    }
    // Clearing waits until the serial number has passed its check, so a refused command leaves
    // counters and hour meters alone. The "P" form changes the number only.
    if (arguments.front() == 'R') {
        status_.ResetCountersAndHourMeters();
    }
    status_.SetSerialNumber(std::string(serial));
    return {"*CPSS" + std::string(arguments)};
}

Lines Controller::SwitchOutputs(std::string_view arguments) {
    // Two hexadecimal digits cover the eight outputs: "05" switches on outputs 1 and 3 and
    // switches off the rest. The effect shows in the OUT field of the next status line.
    const auto mask = arguments.size() == 2 ? hextext::ToNumber(arguments) : std::nullopt;
    if (mask) {
        status_.SetOutputs(std::uint8_t(*mask));
    }
    return {};
}

Lines Controller::SdCardDay(std::string_view arguments) const {
    if (arguments.size() != 6 || !AllDecimalDigits(arguments)) {
        return {};
    }
    CivilTime day;
    day.year = 2000 + TwoDigitNumber(arguments, 0);
    day.month = TwoDigitNumber(arguments, 2);
    day.day = TwoDigitNumber(arguments, 4);
    // The time fields stay at their zero defaults, so this tests the date alone: "240230" is
    // refused because February 2024 has no day 30.
    if (!FromCivil(day)) {
        return {};
    }
    Lines answer;
    if (status_.SdCardIn()) {
        for (const std::string& record : sdCardLog_.Day(day.year, day.month, day.day)) {
            answer.push_back("*SDREC" + record);
        }
    }
    // The end marker is sent even when the day has no records or no card is in, so the reader can
    // tell an empty day from a refused command.
    answer.emplace_back(sdDayEndsFree_ ? "*SDFRE" : "*SDEND");
    return answer;
}
