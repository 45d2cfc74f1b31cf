/*
 * Builds the table that links each SMS code to its body kind, page address and log texts, and
 * looks codes up in it. The page codes are computed from the address by ProgramCodeOf and
 * RequestCodeOf, while the texts come from SmsPageTextsOf, with a few replaced by exceptions. The
 * table is made on first use and does not change afterwards.
 */
#include "comms/SmsCodeTable.h"

#include "comms/SmsPageTexts.h"
#include "device/ConfigPage.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>

namespace {

constexpr int kLastSmsPage = 0x10C0;
constexpr int kFirstReservedPage = 0x1000;
constexpr int kLastReservedPage = 0x1080;

// Codes whose memo line or panel text is not their family's text (an "On" too many or too
// few in the analog texts of the window's own handlers).
struct LogException {
    int code;
    const char* memo;
    const char* panel;
};

// Matched by code alone, so these rows depend on the numbering rule: 63 is the write of page
// 0x0680 (group 6, page 3) and 163 its request.
constexpr LogException kLogExceptions[] = {
    {63, "Program Analog 6 Page1 On via SMS", "Program Analog 6 Page1 via SMS"},
    {64, "Program Analog 6 Page2 On via SMS", "Program Analog 6 Page2 via SMS"},
    {74, "Program Analog 7 Page2 via SMS", "Program Analog 7 Page2 On via SMS"},
    {83, "Program Analog 8 Page1 On via SMS", "Program Analog 8 Page1 via SMS"},
    {84, "Program Analog 8 Page2 On via SMS", "Program Analog 8 Page2 On via SMS"},
    {163, "Request Analog 6 Page1 On via SMS", "Request Analog 6 Page1 via SMS"},
    {164, "Request Analog 6 Page2 On via SMS", "Request Analog 6 Page2 via SMS"},
    {173, "Request Analog 7 Page1 On via SMS", "Request Analog 7 Page1 via SMS"},
    {174, "Request Analog 7 Page2 On via SMS", "Request Analog 7 Page2 via SMS"},
    {1501, "Program Analog 9 Page1 On via SMS", "Program Analog 9 Page1 via SMS"},
    {1502, "Program Analog 9 Page2 On via SMS", "Program Analog 9 Page2 via SMS"},
    {1503, "Program Analog 10 Page1 On via SMS", "Program Analog 10 Page1 via SMS"},
    {1504, "Program Analog 10 Page2 On via SMS", "Program Analog 10 Page2 via SMS"},
};

SmsCodeEntry Entry(int Code, SmsBodyKind Kind, int Address, const String& Text) {
    // Memo and panel start with the same text; only a row in kLogExceptions makes them differ.
    SmsCodeEntry entry{Code, Kind, Address, Text, Text};
    for (const LogException& exception : kLogExceptions) {
        if (exception.code == Code) {
            entry.memoText = QString::fromLatin1(exception.memo);
            entry.panelText = QString::fromLatin1(exception.panel);
        }
    }
    return entry;
}

std::vector<SmsCodeEntry> MakeTable() {
    std::vector<SmsCodeEntry> table;
    for (int address = 0; address <= kLastSmsPage; address += kPageSize) {
        const std::optional<SmsPageTexts> texts = SmsPageTextsOf(address);
        if (!texts) {
            continue;
        }
        // The codes are dereferenced without a test, so SmsPageTextsOf may give texts only for
        // addresses that ProgramCodeOf accepts.
        table.push_back(
            Entry(*ProgramCodeOf(address), SmsBodyKind::PageWrite, address, texts->program));
        table.push_back(
            Entry(*RequestCodeOf(address), SmsBodyKind::PageRequest, address, texts->request));
    }
    table.push_back(Entry(kGprsSettings1Code, SmsBodyKind::GprsSettings1, -1,
                          QStringLiteral("Send PGPRS1 via SMS")));
    table.push_back(Entry(kGprsSettings2Code, SmsBodyKind::GprsSettings2, -1,
                          QStringLiteral("Send PGPRS2 via SMS")));
    table.push_back(
        Entry(kGprsOnCode, SmsBodyKind::GprsOn, -1, QStringLiteral("Send Enable GPRS via SMS")));
    table.push_back(
        Entry(kGprsOffCode, SmsBodyKind::GprsOff, -1, QStringLiteral("Send Disable GPRS via SMS")));
    return table;
}

}  // namespace

const std::vector<SmsCodeEntry>& SMSCodeTable() {
    static const std::vector<SmsCodeEntry> table = MakeTable();
    return table;
}

const SmsCodeEntry* FindSmsCode(int Code) {
    const std::vector<SmsCodeEntry>& table = SMSCodeTable();
    const auto found = std::find_if(table.begin(), table.end(), [Code](const SmsCodeEntry& entry) {
        return entry.code == Code;
    });
    // The pointer leads into the static table, so it stays valid after the call and must not be
    // deleted.
    return found == table.end() ? nullptr : &*found;
}

std::optional<int> ProgramCodeOf(int Address) {
    // This also turns away the -1 that GPRS entries carry as their address, and an address that is
    // not the start of a page.
    if (Address < 0 || Address > kLastSmsPage || Address % kPageSize != 0 ||
        (Address >= kFirstReservedPage && Address <= kLastReservedPage)) {
        return std::nullopt;
    }
    const int group = Address / 0x100;
    const int page = Address % 0x100 / kPageSize + 1;
    // Page 0x0540 gives group 5, page 2 and code 52; page 0x0AC0 gives group 10, page 4 and code
    // 1004. The larger factor keeps groups from 10 up clear of the request codes 101 to 194.
    return group <= 9 ? 10 * group + page : 100 * group + page;
}

std::optional<int> RequestCodeOf(int Address) {
    const std::optional<int> program = ProgramCodeOf(Address);
    if (!program) {
        return std::nullopt;
    }
    // Adding 100 from group 10 on would collide: the request for page 0x0A00 (1001) would become
    // 1101, the program code of page 0x0B00. With 10000 it is 11001, and the highest, 11604, stays
    // below the GPRS codes.
    return *program + (Address / 0x100 <= 9 ? 100 : 10000);
}

String SmsPageAddressText(int Address) {
    return IntToHex(Address / 0x100, 2).toLower() + IntToHex(Address % 0x100, 2);
}
