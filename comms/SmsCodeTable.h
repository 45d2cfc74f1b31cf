// The codes of the configuration SMS: one program code (page write) and one request code for
// each page that travels by SMS, and the four GPRS commands. A code names the body the send
// timer writes and the texts it logs, in the data-call memo and in status panel 0.
//
// Page address A gives g = A / 0x100 and p = (A % 0x100) / 0x40 + 1; groups 0-9 have the codes
// 10g + p and 10g + p + 100, groups 10-16 100g + p and 100g + p + 10000. The reserved pages
// 0x1000-0x1080 have none.
#pragma once

#include "platform/core/String.h"

#include <optional>
#include <vector>

enum class SmsBodyKind { PageWrite, PageRequest, GprsSettings1, GprsSettings2, GprsOn, GprsOff };

struct SmsCodeEntry {
    int code = 0;
    SmsBodyKind kind = SmsBodyKind::PageWrite;
    int address = -1;  // the page of a page write or request; -1 for the GPRS commands
    String memoText;   // the line added to DatacallMemo
    String panelText;  // the text of status panel 0
};

inline constexpr int kGprsSettings1Code = 20000;
inline constexpr int kGprsSettings2Code = 20001;
inline constexpr int kGprsOnCode = 20002;
inline constexpr int kGprsOffCode = 20003;

// The 134 codes: page codes in page order (program, then request), then the GPRS codes.
const std::vector<SmsCodeEntry>& SMSCodeTable();
// nullptr for a value that is no code.
const SmsCodeEntry* FindSmsCode(int Code);

// The codes of a page by the rule above; nullopt for an address that travels by no SMS.
std::optional<int> ProgramCodeOf(int Address);
std::optional<int> RequestCodeOf(int Address);

// The page's 4 characters inside a body: the group as two hexadecimal digits in lower case,
// then the offset "00", "40", "80" or "C0" ("0aC0" for page 0x0AC0).
String SmsPageAddressText(int Address);
