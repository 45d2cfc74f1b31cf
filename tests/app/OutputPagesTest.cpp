// The digital-output pages on the real form: every control the output codecs read stands on its
// output's page with the class and width they expect; the pages encode and decode through device/;
// group numbers follow the output; every page is output 1's save its known variations; the
// buttons run their handlers; and the function lamps form one radio group across four panels.
#include "app/FormDump.h"
#include "device/OutputPages.h"
#include "device/PageLayout.h"
#include "instruments/AbLED.h"
#include "platform/ui/Button.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <set>

namespace {

using OutputPagesTest = MainFormFixture;
using Kind = PageFieldKind;
using namespace page_checks;

constexpr int kOutputs = 8;

String OutPage(int n) {
    return QStringLiteral("Out%1_Tab").arg(n);
}

// The output a field's control belongs to ("..._O3", "Timer_O3"); 0 for the monitor-mode
// settings the mode page also carries, which stand on the Monitor Mode page.
int OutputOf(const String& control) {
    static const QRegularExpression output(QStringLiteral("_O(\\d)$"));
    const auto match = output.match(control);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The output codecs' layouts with the monitor-mode fields left to their own page.
std::vector<PageLayout> OutputLayouts() {
    std::vector<PageLayout> layouts;
    for (int pair = 1; pair <= 4; ++pair) {
        layouts.push_back(OutputPairLayout(pair));
    }
    layouts.push_back(OutputFunctionLayout(0));
    layouts.push_back(OutputModeLayout(0));
    for (PageLayout& layout : layouts) {
        OnlyFieldsOf(layout, [](const PageField& field) { return OutputOf(field.control) != 0; });
    }
    return layouts;
}

TEST_F(OutputPagesTest, EveryFieldTheCodecsReadStandsOnItsOutputPageWithItsClass) {
    TQV61umM& form = SharedForm();
    int fields = 0;
    for (const PageLayout& layout : OutputLayouts()) {
        for (const PageField& field : layout) {
            if (field.kind == Kind::Zero) {
                continue;
            }
            ExpectFieldOn(form, field, form.Control<TWinControl>(OutPage(OutputOf(field.control))));
            ++fields;
        }
    }
    EXPECT_EQ(fields, 8 * 4 + 8 * 8 + 8 * 4);
}

TEST_F(OutputPagesTest, PagesRoundTripThroughTheCodecAndDecodedGroupsShowOnEveryLamp) {
    TQV61umM& form = BuildForm();
    for (const PageLayout& layout : OutputLayouts()) {
        ExpectRoundTrip(form, layout, 0x04);  // one bit: the radio groups keep it whole
    }
}

TEST_F(OutputPagesTest, GroupNumbersFollowTheOutputAndAreTheirOwn) {
    // The groups' offsets from 1000 + 10 (n - 1), and from 1100 + 10 (n - 1) for the follow grid.
    const struct {
        const char* head;
        int group;
    } heads[] = {
        {"SelectFunction_O%1", 1000},    {"EnableSMSControl_O%1", 1001},
        {"CallType_O%1", 1002},          {"CallFunction_O%1", 1003},
        {"SecuritySelection_O%1", 1004}, {"ControlMatrix_1_O%1", 1005},
        {"ControlMatrix_2_O%1", 1006},   {"StatusControlSelection_O%1", 1007},
        {"FollowType_O%1", 1008},        {"Out%1EnableBit", 1000},
        {"ModeNIOFollow_O%1", 1100},     {"ModeAIOFollow_O%1", 1101},
        {"ModeBIOFollow_O%1", 1102},
    };
    TQV61umM& form = SharedForm();
    std::set<int> seen;
    for (int n = 1; n <= kOutputs; ++n) {
        for (const auto& head : heads) {
            const String name = QString::fromLatin1(head.head).arg(n);
            SCOPED_TRACE(name.toStdString());
            const int group = form.Control<TAbLED>(name)->GroupIndex();
            EXPECT_EQ(group, head.group + 10 * (n - 1));
            seen.insert(group);
        }
    }
    EXPECT_EQ(seen.size(), std::size_t(8 * 12));
    // No lamp of another page shares an output group.
    for (const auto& [group, lamps] : LampsByGroup(form)) {
        if (!seen.contains(group)) {
            continue;
        }
        const int n = (group % 100) / 10 + 1;
        for (const TAbLED* lamp : lamps) {
            EXPECT_TRUE(Within(lamp, form.Control<TWinControl>(OutPage(n)))) << group;
        }
    }
}

// Output 2's lamps with role names of their own are the lamps of their groups' bits.
TEST_F(OutputPagesTest, OutputTwosExtraNamesAreLampsOfTheirGroupsBits) {
    const struct {
        const char* name;
        const char* head;
        int bit;
    } named[] = {
        {"RingingInSetup", "EnableSMSControl_O2", 1}, {"Use_Input_Delay", "FollowType_O2", 2},
        {"I3NO1Led", "ModeNIOFollow_O2", 2},          {"I4NO1Led", "ModeNIOFollow_O2", 3},
        {"I5NO1Led", "ModeNIOFollow_O2", 4},          {"I6NO1Led", "ModeNIOFollow_O2", 5},
        {"I7NO1Led", "ModeNIOFollow_O2", 6},          {"I8NO1Led", "ModeNIOFollow_O2", 7},
    };
    TQV61umM& form = SharedForm();
    for (const auto& lamp : named) {
        SCOPED_TRACE(lamp.name);
        const auto* const made = form.Control<TAbLED>(QString::fromLatin1(lamp.name));
        EXPECT_EQ(made->GroupIndex(),
                  form.Control<TAbLED>(QString::fromLatin1(lamp.head))->GroupIndex());
        EXPECT_EQ(made->StatusBit(), lamp.bit);
        EXPECT_TRUE(made->Visible());
        EXPECT_TRUE(Within(made, form.Control<TWinControl>(OutPage(2))));
    }
}

bool BoundTo(TQV61umM& form, const String& button, const String& handler) {
    for (const EventBinding& b : form.Bindings()) {
        if (b.component == button && b.event == QStringLiteral("OnClick")) {
            return b.handler == handler;
        }
    }
    return false;
}

// Both pages of a pair send and get the pair's page through the first page's handlers; the
// programming page sends and gets the function and follow pages of all outputs.
TEST_F(OutputPagesTest, ButtonsStandOnTheirPagesAndRunTheirHandlers) {
    const struct {
        int button;
        const char* page;
        const char* caption;
        int handler;
    } buttons[] = {
        {67, "Out1_Tab", "SMS Out1 and 2 Config", 67},
        {66, "Out1_Tab", "Get Out1 and 2 Config", 66},
        {68, "Out2_Tab", "SMS Out1 and 2 Config", 67},
        {69, "Out2_Tab", "Get Out1 and 2 Config", 66},
        {70, "Out3_Tab", "SMS Out3 and 4 Config", 70},
        {71, "Out3_Tab", "Get Out3 and 4 Config", 71},
        {77, "Out4_Tab", "SMS Out3 and 4 Config", 70},
        {76, "Out4_Tab", "Get Out3 and 4 Config", 71},
        {72, "Out5_Tab", "SMS Out5 and 6 Config", 72},
        {73, "Out5_Tab", "Get Out5 and 6 Config", 73},
        {79, "Out6_Tab", "SMS Out5 and 6 Config", 72},
        {78, "Out6_Tab", "Get Out5 and 6 Config", 73},
        {74, "Out7_Tab", "SMS Out7 and 8 Config", 74},
        {75, "Out7_Tab", "Get Out7 and 8 Config", 75},
        {80, "Out8_Tab", "SMS Out7 and 8 Config", 74},
        {81, "Out8_Tab", "Get Out7 and 8 Config", 75},
        {127, "OutputProgramming", "SMS Outputs 1-8 Config Page1", 127},
        {126, "OutputProgramming", "SMS Outputs 1-8 Config Page2", 126},
        {129, "OutputProgramming", "Get Outputs 1-8 Config Page1", 129},
        {128, "OutputProgramming", "Get Outputs 1-8 Config Page2", 128},
    };
    TQV61umM& form = SharedForm();
    for (const auto& b : buttons) {
        const String name = QStringLiteral("Button%1").arg(b.button);
        SCOPED_TRACE(name.toStdString());
        auto* const button = form.Control<TButton>(name);
        EXPECT_EQ(button->Caption(), QString::fromLatin1(b.caption));
        EXPECT_TRUE(Within(button, form.Control<TWinControl>(QString::fromLatin1(b.page))));
        EXPECT_TRUE(BoundTo(form, name, QStringLiteral("Button%1Click").arg(b.handler)));
    }
}

// Where an output's page rightly differs from output 1's. The pair captions and the follow grid's
// row labels carry other numbers than the output's and are compared as they are made comparable.
const std::vector<FamilyVariation> kOutputVariations = {
    // Output 1's page is the one shown at start.
    {{2, 3, 4, 5, 6, 7, 8}, "\"Out #\" PageFill", "\"Out #\" Visible=False PageFill"},
    // Output 8's pulse time.
    {{8},
     "\"1\" Hint=\"SMS Out<pair> Config\" ShowHint=True EditBase=ebInt FormatStr=\"#0\" "
     "MaxValue=60000 Value=1",
     "\"40\" Hint=\"SMS Out<pair> Config\" ShowHint=True EditBase=ebInt FormatStr=\"#0\" "
     "MaxValue=60000 "
     "Value=40"},
};

// Output 2's extra names, read back as the unnamed lamps they stand for.
const std::vector<FamilyVariation> kOutputTwoNames = {
    {{2}, "RingingInSetup:", "Out#_Tab/TAdvSmoothPanel#1/TAbLED#:"},
    {{2}, "Use_Input_Delay:", "Out#_Tab/TAdvSmoothPanel#3/TAbLED#:"},
    {{2}, "I3NO1Led:", "Out#_Tab/TAdvSmoothPanel#3/TAbLED#:"},
    {{2}, "I4NO1Led:", "Out#_Tab/TAdvSmoothPanel#3/TAbLED#:"},
    {{2}, "I5NO1Led:", "Out#_Tab/TAdvSmoothPanel#3/TAbLED#:"},
    {{2}, "I6NO1Led:", "Out#_Tab/TAdvSmoothPanel#3/TAbLED#:"},
    {{2}, "I7NO1Led:", "Out#_Tab/TAdvSmoothPanel#3/TAbLED#:"},
    {{2}, "I8NO1Led:", "Out#_Tab/TAdvSmoothPanel#3/TAbLED#:"},
};

QStringList OutputPage(const QStringList& dump, int n) {
    QStringList lines = NormalisedPage(dump, OutPage(n), n, [n](int group) {
        return group >= 1100 ? group - 1100 - 10 * (n - 1) + 100 : group - 1000 - 10 * (n - 1);
    });
    // Unnamed lamps are counted on each page; output 2's named ones shift the count.
    lines.replaceInStrings(QRegularExpression(QStringLiteral("/TAbLED#\\d+:")),
                           QStringLiteral("/TAbLED#:"));
    // The pair's numbers, the all-outputs page numbers and the grid's inputs are not the output's.
    lines.replaceInStrings(QRegularExpression(QStringLiteral("Out[#1-8] and [#1-8] Config")),
                           QStringLiteral("Out<pair> Config"));
    lines.replaceInStrings(QRegularExpression(QStringLiteral("Outputs [#1]-[#8] Config")),
                           QStringLiteral("Outputs 1-8 Config"));
    lines.replaceInStrings(QRegularExpression(QStringLiteral("ControlMatrix_[#12]_")),
                           QStringLiteral("ControlMatrix_<row>_"));
    lines.replaceInStrings(QRegularExpression(QStringLiteral("\"Input [#1-8]\"")),
                           QStringLiteral("\"Input <row>\""));
    return lines;
}

TEST_F(OutputPagesTest, EveryOutputPageIsOutputOnesSaveTheKnownVariations) {
    const QStringList dump = DumpForm(SharedForm()).split(u'\n');
    const QStringList first = OutputPage(dump, 1);
    ASSERT_GT(first.size(), 90);
    for (int n = 2; n <= kOutputs; ++n) {
        const QStringList expected = ExpectedInstance(first, n, kOutputVariations);
        const QStringList page = ExpectedInstance(OutputPage(dump, n), n, kOutputTwoNames);
        ASSERT_EQ(page.size(), expected.size()) << n;
        for (qsizetype line = 0; line < page.size(); ++line) {
            ASSERT_EQ(page[line].toStdString(), expected[line].toStdString()) << n;
        }
    }
}

TEST_F(OutputPagesTest, ChoosingControlByTheAnalogsClearsTheOtherFunctionsOfThatOutputOnly) {
    TQV61umM& form = BuildForm({}, true);
    form.Test_Page->SetActivePage(
        form.Control<TAdvSmoothTabPage>(QStringLiteral("DigitalOutputs_Tab")));
    form.Control<TAdvSmoothTabPager>(QStringLiteral("AdvSmoothTabPager3"))
        ->SetActivePage(form.Control<TAdvSmoothTabPage>(OutPage(1)));
    UiInput::ProcessEvents();
    auto* const analogs = form.Control<TAbLED>(QStringLiteral("Out1EnableBit"));
    ASSERT_TRUE(analogs->Parent()->Showing());
    ASSERT_FALSE(analogs->Checked());
    const TRect lamp = analogs->LampRect();
    UiInput::Click(analogs, (lamp.Left + lamp.Right) / 2, (lamp.Top + lamp.Bottom) / 2);
    UiInput::ProcessEvents();
    const auto groups = LampsByGroup(form);
    const auto& functions = groups.at(analogs->GroupIndex());
    ASSERT_EQ(functions.size(), 4u);
    for (const TAbLED* function : functions) {
        EXPECT_EQ(function->Checked(), function == analogs) << function->StatusBit();
        EXPECT_EQ(function->StatusInt(), 8);
    }
    EXPECT_EQ(form.Control<TAbLED>(QStringLiteral("SelectFunction_O2"))->StatusInt(), 1);
}

}  // namespace
