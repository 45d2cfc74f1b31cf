// The texts of a page that travels by SMS: what its program and request codes log when they
// are sent (before the per-code exceptions of the code table), and what the device's answers
// log: the programmed text of a "PRG:" answer and the received text of a "REQ:" answer.
// Within a family of four pages the numbers count up with the page ("1-4" to "13-16", "1 and
// 2" to "7 and 8", "Page1" to "Page4"); within a channel family with the channel.
#pragma once

#include "platform/core/String.h"

#include <optional>

struct SmsPageTexts {
    String program;     // logged when the page is sent
    String request;     // logged when the page is asked for
    String programmed;  // logged for a "PRG:" answer; empty: none
    String received;    // logged for a "REQ:" answer; empty: none
};

// nullopt for an address that is no page or a reserved page (0x1000 to 0x1080).
std::optional<SmsPageTexts> SmsPageTextsOf(int Address);

// The range of numbers of a page in its family of four: "1-4", "5-8", "9-12" or "13-16".
String SmsNumberRange(int Address);
