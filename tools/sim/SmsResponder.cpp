/*
 * Answers one message body at a time: it checks the password, then tries the known request forms
 * in turn. Page and clock requests go to their own handlers, which work on the shared controller,
 * so a change made by one message is seen by the next. The GPRS requests get a fixed text and
 * leave the controller as it is. Whatever does not match gives nullopt, meaning no reply.
 */
#include "tools/sim/SmsResponder.h"

#include "tools/sim/ClockDigits.h"
#include "tools/sim/HexText.h"

namespace {

// `text` without `prefix` and the closing `suffix`; nullopt when either is missing.
std::optional<std::string_view> Between(std::string_view text, std::string_view prefix,
                                        std::string_view suffix) {
    // The length test comes first because a prefix and suffix that overlap in a short text would
    // make the length below wrap round.
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) ||
        !text.ends_with(suffix)) {
        return std::nullopt;
    }
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

}  // namespace

std::optional<std::string> SmsResponder::Answer(std::string_view body) {
    // A body without the prefix becomes an empty view, which has no '#' and so fails the password
    // test below.
    const auto afterPrefix = body.starts_with("ppw*") ? body.substr(4) : std::string_view();
    // The first '#' ends the password: "ppw*1234#setgprs*1#" splits into "1234" and "setgprs*1#".
    const std::size_t passwordEnd = afterPrefix.find('#');
    if (passwordEnd == std::string_view::npos ||
        afterPrefix.substr(0, passwordEnd) != controller_.Image().ProgrammingPassword()) {
        return std::nullopt;
    }
    const std::string_view request = afterPrefix.substr(passwordEnd + 1);
    if (const auto arguments = Between(request, "SMSconfw*", "#")) {
        return PageWrite(*arguments);
    }
    if (const auto arguments = Between(request, "SMSconfr*", "#")) {
        return PageRequest(*arguments);
    }
    if (const auto arguments = Between(request, "setrtc*", "#")) {
        return SetClock(*arguments);
    }
    if (Between(request, "pgprs1*", ";#")) {
        return "GPRS settings 1 stored";
    }
    if (Between(request, "pgprs2*", ";#")) {
        return "GPRS settings 2 stored";
    }
    if (request == "setgprs*1#") {
        return "GPRS enabled";
    }
    if (request == "setgprs*0#") {
        return "GPRS disabled";
    }
    return std::nullopt;
}

std::optional<std::string> SmsResponder::PageWrite(std::string_view arguments) {
    // Must stay a reference, so that the write reaches the controller's own image and not a copy.
    PageImage& image = controller_.Image();
    const auto address = image.WriteText(arguments);
    if (!address) {
        return std::nullopt;
    }
    // The page is read back from the image, so the answer shows what is now stored.
    return "PRG:" + hextext::FromNumber(*address, 4) + "MEM:" + image.Hex(*address) + ";";
}

std::optional<std::string> SmsResponder::PageRequest(std::string_view arguments) const {
    const auto address = PageImage::ParseAddress(arguments);
    if (!address) {
        return std::nullopt;
    }
    return "REQ:" + hextext::FromNumber(*address, 4) + "MEM:" + controller_.Image().Hex(*address) +
           ";";
}

std::optional<std::string> SmsResponder::SetClock(std::string_view arguments) {
    const auto moment = ParseClockDigits(arguments);
    if (!moment) {
        return std::nullopt;
    }
    controller_.Status().SetClock(*moment);
    return "Date/Time set";
}
