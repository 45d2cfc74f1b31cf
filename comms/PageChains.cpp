/*
 * Moves the configuration between the form and the controller page by page, with one request
 * outstanding at a time. A click checks that no other chain stands in the way, begins the chain
 * and sends the first page or request. From then on the answers drive it: PageReadAnswer and
 * PageWrittenAnswer take the address from the line, record the page and send the next one, until
 * the last page completes the chain. Each send goes through RequestPage or SendPage, which also
 * restart the no-answer watch.
 */
#include "comms/PageChains.h"

#include "comms/AnswerFields.h"
#include "comms/ChainRun.h"
#include "comms/ChainWatch.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "comms/PortWriter.h"
#include "device/FieldCheck.h"
#include "device/HexStrToInt.h"
#include "device/PageTable.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberFormat.h"

namespace {

const String kReadCommand = QStringLiteral("*PCER");
const String kWriteCommand = QStringLiteral("*PCEW");

// An answer's marker, address group and offset: positions 1 to 9.
constexpr std::size_t kAddressEnd = 9;
// A "*CPER" answer up to its last page digit.
constexpr std::size_t kPageAnswerLength = kAddressEnd + kPageHexLength;

String PageAddressText(int Address) {
    return IntToHex(Address, 4);
}

// The page address of an answer: group (positions 6-7) x 256 + offset (8-9).
int AnswerAddress(const AnsiString& Line) {
    return AnswerPageAddress(Line, 5);
}

// The page of a "*CPER" answer; a line that ends before its 128th digit is refused rather
// than read past.
ConfigPage AnswerPage(const AnsiString& Line) {
    if (Line.size() < kPageAnswerLength) {
        throw EConvertError(kNoHexNumber);
    }
    return PageFromHexText(AnswerText(Line, kAddressEnd, kPageHexLength));
}

// The address travels as four hexadecimal digits directly before the page's digits. A page sent
// without restarting the watch would be left with only the rest of the previous page's waiting
// time.
void SendPage(TQV61umM& Form, int Address, const ConfigPage& Page) {
    SendDirectCommand(Form, kWriteCommand, PageAddressText(Address) + PageHexText(Page));
    RestartChainWatch(Form);
}

void RequestPage(TQV61umM& Form, int Address) {
    SendDirectCommand(Form, kReadCommand, PageAddressText(Address));
    RestartChainWatch(Form);
}

// An answer for an address outside the page table ends the chain.
void StopAtForeignPage(TQV61umM& Form, int Address) {
    StopPageChain(Form, QStringLiteral("Unknown page %1").arg(PageAddressText(Address)));
}

}  // namespace

// Regular pages follow each other at a distance of kPageSize; after the last of them the chain
// jumps to its final page. For the final page itself the result lies beyond the chain, which is
// what ends the loop in Program_ButtonClick.
int ChainSuccessor(int Address) {
    return Address == kLastRegularPage ? kLastChainPage : Address + kPageSize;
}

// The conversion to double keeps the fraction, which a division of integers would cut to 0 for
// addresses below the full one. Half of kFullProgressAddress gives 50.
double ChainProgressOf(int Address) {
    return Address / double(kFullProgressAddress) * 100;
}

void Read_ButtonClick(TQV61umM& Form) {
    if (ChainRefused(Form)) {
        return;
    }
    BeginPageChain(Form, PageChainKind::Read);
    RequestPage(Form, kFirstChainPage);
}

void Program_ButtonClick(TQV61umM& Form) {
    if (ChainRefused(Form)) {
        return;
    }
    CheckNumberFields(Form);
    ConfigPage first{};
    // Encodes the whole chain before it begins, so that an exception from a later page comes while
    // nothing has been sent. Only the first page is kept, as the others are encoded again when
    // their turn comes. Each address of the chain needs an entry in the page table.
    for (int address = kFirstChainPage; address <= kLastChainPage;
         address = ChainSuccessor(address)) {
        const ConfigPage page = FindPageByAddress(address)->Encode(Form);
        if (address == kFirstChainPage) {
            first = page;
        }
    }
    BeginPageChain(Form, PageChainKind::Write);
    SendPage(Form, kFirstChainPage, first);
}

void PageReadAnswer(TQV61umM& Form, const AnsiString& Line) {
    RunChainStep(Form, [&Form, &Line] {
        const int address = AnswerAddress(Line);
        // Decoded before anything is stored or requested, so a line that is too short throws
        // without leaving a trace in the chain.
        const ConfigPage page = AnswerPage(Line);
        if (FindPageByAddress(address) != nullptr) {
            // A repeated answer replaces the page under its address and does not raise the number
            // of pages moved.
            Link(Form).Chain.received[address] = page;
            if (address != kLastChainPage) {
                RequestPage(Form, ChainSuccessor(address));
            }
            // The bar appears with the first answer, not with the click, so a controller that
            // stays silent never brings it up.
            if (address == kFirstChainPage) {
                SetChainProgressVisible(Form, true);
                StatusRequestButton(Form)->SetEnabled(true);
            }
            // The last page is stored above before the chain is completed, so the completion finds
            // it among the received pages.
            if (address == kLastChainPage) {
                CompletePageChain(Form);
                StatusRequestButton(Form)->SetVisible(true);
            }
        } else {
            StopAtForeignPage(Form, address);
        }
        ShowChainProgress(Form, ChainProgressOf(address));
    });
}

void PageWrittenAnswer(TQV61umM& Form, const AnsiString& Line) {
    RunChainStep(Form, [&Form, &Line] {
        const int address = AnswerAddress(Line);
        if (FindPageByAddress(address) != nullptr) {
            // A set, so an address acknowledged twice counts once.
            Link(Form).Chain.acknowledged.insert(address);
            if (address == kFirstChainPage) {
                // Set to 0 while still hidden, so that the bar does not appear at the position of
                // an earlier chain.
                ShowChainProgress(Form, 0);
                SetChainProgressVisible(Form, true);
            }
            if (address != kLastChainPage) {
                // The page is built now: a field changed since the click is checked again.
                const PageEntry& next = *FindPageByAddress(ChainSuccessor(address));
                CheckPageNumberFields(Form, next);
                // The acknowledgement of one page is what sends the next, so the controller never
                // has two unanswered pages from this chain.
                SendPage(Form, next.address, next.Encode(Form));
            } else {
                CompletePageChain(Form);
            }
        } else {
            StopAtForeignPage(Form, address);
        }
        ShowChainProgress(Form, ChainProgressOf(address));
    });
}
