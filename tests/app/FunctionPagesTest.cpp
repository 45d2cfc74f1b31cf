// The scheduler, SD-card logger, custom-status and LCD pages on the real form: every field the
// codecs read stands on its page with the class and width the codec expects; the pages encode
// and decode through device/; their groups are their own; every scheduler row is program 01's
// save its known variations; the LCD lines all offer the same entries and a decoded index picks
// one; and the download's label and memo start hidden.
#include "app/FormDump.h"
#include "device/DialPages.h"
#include "device/PageLayout.h"
#include "device/SchedulerPages.h"
#include "device/StatusPages.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PopupMenu.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <set>

namespace {

using FunctionPagesTest = MainFormFixture;
using Kind = PageFieldKind;
using namespace page_checks;

// The page each of these pages' codec fields stands on; empty for a field of another page.
String PageOfField(const String& control) {
    // The patterns are anchored at both ends, so a name with extra characters matches none of
    // them, and the first matching row decides. For example, Enable_Days_Prog05 leads to
    // Sheduler_Tab and LCDScreen2_L6 to LCD_Display_Tab.
    static const struct {
        const char* pattern;
        const char* page;
    } pages[] = {
        {"^(DateProg|TimeProg|CommandProg|Enable_Days_Prog)\\d\\d$", "Sheduler_Tab"},
        {"^Schedula(rStatus|HM|CNT)Matrix[12]$", "Sheduler_Tab"},
        {"^(USSDMatrix[12]|AirtimeUSSD|AirtimePrefix|AirtimeEndChar)$", "Sheduler_Tab"},
        {"^(SDEnable|SDLogInterval|SDOutput8Trigger|SDPretriggerTime|StartupModemEnabled)$",
         "SDCardLogger_Tab"},
        {"^(StatusText[1-4]|StatusAddConfigEnable[A-D][1-5]|I[1-8]O(n|ff)Text)$", "Status_Tab"},
        {"^LCDScreen[1-4]_L[1-6]$", "LCD_Display_Tab"},
    };
    for (const auto& row : pages) {
        if (QRegularExpression(QString::fromLatin1(row.pattern)).match(control).hasMatch()) {
            return QString::fromLatin1(row.page);
        }
    }
    // The input limits are spread over eight pages, so the page name is built from the captured
    // digit: HM3Limit gives Input3_Tab.
    static const QRegularExpression limit(QStringLiteral("^HM([1-8])Limit$"));
    if (const auto match = limit.match(control); match.hasMatch()) {
        return QStringLiteral("Input%1_Tab").arg(match.captured(1));
    }
    // An empty name tells the caller to pass the field over. The system and dial layouts also hold
    // fields that belong to pages tested elsewhere.
    return String();
}

// The layouts whose fields are looked up on the form. The system and dial layouts are listed for
// the part of them that stands on these pages: the LCD lines from the one, the airtime request
// from the other. PageOfField does the sorting.
std::vector<PageLayout> CodecLayouts() {
    return {ProgramsLayout(1), ProgramsLayout(2), ProgramsLayout(3), SchedulerSettingsLayout(0),
            StatusLayout(1),   StatusLayout(2),   StatusLayout(3),   SystemLayout(0),
            DialLayout(0)};
}

// What the codec can store of the control: a text no longer than its field, a number within its
// bytes, a list no longer than a byte counts.
void ExpectFitsItsField(const PageField& field, TComponent* control) {
    switch (field.kind) {
        case Kind::AdvText:
        case Kind::EditText:
        case Kind::RawText:
            EXPECT_LE(dynamic_cast<TCustomEdit*>(control)->MaxLength(), field.width);
            break;
        // Two characters go into each byte, so the length has to match exactly and not just stay
        // below a limit: a packed field of 4 bytes needs a MaxLength of 8.
        case Kind::Packed:
            EXPECT_EQ(dynamic_cast<TCustomEdit*>(control)->MaxLength(), 2 * field.width);
            break;
        // Two bytes hold at most 65535. The upper end of the range is compared here, not the lower
        // one.
        case Kind::Unsigned16:
            EXPECT_LE(dynamic_cast<TAbNumEdit*>(control)->MaxValue(), 0xFFFF);
            break;
        case Kind::SpinInt8:
            EXPECT_LE(dynamic_cast<TAbNumEdit*>(control)->MaxValue(), 0xFF);
            break;
        // The count is compared for equality, because the stored byte is a position in the list:
        // an entry more or fewer would put the control and the layout out of step.
        case Kind::ListIndex:
            EXPECT_EQ(dynamic_cast<TComboBox*>(control)->Items()->Count(), field.itemCount);
            break;
        // The remaining kinds, lamp groups among them, have no length or range to compare here;
        // the caller still checks their class and page.
        default:
            break;
    }
}

TEST_F(FunctionPagesTest, EveryFieldTheCodecsReadStandsOnItsPageWithItsClassAndWidth) {
    TQV61umM& form = SharedForm();
    // Counts the fields that were really checked. Without the total at the end, a pattern that
    // stopped matching would make its fields drop out unnoticed.
    int placed = 0;
    for (const PageLayout& layout : CodecLayouts()) {
        for (const PageField& field : layout) {
            const String page = PageOfField(field.control);
            if (field.kind == Kind::Zero || page.isEmpty()) {
                continue;
            }
            SCOPED_TRACE(field.control.toStdString());
            // The lookup is by name and may find nothing, so the test stops at a null before the
            // checks below use the control.
            TComponent* const control = form.FindComponent(field.control);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(HasKindClass(field.kind, control));
            EXPECT_TRUE(Within(dynamic_cast<TControl*>(control), form.Control<TWinControl>(page)));
            ExpectFitsItsField(field, control);
            ++placed;
        }
    }
    // 24 programs of 4 fields, 19 fields of page 4, 24 + 8 + 8 on the status pages, 24 LCD lines,
    // the airtime request's 5.
    EXPECT_EQ(placed, 96 + 19 + 40 + 24 + 5);
}

// A page of other values: every field's first byte changed in a way its kind keeps.
ConfigPage Changed(const ConfigPage& page, const PageLayout& layout) {
    // Works on a copy, so the caller keeps the defaults to compare with and to restore later.
    ConfigPage changed = page;
    for (const PageField& field : layout) {
        // Refers into the copy at the field's offset. Only this byte is altered; the other bytes
        // of a wider field keep their defaults.
        std::uint8_t& first = changed[field.offset];
        switch (field.kind) {
            case Kind::Status:
                // Sets bits 0 and 2 and clears the rest, so a decoded group must show lit and
                // unlit lamps side by side.
                first = 0x05;
                break;
            case Kind::AdvText:
            case Kind::EditText:
            case Kind::RawText:
                first = 'Q';
                break;
            case Kind::Packed:
                // As packed digits this byte reads 1 and 2, so swapped halves would show up in the
                // comparison.
                first = 0x12;
                break;
            case Kind::Unsigned16:
            case Kind::SpinInt32:
                // Flipping the lowest bit gives a different byte whatever the default was, where a
                // fixed value might happen to equal it.
                first ^= 0x01;
                break;
            case Kind::SpinInt8:
                first = 7;
                break;
            // Kinds not named above keep their default bytes, so this test does not show that they
            // can change.
            default:
                break;
        }
    }
    return changed;
}

TEST_F(FunctionPagesTest, PagesRoundTripThroughTheCodecAndDecodedGroupsShowOnEveryLamp) {
    // Decoding writes into the controls, so the test builds its own form and leaves the shared one
    // as the other tests expect it.
    TQV61umM& form = BuildForm();
    const std::vector<PageLayout> layouts = {
        ProgramsLayout(1), ProgramsLayout(2), ProgramsLayout(3), SchedulerSettingsLayout(0),
        StatusLayout(1),   StatusLayout(2),   StatusLayout(3)};
    // Gathered once, as the loop changes the lamps' states and not which group they belong to.
    const auto groups = LampsByGroup(form);
    for (const PageLayout& layout : layouts) {
        SCOPED_TRACE(layout.front().control.toStdString());
        const ConfigPage defaults = EncodeLayout(form, layout);
        const ConfigPage changed = Changed(defaults, layout);
        // Were the two pages equal, the round trip below would pass without proving that decoding
        // changes anything.
        ASSERT_NE(changed, defaults);
        DecodeLayout(form, layout, changed);
        EXPECT_EQ(EncodeLayout(form, layout), changed);
        for (const PageField& field : layout) {
            if (field.kind != Kind::Status) {
                continue;
            }
            // The layout names one lamp per group, so the group number is used to reach all its
            // members. With status 0x05, a lamp of bit 2 must be checked (5 >> 2 & 1 is 1) and one
            // of bit 1 must not.
            for (const TAbLED* lamp :
                 groups.at(form.Control<TAbLED>(field.control)->GroupIndex())) {
                EXPECT_EQ(lamp->StatusInt(), 0x05) << field.control.toStdString();
                EXPECT_EQ(lamp->Checked(), (0x05 >> lamp->StatusBit() & 1) != 0);
            }
        }
        // Puts the form back before the next layout is encoded, and shows that the way back to the
        // defaults works as well.
        DecodeLayout(form, layout, defaults);
        EXPECT_EQ(EncodeLayout(form, layout), defaults);
    }
}

// The Part's default pages: every program 77 77 77 7F 08 00 41 4E; page 4 begins 01 02 58 FF ...;
// the status contents FF 00 00 C0 00 FF 00 C0 00 00 9F E3 00 00 E0 FF 00 00 01 00.
TEST_F(FunctionPagesTest, TheFormsDefaultsEncodeAsTheDeviceExpects) {
    TQV61umM& form = SharedForm();
    const ConfigPage programs = EncodeLayout(form, ProgramsLayout(2));
    for (int program = 0; program < 8; ++program) {
        // A programs page holds eight records of 8 bytes, one after the other: the record at index
        // 3 takes bytes 24 to 31. The 0x7F in each is 127, the status of a weekday group with its
        // seven bits set.
        const std::vector<std::uint8_t> bytes(programs.begin() + 8 * program,
                                              programs.begin() + 8 * program + 8);
        EXPECT_EQ(bytes,
                  (std::vector<std::uint8_t>{0x77, 0x77, 0x77, 0x7F, 0x08, 0x00, 0x41, 0x4E}));
    }
    const ConfigPage settings = EncodeLayout(form, SchedulerSettingsLayout(0));
    // Compares offsets 0 to 12 as one block; the single bytes at 41 to 43 follow on their own.
    EXPECT_EQ(std::vector<std::uint8_t>(settings.begin(), settings.begin() + 13),
              (std::vector<std::uint8_t>{0x01, 0x02, 0x58, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                         0x00, 0x03, 0xE8}));
    EXPECT_EQ(settings[41], 0x00);  // no pulse on output 8
    EXPECT_EQ(settings[42], 10);    // seconds before the log
    EXPECT_EQ(settings[43], 0x01);  // modem on at start
    const ConfigPage status = EncodeLayout(form, StatusLayout(1));
    // Takes the 20 bytes at offsets 40 to 59; the end iterator at 60 is not included.
    EXPECT_EQ(
        std::vector<std::uint8_t>(status.begin() + 40, status.begin() + 60),
        (std::vector<std::uint8_t>{0xFF, 0x00, 0x00, 0xC0, 0x00, 0xFF, 0x00, 0xC0, 0x00, 0x00,
                                   0x9F, 0xE3, 0x00, 0x00, 0xE0, 0xFF, 0x00, 0x00, 0x01, 0x00}));
}

// The groups of these pages: the numbers decided for them, each group's lamps on its own page
// only (no other page shares the number).
TEST_F(FunctionPagesTest, GroupNumbersAreTheDecidedOnesAndTheirOwn) {
    TQV61umM& form = SharedForm();
    // Pairs the lamp that heads a group, the one of bit 0, with the group number it must have.
    std::vector<std::pair<String, int>> heads;
    for (int program = 1; program <= 24; ++program) {
        // The number is padded to two digits to match the control names: program 5 gives
        // Enable_Days_Prog05 and group 6005.
        heads.emplace_back(QStringLiteral("Enable_Days_Prog%1").arg(program, 2, 10, QChar(u'0')),
                           6000 + program);
    }
    // The order matters, since the group number comes from the position: SchedulaHMMatrix1 at
    // index 2 must be group 942, and USSDMatrix2 at index 7 group 947.
    const char* const sendTo[] = {"SchedularStatusMatrix1",
                                  "SchedularStatusMatrix2",
                                  "SchedulaHMMatrix1",
                                  "SchedulaHMMatrix2",
                                  "SchedulaCNTMatrix1",
                                  "SchedulaCNTMatrix2",
                                  "USSDMatrix1",
                                  "USSDMatrix2"};
    for (int i = 0; i < 8; ++i) {
        heads.emplace_back(QString::fromLatin1(sendTo[i]), 940 + i);
    }
    heads.emplace_back(QStringLiteral("SDEnable"), 2000);
    heads.emplace_back(QStringLiteral("SDOutput8Trigger"), 2003);
    heads.emplace_back(QStringLiteral("StartupModemEnabled"), 2004);
    for (int byte = 1; byte <= 5; ++byte) {
        for (int message = 0; message < 4; ++message) {
            // The numbers run through the four messages before going on to the next byte. Message
            // C of byte 3 gives StatusAddConfigEnableC3 and 5000 + 4 * 2 + 2 = 5010.
            heads.emplace_back(
                QStringLiteral("StatusAddConfigEnable%1%2").arg(QChar(u'A' + message)).arg(byte),
                5000 + 4 * (byte - 1) + message);
        }
    }
    const auto groups = LampsByGroup(form);
    for (const auto& [head, group] : heads) {
        SCOPED_TRACE(head.toStdString());
        auto* const lamp = form.Control<TAbLED>(head);
        EXPECT_EQ(lamp->GroupIndex(), group);
        EXPECT_EQ(lamp->StatusBit(), 0);
        const auto* const page = form.Control<TWinControl>(PageOfField(head));
        // The groups were collected over the whole form, so a lamp on another page that carries
        // the same number turns up here and fails the check.
        for (const TAbLED* member : groups.at(group)) {
            EXPECT_TRUE(Within(member, page));
        }
    }
}

// One program's dump lines: positions from its date field's corner, its number and group made
// relative, the unnamed lamps' counters dropped.
QStringList ProgramRow(const QStringList& dump, int program) {
    // Program 5 is written 05 in control names and captions, so the padded text is what has to be
    // found and replaced.
    const String number = QStringLiteral("%1").arg(program, 2, 10, QChar(u'0'));
    // Captures the name, class, left, top, width, height and the rest of the line. Dump lines of
    // another shape are skipped.
    static const QRegularExpression line(
        QStringLiteral("^\\s*(\\S+): (\\S+) (-?\\d+),(-?\\d+),(\\d+),(\\d+)(.*)$"));
    QStringList lines;
    int originX = 0;
    int originY = 0;
    // The row runs from the date field's line through the command field's line, so it relies on
    // the dump listing a program's controls together and in that order.
    bool inside = false;
    for (const String& text : dump) {
        const auto match = line.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        const String id = match.captured(1);
        if (id == QStringLiteral("DateProg") + number) {
            inside = true;
            originX = match.captured(3).toInt();
            originY = match.captured(4).toInt();
        }
        if (!inside) {
            continue;
        }
        String rest = match.captured(7);
        static const QRegularExpression group(QStringLiteral("GroupIndex=(\\d+)"));
        if (const auto g = group.match(rest); g.hasMatch()) {
            // Program 5's group 6005 becomes +0, as does program 12's 6012, so rows with correctly
            // numbered groups read the same.
            rest.replace(
                g.capturedStart(), g.capturedLength(),
                QStringLiteral("GroupIndex=+%1").arg(g.captured(1).toInt() - 6000 - program));
        }
        // The number is replaced only where it stands alone in quotes, so the same digits in a
        // position or size stay as they are.
        rest.replace(u'"' + number + u'"', QStringLiteral("\"##\""));
        String name = id;
        // The trailing counter goes first; otherwise digits such as the 17 in #17 could be taken
        // for the program's number. A counter earlier in the name, such as a panel's, is kept and
        // is handled as a known variation.
        name.replace(QRegularExpression(QStringLiteral("#\\d+$")), QStringLiteral("#"))
            .replace(number, QStringLiteral("##"));
        // Left and top are written as distances from the date field, while width and height stay
        // as dumped. A control at 130,200 beside a date field at 100,200 reads 30,0.
        lines << QStringLiteral("%1: %2 %3,%4,%5,%6%7")
                     .arg(name, match.captured(2))
                     .arg(match.captured(3).toInt() - originX)
                     .arg(match.captured(4).toInt() - originY)
                     .arg(match.captured(5), match.captured(6), rest);
        if (id == QStringLiteral("CommandProg") + number) {
            break;
        }
    }
    // Empty when the dump has no date field for the program; the caller notices this from the
    // size.
    return lines;
}

// Both ends are included: Programs(2, 24, {17}) holds 22 numbers. A first above last gives an
// empty set.
std::set<int> Programs(int first, int last, std::set<int> without = {}) {
    std::set<int> programs;
    for (int p = first; p <= last; ++p) {
        if (!without.contains(p)) {
            programs.insert(p);
        }
    }
    return programs;
}

TEST_F(FunctionPagesTest, EverySchedulerRowIsProgramOnesSaveTheKnownVariations) {
    // Programs 1 and 17 head the two columns, so neither belongs to the lower rows.
    const std::set<int> lowerRows = Programs(2, 24, {17});
    // Only each column's top row captions its weekday lamps; they stand above the row.
    std::vector<FamilyVariation> variations;
    // The text starts at the top coordinate and leaves out the left one, so a letter used for two
    // days needs a single entry. The captioned lamp starts 15 above the date field and is 32 high,
    // the plain one starts level and is 17 high; both end at 17.
    for (const char* day : {"-15,16,32 \"M\"", "-15,16,32 \"T\"", "-15,16,32 \"W\"",
                            "-15,16,32 \"F\"", "-15,16,32 \"S\""}) {
        variations.push_back({lowerRows, day, "0,16,17"});
    }
    // Programs 17-24 stand in the right column's panel.
    variations.push_back({Programs(17, 24), "TAdvSmoothPanel#1/", "TAdvSmoothPanel#2/"});
    // The hint names the SMS page of the row's eight programs.
    variations.push_back({Programs(9, 16), "Config Page1", "Config Page2"});
    // Programs 2 to 8 need no entry for the hint, because they share program 1's page.
    variations.push_back({Programs(17, 24), "Config Page1", "Config Page3"});

    const QStringList dump = DumpForm(SharedForm()).split(u'\n');
    const QStringList first = ProgramRow(dump, 1);
    // Stops the test if the model row was not read in full. With an empty model and equally empty
    // rows, the comparisons below would have nothing to compare and would pass.
    ASSERT_EQ(first.size(), 11);  // date, eight lamps, time, command
    for (int program = 2; program <= 24; ++program) {
        SCOPED_TRACE(program);
        const QStringList expected = ExpectedInstance(first, program, variations);
        const QStringList row = ProgramRow(dump, program);
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(row.size(), expected.size());
        for (qsizetype i = 0; i < row.size(); ++i) {
            EXPECT_EQ(row[i].toStdString(), expected[i].toStdString());
        }
    }
}

TEST_F(FunctionPagesTest, CommandFieldsOpenTheCommandPickerAndSdFieldsThePresets) {
    TQV61umM& form = SharedForm();
    // Rules out a match between two nulls in the loop below.
    ASSERT_NE(form.CommandList, nullptr);
    for (int program = 1; program <= 24; ++program) {
        const String name = QStringLiteral("CommandProg%1").arg(program, 2, 10, QChar(u'0'));
        EXPECT_EQ(form.Control<TEdit>(name)->PopupMenu(), form.CommandList) << program;
    }
    for (const char* name : {"SDLogInterval", "SDPretriggerTime"}) {
        EXPECT_EQ(form.Control<TAbNumSpin>(QString::fromLatin1(name))->PopupMenu(),
                  form.SDIntervalPopup);
    }
}

TEST_F(FunctionPagesTest, LcdListsOfferTheSameEntriesOnEveryLineStartingOnTheirDefault) {
    TQV61umM& form = SharedForm();
    // The first line's list serves as the model for the others. It is a reference into the shared
    // form, so nothing here may change it.
    const TStrings& entries = *form.Control<TComboBox>(QStringLiteral("LCDScreen1_L1"))->Items();
    ASSERT_EQ(entries.Count(), kLcdItemCount);
    int lists = 0;
    for (const PageField& field : SystemLayout(0)) {
        if (field.kind != Kind::ListIndex) {
            continue;
        }
        SCOPED_TRACE(field.control.toStdString());
        auto* const list = form.Control<TComboBox>(field.control);
        EXPECT_EQ(list->Style(), csDropDownList);
        ASSERT_EQ(list->Items()->Count(), entries.Count());
        for (int i = 0; i < entries.Count(); ++i) {
            EXPECT_EQ(list->Items()->Strings(i), entries.Strings(i));
        }
        EXPECT_EQ(list->ItemIndex(), field.defaultItem);
        ++lists;
    }
    // Four screens of six lines; the count shows that no line was missing from the layout.
    EXPECT_EQ(lists, 24);
    // Each text begins with its number, counted from 1.
    for (int i = 0; i < entries.Count(); ++i) {
        // The shown number is one above the index: the entry at index 0 begins with "1-", the one
        // at index 46 with "47-".
        EXPECT_TRUE(entries.Strings(i).startsWith(QStringLiteral("%1-").arg(i + 1)));
    }
}

TEST_F(FunctionPagesTest, ADecodedLcdByteSelectsTheEntryOfThatIndexAndAnIndexPastThemIsRefused) {
    TQV61umM& form = BuildForm();
    // Holds just the list fields, so decoding the mostly zero page below leaves the other system
    // settings alone.
    PageLayout lists;
    for (const PageField& field : SystemLayout(0)) {
        if (field.kind == Kind::ListIndex) {
            lists.push_back(field);
        }
    }
    ConfigPage page{};
    for (const PageField& field : lists) {
        // The first line gets 46, the last valid index, and later ones get less by their distance
        // in bytes from it. Neighbouring lines thus differ, and a byte read from the wrong offset
        // shows.
        page[field.offset] = std::uint8_t(46 - (field.offset - lists.front().offset));
    }
    page[lists.back().offset] = 47;  // past the entries: the line keeps its own
    DecodeLayout(form, lists, page);
    for (const PageField& field : lists) {
        SCOPED_TRACE(field.control.toStdString());
        auto* const list = form.Control<TComboBox>(field.control);
        // Compares addresses to recognise the last field, which works because the loop takes the
        // elements by reference.
        if (&field == &lists.back()) {
            EXPECT_EQ(list->ItemIndex(), field.defaultItem);
        } else {
            EXPECT_EQ(list->ItemIndex(), page[field.offset]);
        }
    }
    auto* const first = form.Control<TComboBox>(lists.front().control);
    EXPECT_EQ(first->Items()->Strings(first->ItemIndex()), QStringLiteral("47-IMEI"));
}

TEST_F(FunctionPagesTest, TheDownloadStartsWithItsLabelAndMemoHiddenAndItsMembersSet) {
    TQV61umM& form = SharedForm();
    ASSERT_NE(form.LogDownloadLabel, nullptr);
    // The form's member and the lookup by name must lead to the same object, not merely to two
    // labels that look alike.
    EXPECT_EQ(form.LogDownloadLabel,
              form.Control<TAdvSmoothLabel>(QStringLiteral("LogDownloadLabel")));
    EXPECT_FALSE(form.LogDownloadLabel->Visible());
    EXPECT_EQ(form.LogDownloadLabel->Caption()->Text(), QStringLiteral("Busy Downloading Log - 0"));
    ASSERT_NE(form.SDMemo, nullptr);
    EXPECT_FALSE(form.SDMemo->Visible());
    EXPECT_EQ(form.SDMemo->ScrollBars(), ssVertical);
    EXPECT_EQ(form.SDMemo->Lines()->Count(), 0);
    for (TDateTimePicker* picker : {form.FromDateTimePicker, form.ToDateTimePicker}) {
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->Kind(), dtkDate);
    }
    ASSERT_NE(form.AdvSmoothButton5, nullptr);
    EXPECT_TRUE(form.AdvSmoothButton5->Enabled());
    const auto* const page = form.Control<TWinControl>(QStringLiteral("SDCardLogger_Tab"));
    // The element type is spelled out because the five members are of different classes, from
    // which a common base pointer is not deduced.
    for (const TControl* control : std::initializer_list<const TControl*>{
             form.LogDownloadLabel, form.SDMemo, form.FromDateTimePicker, form.ToDateTimePicker,
             form.AdvSmoothButton5}) {
        EXPECT_TRUE(Within(control, page)) << control->Name().toStdString();
    }
}

// The page buttons of these pages, each bound to its own click handler.
TEST_F(FunctionPagesTest, PageButtonsStandOnTheirPagesBoundToTheirHandlers) {
    TQV61umM& form = SharedForm();
    // Both ends of a range count: 86 to 95 are ten buttons and 96 to 101 are six.
    const struct {
        const char* page;
        int first;
        int last;
    } pages[] = {{"Sheduler_Tab", 86, 95}, {"Status_Tab", 96, 101}};
    for (const auto& row : pages) {
        const auto* const page = form.Control<TWinControl>(QString::fromLatin1(row.page));
        for (int k = row.first; k <= row.last; ++k) {
            const String name = QStringLiteral("Button%1").arg(k);
            SCOPED_TRACE(name.toStdString());
            auto* const button = form.Control<TControl>(name);
            EXPECT_TRUE(Within(button, page));
            bool bound = false;
            for (const EventBinding& b : form.Bindings()) {
                // One matching binding anywhere in the list is enough. For Button86 it must join
                // OnClick to Button86Click.
                bound |= b.component == name && b.event == QStringLiteral("OnClick") &&
                         b.handler == name + QStringLiteral("Click");
            }
            EXPECT_TRUE(bound);
        }
    }
}

TEST_F(FunctionPagesTest, ClickingAWeekdayOfProgramFiveChangesProgramFiveOnly) {
    TQV61umM& form = BuildForm({}, true);
    // The scheduler page lies in a pager within a page, so the outer page has to be brought up as
    // well as the inner one before the lamp can be clicked.
    form.Test_Page->SetActivePage(
        form.Control<TAdvSmoothTabPage>(QStringLiteral("AditionalFunc_Tab")));
    form.Control<TAdvSmoothTabPager>(QStringLiteral("AdditionalFunctions"))
        ->SetActivePage(form.Control<TAdvSmoothTabPage>(QStringLiteral("Sheduler_Tab")));
    UiInput::ProcessEvents();
    auto* const monday = form.Control<TAbLED>(QStringLiteral("Enable_Days_Prog05"));
    // A click on a lamp that is not on screen would prove nothing, so the test stops here if the
    // pages did not come up.
    ASSERT_TRUE(monday->Parent()->Showing());
    const TRect lamp = monday->LampRect();
    // Aims at the middle of the lamp itself, as the control's box can also hold a caption. The
    // rectangle is in the control's own coordinates, which the click takes too.
    UiInput::Click(monday, (lamp.Left + lamp.Right) / 2, (lamp.Top + lamp.Bottom) / 2);
    UiInput::ProcessEvents();
    for (int program = 1; program <= 24; ++program) {
        const String name = QStringLiteral("Enable_Days_Prog%1").arg(program, 2, 10, QChar(u'0'));
        // All seven days start set, which is 127. Monday is bit 0, so clearing it leaves 126 in
        // program 5, while the other 23 groups must keep 127.
        EXPECT_EQ(form.Control<TAbLED>(name)->StatusInt(), program == 5 ? 126 : 127) << program;
    }
}

}  // namespace
