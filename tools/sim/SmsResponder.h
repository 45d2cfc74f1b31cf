// The controller's side of the SMS configuration protocol. A body is "ppw*" + programming
// password + "#" + request; the answer is the body of the SMS the controller sends back, or
// nothing (wrong password, unknown or malformed request).
//
//   SMSconfw*AAAA<128 digits>#  writes the page, answers "PRG:" AAAA "MEM:" <page> ";"
//   SMSconfr*AAAA#              answers "REQ:" AAAA "MEM:" <page> ";"
//   pgprs1*...;#  pgprs2*...;#  answers "GPRS settings 1 stored" / "GPRS settings 2 stored"
//   setgprs*1#  setgprs*0#      answers "GPRS enabled" / "GPRS disabled"
//   setrtc*<13 clock digits>#   sets the clock, answers "Date/Time set"
// AAAA is the page address in any letter case; answers carry it in upper case.
#pragma once

#include "tools/sim/Controller.h"

#include <optional>
#include <string>
#include <string_view>

class SmsResponder {
public:
    explicit SmsResponder(Controller& controller) : controller_(controller) {}

    std::optional<std::string> Answer(std::string_view body);

private:
    std::optional<std::string> PageWrite(std::string_view arguments);
    std::optional<std::string> PageRequest(std::string_view arguments) const;
    std::optional<std::string> SetClock(std::string_view arguments);

    Controller& controller_;
};
