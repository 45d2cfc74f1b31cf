/*
 * Expands a compact list of rows into the table of configuration pages and finds a page in it by
 * address or name. Each row points to a family, whose layout function BuildTable calls once per
 * channel, storing the result in the entry. Encode uses the family's own encoder if it has one,
 * else the stored layout; Decode uses the stored layout in both cases. The table is built on first
 * use and then kept, so pointers to its entries stay valid.
 */
#include "device/PageTable.h"

#include "device/ChannelPages.h"
#include "device/DialPages.h"
#include "device/GprsPages.h"
#include "device/OutputPages.h"
#include "device/PowerPages.h"
#include "device/SchedulerPages.h"
#include "device/StatusPages.h"
#include "platform/core/Exception.h"

#include <vector>

namespace {

// Entries keep pointers to these constants, so they need static lifetime. With one initialiser,
// encode stays nullptr and the stored layout does the encoding.
constexpr PageFamily kCellNumbers{CellNumbersLayout};
constexpr PageFamily kNames{NamesLayout};
constexpr PageFamily kInputOn{InputOnLayout};
constexpr PageFamily kInputOff{InputOffLayout};
constexpr PageFamily kAnalogPage1{AnalogPage1Layout};
constexpr PageFamily kAnalogPage2{AnalogPage2Layout};
constexpr PageFamily kOutputPair{OutputPairLayout};
constexpr PageFamily kOutputFunction{OutputFunctionLayout};
constexpr PageFamily kOutputMode{OutputModeLayout};
constexpr PageFamily kPower{PowerLayout};
constexpr PageFamily kGprs{GprsLayout};
constexpr PageFamily kSystem{SystemLayout};
constexpr PageFamily kStatus{StatusLayout};
constexpr PageFamily kReserved{ReservedLayout};
constexpr PageFamily kSchedulerSettings{SchedulerSettingsLayout};
// Families whose encoder first resets malformed fields in the window.
constexpr PageFamily kPrograms{ProgramsLayout, EncodeProgramsPage};
constexpr PageFamily kDial{DialLayout, EncodeDialPage};

// One row of the image's table: Count pages from Address in steps of Stride, the channel
// counting up from FirstChannel; "%1" in the stem stands for the channel.
struct PageRow {
    int address;
    int count;
    int stride;
    const char16_t* stem;
    const PageFamily* family;
    int firstChannel = 1;
};

// The row at 0x0100 with count 8 and stride 0x100 yields Input1OnPage at 0x0100 to Input8OnPage at
// 0x0800; the three rows after it fill the gaps between. The counts add up to 68 pages, the last
// at 0x10C0.
const std::vector<PageRow>& Rows() {
    static const std::vector<PageRow> rows = {
        {0x0000, 1, 0, u"CellNumbers1To4Page", &kCellNumbers, 1},
        {0x0040, 1, 0, u"CellNumbers5To8Page", &kCellNumbers, 2},
        {0x0080, 1, 0, u"CellNumbers9To12Page", &kCellNumbers, 3},
        {0x00C0, 1, 0, u"CellNumbers13To16Page", &kCellNumbers, 4},
        {0x0100, 8, 0x100, u"Input%1OnPage", &kInputOn},
        {0x0140, 8, 0x100, u"Input%1OffPage", &kInputOff},
        {0x0180, 8, 0x100, u"Analog%1Page1", &kAnalogPage1},
        {0x01C0, 8, 0x100, u"Analog%1Page2", &kAnalogPage2},
        {0x0900, 1, 0, u"Names1To4Page", &kNames, 1},
        {0x0940, 1, 0, u"Names5To8Page", &kNames, 2},
        {0x0980, 1, 0, u"Names9To12Page", &kNames, 3},
        {0x09C0, 1, 0, u"Names13To16Page", &kNames, 4},
        {0x0A00, 1, 0, u"Outputs1And2Page", &kOutputPair, 1},
        {0x0A40, 1, 0, u"Outputs3And4Page", &kOutputPair, 2},
        {0x0A80, 1, 0, u"Outputs5And6Page", &kOutputPair, 3},
        {0x0AC0, 1, 0, u"Outputs7And8Page", &kOutputPair, 4},
        {0x0B00, 1, 0, u"OutFollowPage", &kOutputFunction},
        {0x0B40, 1, 0, u"OutModePage", &kOutputMode},
        {0x0B80, 2, 0x40, u"PowerPage%1", &kPower},
        {0x0C00, 3, 0x40, u"SchedulerPage%1", &kPrograms},
        {0x0CC0, 1, 0, u"SchedulerPage4", &kSchedulerSettings, 4},
        {0x0D00, 4, 0x40, u"GprsPage%1", &kGprs},
        {0x0E00, 1, 0, u"SystemPage", &kSystem},
        {0x0E40, 3, 0x40, u"StatusPage%1", &kStatus},
        {0x0F00, 1, 0, u"Analog9Page1", &kAnalogPage1, 9},
        {0x0F40, 1, 0, u"Analog9Page2", &kAnalogPage2, 9},
        {0x0F80, 1, 0, u"Analog10Page1", &kAnalogPage1, 10},
        {0x0FC0, 1, 0, u"Analog10Page2", &kAnalogPage2, 10},
        {0x1000, 3, 0x40, u"ReservedPage%1", &kReserved},
        {0x10C0, 1, 0, u"DialPage", &kDial},
    };
    return rows;
}

std::array<PageEntry, kPageCount> BuildTable() {
    std::array<PageEntry, kPageCount> table{};
    std::vector<bool> filled(kPageCount, false);
    for (const PageRow& row : Rows()) {
        for (int i = 0; i < row.count; ++i) {
            PageEntry entry;
            entry.address = std::uint16_t(row.address + i * row.stride);
            entry.channel = row.firstChannel + i;
            const String stem = QString::fromUtf16(row.stem);
            // QString::arg warns when a text has no place marker, so stems without "%1" are taken
            // as they stand.
            entry.stem = stem.contains(u"%1") ? stem.arg(entry.channel) : stem;
            entry.family = row.family;
            // Runs the builder's 64-byte check too, so a layout that does not add up raises while
            // the table is made.
            entry.layout = row.family->layout(entry.channel);
            const int index = entry.Index();
            // The bound is tested first because filled[index] has no check of its own. Two rows
            // that meet on one page raise here; otherwise the later would replace the earlier.
            if (index >= kPageCount || filled[index] || entry.address % kPageSize != 0) {
                throw Exception(QStringLiteral("Page table row %1 is misplaced").arg(entry.stem));
            }
            filled[index] = true;
            table[index] = entry;
        }
    }
    return table;
}

}  // namespace

void PageEntry::CheckCodec() const {
    if (!HasCodec()) {
        throw EInvalidOperation(QStringLiteral("Page %1 has no codec").arg(stem));
    }
}

ConfigPage PageEntry::Encode(TQV61umM& Form) const {
    CheckCodec();
    return family->encode != nullptr ? family->encode(Form, channel) : EncodeLayout(Form, layout);
}

void PageEntry::Decode(TQV61umM& Form, const ConfigPage& Page) const {
    CheckCodec();
    DecodeLayout(Form, layout, Page);
}

const std::array<PageEntry, kPageCount>& PageTable() {
    // If BuildTable raises, the static stays unset and the next call builds again.
    static const std::array<PageEntry, kPageCount> table = BuildTable();
    return table;
}

const PageEntry* FindPageByAddress(int Address) {
    // −64 is a multiple of 64 too, hence the sign test. 0x0140 gives index 5, 0x0150 is no page
    // start, and 0x1100 would be index 68, one past the end.
    if (Address < 0 || Address % kPageSize != 0 || Address / kPageSize >= kPageCount) {
        return nullptr;
    }
    return &PageTable()[Address / kPageSize];
}

// Compares whole names, so a bare stem such as "Input3OnPage" finds nothing.
const PageEntry* FindPageByName(const String& Name) {
    for (const PageEntry& entry : PageTable()) {
        if (entry.EncoderName() == Name || entry.DecoderName() == Name) {
            return &entry;
        }
    }
    return nullptr;
}
