/*
 * Turns a table of button names into the click handlers that start a configuration SMS.
 * MakeLaunchers pairs each page address with the program and request codes the code table gives
 * for it, then adds the GPRS codes; SmsLaunchers builds that list once and keeps it.
 * RegisterSmsLaunchers enters one handler per item, which hands its code to LaunchSms and leaves
 * the sending to it. A further page needs a row in kPageLaunchers and codes for its address in the
 * code table.
 */
#include "comms/SmsLaunchers.h"

#include "app/QV61umM.h"
#include "comms/FormHandlers.h"
#include "comms/LinkControls.h"
#include "comms/SmsCodeTable.h"
#include "comms/SmsPageTexts.h"
#include "comms/SmsSender.h"
#include "platform/ui/Memo.h"

namespace {

// The components whose click sends a page, and whose click asks for it.
struct PageLaunchers {
    // Key for both code lookups; the pages of a family lie 0x40 apart.
    int address;
    const char* program;
    const char* request;
};

// The order of the rows is the order of the launchers. Handler builds its keys from these names,
// so changing one letter changes the key. The addresses jump from 0x0FC0 to 0x10C0 because the
// pages between are reserved.
constexpr PageLaunchers kPageLaunchers[] = {
    {0x0000, "SMSCellNumbers141", "RequeistCellNumbers141"},
    {0x0040, "SMSCellNumbers581", "RequeistCellNumbers581"},
    {0x0080, "SMSCellNumbers9131", "RequeistCellNumbers9121"},
    {0x00C0, "SMSCellNumbers13161", "RequeistCellNumbers13161"},
    {0x0100, "Button2", "Button16"},
    {0x0140, "Button3", "Button17"},
    {0x0180, "Button34", "Button36"},
    {0x01C0, "Button35", "Button37"},
    {0x0200, "Button5", "Button18"},
    {0x0240, "Button4", "Button19"},
    {0x0280, "Button41", "Button39"},
    {0x02C0, "Button40", "Button38"},
    {0x0300, "Button7", "Button20"},
    {0x0340, "Button6", "Button21"},
    {0x0380, "Button65", "Button63"},
    {0x03C0, "Button64", "Button62"},
    {0x0400, "Button9", "Button22"},
    {0x0440, "Button8", "Button23"},
    {0x0480, "Button61", "Button59"},
    {0x04C0, "Button60", "Button58"},
    {0x0500, "Button11", "Button24"},
    {0x0540, "Button10", "Button25"},
    {0x0580, "Button57", "Button55"},
    {0x05C0, "Button56", "Button54"},
    {0x0600, "Button13", "Button26"},
    {0x0640, "Button12", "Button27"},
    {0x0680, "Button53", "Button51"},
    {0x06C0, "Button52", "Button50"},
    {0x0700, "Button15", "Button28"},
    {0x0740, "Button14", "Button29"},
    {0x0780, "Button49", "Button47"},
    {0x07C0, "Button48", "Button46"},
    {0x0800, "Button31", "Button30"},
    {0x0840, "Button32", "Button33"},
    {0x0880, "Button45", "Button43"},
    {0x08C0, "Button44", "Button42"},
    {0x0900, "SMSNames141", "RequestNames141"},
    {0x0940, "SMSNames581", "RequestNames581"},
    {0x0980, "SMSNames9121", "RequestNames9121"},
    {0x09C0, "SMSNames13161", "RequestNames13161"},
    {0x0A00, "Button67", "Button66"},
    {0x0A40, "Button70", "Button71"},
    {0x0A80, "Button72", "Button73"},
    {0x0AC0, "Button74", "Button75"},
    {0x0B00, "Button127", "Button129"},
    {0x0B40, "Button126", "Button128"},
    {0x0B80, "Button85", "Button82"},
    {0x0BC0, "Button84", "Button83"},
    {0x0C00, "Button86", "Button95"},
    {0x0C40, "Button87", "Button94"},
    {0x0C80, "Button88", "Button93"},
    {0x0CC0, "Button89", "Button92"},
    {0x0D00, "Button109", "Button102"},
    {0x0D40, "Button108", "Button105"},
    {0x0D80, "Button107", "Button104"},
    {0x0DC0, "Button106", "Button103"},
    {0x0E00, "Button110", "Button111"},
    {0x0E40, "Button96", "Button101"},
    {0x0E80, "Button97", "Button100"},
    {0x0EC0, "Button98", "Button99"},
    {0x0F00, "Button116", "Button118"},
    {0x0F40, "Button117", "Button119"},
    {0x0F80, "Button120", "Button122"},
    {0x0FC0, "Button121", "Button123"},
    {0x10C0, "Button90", "Button91"},
};

struct GprsLauncher {
    int code;
    const char* component;
};

constexpr GprsLauncher kGprsLaunchers[] = {
    {kGprsSettings1Code, "Button112"},
    {kGprsSettings2Code, "Button113"},
    {kGprsOnCode, "Button114"},
    {kGprsOffCode, "Button115"},
};

// The names pages' menu items note their click.
constexpr int kFirstNamesPage = 0x0900;
// Both bounds are inclusive: the range takes in 0x0900, 0x0940, 0x0980 and 0x09C0.
constexpr int kLastNamesPage = 0x09C0;

String Handler(const char* Component) {
    return QString::fromLatin1(Component) + QStringLiteral("Click");
}

std::vector<SmsLauncher> MakeLaunchers() {
    std::vector<SmsLauncher> launchers;
    for (const PageLaunchers& page : kPageLaunchers) {
        // Outside the names pages these stay empty, and an empty line makes the handler add
        // nothing to the memo.
        String programLine, requestLine;
        if (page.address >= kFirstNamesPage && page.address <= kLastNamesPage) {
            // For 0x0940 the range is 5-8, so the lines read "Program Names 5-8 via SMS" and "Get
            // Names 5-8 via SMS".
            const String range = SmsNumberRange(page.address);
            programLine = QStringLiteral("Program Names %1 via SMS").arg(range);
            requestLine = QStringLiteral("Get Names %1 via SMS").arg(range);
        }
        // Reading the lookups directly requires that each address in the table has both codes,
        // since an empty optional has no value to give.
        launchers.push_back({Handler(page.program), *ProgramCodeOf(page.address), programLine});
        launchers.push_back({Handler(page.request), *RequestCodeOf(page.address), requestLine});
    }
    for (const GprsLauncher& gprs : kGprsLaunchers) {
        launchers.push_back({Handler(gprs.component), gprs.code, String()});
    }
    return launchers;
}

}  // namespace

const std::vector<SmsLauncher>& SmsLaunchers() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<SmsLauncher> launchers = MakeLaunchers();
    return launchers;
}

void RegisterSmsLaunchers(HandlerTable& Table) {
    for (const SmsLauncher& launcher : SmsLaunchers()) {
        // The lambda holds its own copy of the launcher and does not depend on the list.
        AddFormHandler(Table, launcher.handler, [launcher](TQV61umM& Form) {
            // LaunchSms returns false when a running chain or a pending SMS refuses the click, and
            // then no line is added. An exception from its field check skips the line as well.
            if (LaunchSms(Form, launcher.code) && !launcher.clickLine.isEmpty()) {
                DatacallMemo(Form)->Lines()->Add(launcher.clickLine);
            }
        });
    }
}
