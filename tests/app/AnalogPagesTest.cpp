// The analog-input pages and their Help page on the real form: every control the codecs read
// stands on its input's page with the class and width they expect and the hint of the button that
// sends its page; the pages encode and decode through device/; group numbers follow the input;
// every page is analog 1's save its known variations; and the calculator starts with its
// readings.
#include "app/FormDump.h"
#include "device/ChannelPages.h"
#include "device/PageLayout.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothButton.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace {

using AnalogPagesTest = MainFormFixture;
using Kind = PageFieldKind;
using namespace page_checks;

constexpr int kAnalogs = 10;

String PageName(int n) {
    return n == 9    ? QStringLiteral("AdvSmoothTabPage3")
           : n == 10 ? QStringLiteral("AdvSmoothTabPage4")
                     : QStringLiteral("AN%1_Tab").arg(n);
}

int GroupBase(int n) {
    return n == 10 ? 10000 : 100 * n;
}

// The captions of the buttons that send pages 1 and 2 (analog 9's with a blank).
String SendCaption(int n, int page) {
    return n == 9 ? QStringLiteral("SMS Analog 9 Page%1 Config").arg(page)
                  : QStringLiteral("SMS Analog%1 Page%2 Config").arg(n).arg(page);
}

bool HasBinding(TQV61umM& form, const String& component, const char* event, const char* handler) {
    for (const EventBinding& b : form.Bindings()) {
        if (b.component == component && b.event == QLatin1String(event) &&
            b.handler == QLatin1String(handler)) {
            return true;
        }
    }
    return false;
}

// The controls of a layout field: a group's every lamp, or the one named control.
std::vector<TControl*> FieldControls(TQV61umM& form, const PageField& field,
                                     const std::map<int, std::vector<TAbLED*>>& groups) {
    if (field.kind == Kind::Status) {
        const auto& lamps = groups.at(form.Control<TAbLED>(field.control)->GroupIndex());
        return {lamps.begin(), lamps.end()};
    }
    return {form.Control<TControl>(field.control)};
}

TEST_F(AnalogPagesTest, EveryFieldTheCodecsReadStandsOnItsPageWithItsClassWidthAndHint) {
    TQV61umM& form = SharedForm();
    const auto groups = LampsByGroup(form);
    for (int n = 1; n <= kAnalogs; ++n) {
        const auto* const page = form.Control<TWinControl>(PageName(n));
        const PageLayout layouts[] = {AnalogPage1Layout(n), AnalogPage2Layout(n)};
        for (int p = 0; p < 2; ++p) {
            for (const PageField& field : layouts[p]) {
                if (field.kind == Kind::Zero) {
                    continue;
                }
                SCOPED_TRACE(field.control.toStdString());
                ASSERT_TRUE(ReadableField(form, field));
                for (const TControl* member : FieldControls(form, field, groups)) {
                    EXPECT_TRUE(OnPageOrMirror(form, member, page));
                    EXPECT_EQ(member->Hint(), SendCaption(n, p + 1));
                }
            }
        }
        // The unit is as wide as its field, whatever longer texts the window once allowed.
        EXPECT_EQ(form.Control<TAdvEdit>(QStringLiteral("A%1_Unit").arg(n))->MaxLength(), 4);
    }
}

// Pages 1 and 2 of each input are sent and fetched by Button34 to Button65 and Button116 to
// Button123, each bound to its click handler and captioned with its input.
TEST_F(AnalogPagesTest, EachPageHasItsSendAndGetButtonsBoundToTheirHandlers) {
    TQV61umM& form = SharedForm();
    std::set<int> numbers;
    for (int n = 1; n <= kAnalogs; ++n) {
        const auto* const page = form.Control<TWinControl>(PageName(n));
        QStringList captions;
        for (int i = 0; i < form.ComponentCount(); ++i) {
            auto* const button = dynamic_cast<TButton*>(form.Components(i));
            if (button == nullptr || !Within(button, page)) {
                continue;
            }
            SCOPED_TRACE(button->Name().toStdString());
            numbers.insert(button->Name().mid(6).toInt());
            captions << button->Caption();
            EXPECT_TRUE(
                HasBinding(form, button->Name(), "OnClick",
                           (button->Name() + QStringLiteral("Click")).toLatin1().constData()));
        }
        captions.sort();
        const QStringList expected =
            n == 9 ? QStringList{"Get Analog 9 Page 1 via SMS", "Get Analog 9 Page 2 via SMS",
                                 "SMS Analog 9 Page1 Config", "SMS Analog 9 Page2 Config"}
                   : QStringList{QStringLiteral("Get Analog%1 Page1 via SMS").arg(n),
                                 QStringLiteral("Get Analog%1 Page2 via SMS").arg(n),
                                 SendCaption(n, 1), SendCaption(n, 2)};
        EXPECT_EQ(captions, expected) << n;
    }
    std::set<int> expected;
    for (int k = 34; k <= 65; ++k) {
        expected.insert(k);
    }
    for (int k = 116; k <= 123; ++k) {
        expected.insert(k);
    }
    EXPECT_EQ(numbers, expected);
}

// Every field the shown values are computed from recomputes them when it changes.
TEST_F(AnalogPagesTest, FieldsOfTheShownValuesAreBoundToTheirHandler) {
    TQV61umM& form = SharedForm();
    const char* const handler = "Analog1MultiplierValueChanged";
    for (int n = 1; n <= kAnalogs; ++n) {
        for (const char* pattern :
             {"Analog%1Multiplier", "Analog%1Offset", "Analog%1Hysterese", "A%1HALimit",
              "A%1HWLimit", "A%1LWLimit", "A%1LALimit", "A%1_Change_Value"}) {
            const String name = QString::fromLatin1(pattern).arg(n);
            EXPECT_TRUE(HasBinding(form, name, "OnValueChanged", handler)) << name.toStdString();
        }
        EXPECT_FALSE(
            HasBinding(form, QStringLiteral("A%1HATimer").arg(n), "OnValueChanged", handler));
    }
    for (const char* name :
         {"Raw4ma", "Raw20mA", "Signal4mA", "Signal20mA", "CalcMult", "CalcOffset"}) {
        EXPECT_TRUE(HasBinding(form, QString::fromLatin1(name), "OnValueChanged", handler)) << name;
    }
    EXPECT_TRUE(
        HasBinding(form, QStringLiteral("AdvSmoothButton11"), "OnClick", "AdvSmoothButton11Click"));
}

// Analog input 5's first page with the window's defaults, byte by byte.
TEST_F(AnalogPagesTest, AnalogFiveEncodesItsDefaults) {
    TQV61umM& form = SharedForm();
    ConfigPage expected{};
    const auto put = [&expected](int offset, std::initializer_list<int> bytes) {
        for (const int byte : bytes) {
            expected[offset++] = std::uint8_t(byte);
        }
    };
    put(1, {0x00, 0x00, 0x10, 0x00});                           // multiplier 0.0625
    put(9, {0x00, 0x10});                                       // hysteresis 16
    put(11, {0x01, 0xE0, 0x01, 0xC0, 0x00, 0x10, 0xFF, 0xE0});  // 480, 448, 16, -32
    put(19, {0x00, 0x0A, 0x00, 0x05, 0x00, 0x05, 0x00, 0x0A});  // trigger times
    put(27, {'D', 'e', 'g', 'C'});
    put(32, {0x00, 0x10, 0x00, 0x01});  // change 16, normal time 1
    put(37, {'A', 'n', 'a', 'l', 'o', 'g', '5', ':'});
    EXPECT_EQ(EncodeLayout(form, AnalogPage1Layout(5)), expected);
}

TEST_F(AnalogPagesTest, PagesRoundTripThroughTheCodecsAndDecodedGroupsShowOnEveryLamp) {
    TQV61umM& form = BuildForm();
    for (int n = 1; n <= kAnalogs; ++n) {
        for (const PageLayout& layout : {AnalogPage1Layout(n), AnalogPage2Layout(n)}) {
            SCOPED_TRACE(n);
            const ConfigPage defaults = EncodeLayout(form, layout);
            ExpectRoundTrip(form, layout, ChangedPage(form, layout, defaults));
            ExpectRoundTrip(form, layout, defaults);
        }
        // 0x05 in the high-alarm outputs checks outputs 1 and 3 only.
        DecodeLayout(form, AnalogPage2Layout(n), [&] {
            ConfigPage page = EncodeLayout(form, AnalogPage2Layout(n));
            page[56] = 0x05;
            return page;
        }());
        for (int output = 1; output <= 8; ++output) {
            const String name = output == 1 ? QStringLiteral("A%1HAOutputs").arg(n)
                                            : QStringLiteral("A%1HAOutputs_%2").arg(n).arg(output);
            EXPECT_EQ(form.Control<TAbLED>(name)->Checked(), output == 1 || output == 3) << n;
        }
    }
}

TEST_F(AnalogPagesTest, GroupNumbersFollowTheInputAndAreTheirOwn) {
    TQV61umM& form = SharedForm();
    // Offsets from the input's base, by group head.
    const std::map<const char*, int> offsets = {
        {"Analog%1Enable", 50},         {"A%1HAOutputs", 51},           {"A%1HWOutputs", 52},
        {"A%1NormalOutputs", 53},       {"A%1LWOutputs", 54},           {"A%1LAOutputs", 56},
        {"A%1OutputType", 57},          {"A%1_SMS_HA_Matrix1", 58},     {"A%1_SMS_HA_Matrix2", 59},
        {"A%1_SMS_Normal_Matrix1", 60}, {"A%1_SMS_Normal_Matrix2", 61}, {"A%1_SMS_HW_Matrix1", 62},
        {"A%1_SMS_HW_Matrix2", 63},     {"A%1ConfigData", 64},          {"A%1_Log_Config", 65}};
    const auto groups = LampsByGroup(form);
    std::set<int> numbers;
    for (int n = 1; n <= kAnalogs; ++n) {
        const auto* const page = form.Control<TWinControl>(PageName(n));
        for (const auto& [head, offset] : offsets) {
            const String name = QString::fromLatin1(head).arg(n);
            SCOPED_TRACE(name.toStdString());
            const int group = form.Control<TAbLED>(name)->GroupIndex();
            EXPECT_EQ(group, GroupBase(n) + offset);
            EXPECT_TRUE(numbers.insert(group).second);
            for (const TAbLED* lamp : groups.at(group)) {
                EXPECT_TRUE(OnPageOrMirror(form, lamp, page));
            }
        }
    }
}

// Each level's eight output lamps are named after their output, one bit each, left to right in
// one row; none shows while no output is controlled by the analog inputs.
TEST_F(AnalogPagesTest, OutputLampsAreNamedPerOutputAndStartHidden) {
    TQV61umM& form = SharedForm();
    for (int n = 1; n <= kAnalogs; ++n) {
        for (const char* level : {"HA", "HW", "Normal", "LW", "LA"}) {
            const String head = QStringLiteral("A%1%2Outputs").arg(n).arg(QLatin1String(level));
            const auto* const first = form.Control<TAbLED>(head);
            const TAbLED* previous = nullptr;
            for (int output = 1; output <= 8; ++output) {
                const String name = output == 1 ? head : head + QStringLiteral("_%1").arg(output);
                SCOPED_TRACE(name.toStdString());
                const auto* const lamp = form.Control<TAbLED>(name);
                EXPECT_EQ(lamp->GroupIndex(), first->GroupIndex());
                EXPECT_EQ(lamp->StatusBit(), output - 1);
                EXPECT_EQ(lamp->Mode(), mSwitch);
                EXPECT_FALSE(lamp->Visible());
                EXPECT_TRUE(lamp->Caption().isEmpty());
                if (previous != nullptr) {
                    EXPECT_EQ(lamp->Top(), previous->Top());
                    EXPECT_GE(lamp->Left(), previous->Left() + previous->Width());
                }
                previous = lamp;
            }
        }
    }
}

// The defaults of a range of inputs where they differ from analog 1's: the four limits (high
// alarm, high warning, low warning, low alarm) and what the shown labels read at start (trigger and
// reset of each limit, then the change value).
struct RangeDefaults {
    std::set<int> inputs;
    const char* limits[4];
    const char* shown[9];
};
const RangeDefaults kAnalogOne{{1},
                               {"884", "786", "491", "296"},
                               {"18.00 mA", "17.68 mA", "16.01 mA", "15.68 mA", "10.00 mA",
                                "10.33 mA", "6.03 mA", "6.35 mA", "0.33 mA"}};
const RangeDefaults kOtherRanges[] = {
    {{2, 3, 4},
     {"480", "448", "150", "100"},
     {"9.78 mA", "9.45 mA", "9.12 mA", "8.80 mA", "3.05 mA", "3.38 mA", "2.04 mA", "2.36 mA",
      "0.33 mA"}},
    {{5, 6, 7, 8},
     {"480", "448", "16", "-32"},
     {"30.00 DegC", "29.00 DegC", "28.00 DegC", "27.00 DegC", "1.00 DegC", "2.00 DegC",
      "-2.00 DegC", "-1.00 DegC", "1.00 DegC"}},
    {{9, 10},
     {"884", "786", "491", "296"},
     {"55.25 mA", "54.25 mA", "49.13 mA", "48.13 mA", "30.69 mA", "31.69 mA", "18.50 mA",
      "19.50 mA", "1.00 mA"}},
};
// The column label over the output lamps, which holds every output's number.
constexpr const char* kOutputNumbers = " 1   2   3  4   5   6   7  8 ";

// Where an analog page rightly differs from analog 1's; the texts live as long as the program.
std::vector<FamilyVariation> MakeAnalogVariations() {
    static std::deque<QByteArray> texts;
    const auto text = [](const QString& made) {
        return texts.emplace_back(made.toLatin1()).constData();
    };
    std::vector<FamilyVariation> table = {
        // Analog 1's page is shown at start; the tabs' captions keep their spelling.
        {{2, 4}, "\"An #\" PageFill", "\"An  #\" Visible=False PageFill"},
        {{3, 5, 6, 7, 8}, "\"An #\" PageFill", "\"An #\" Visible=False PageFill"},
        {{9},
         "AN#_Tab: TAdvSmoothTabPage 5,30,642,591 \"An #\" PageFill",
         "AdvSmoothTabPage3: TAdvSmoothTabPage 5,30,642,591 \"An#\" Visible=False PageFill"},
        {{10},
         "AN#_Tab: TAdvSmoothTabPage 5,30,642,591 \"An #\" PageFill",
         "AdvSmoothTabPage4: TAdvSmoothTabPage 5,30,642,591 \"An#\" Visible=False PageFill"},
        {{9}, "AN#_Tab/", "AdvSmoothTabPage3/"},
        {{10}, "AN#_Tab/", "AdvSmoothTabPage4/"},
        // Two digits in analog 10's description label.
        {{10}, "8,31,100,12 \"Description", "8,31,106,12 \"Description"},
        // Analog 9's buttons and hints carry blanks.
        {{9}, "SMS Analog# Page", "SMS Analog # Page"},
        {{9}, "Get Analog# Page1", "Get Analog # Page 1"},
        {{9}, "Get Analog# Page2", "Get Analog # Page 2"},
        // A 4-20 mA loop on 1-4, sixteenths on the others; "DegC" on 5-8, whose limits take a
        // sign.
        {{5, 6, 7, 8, 9, 10}, "\"0.0203649\" Hint", "\"0.062500\" Hint"},
        {{5, 6, 7, 8, 9, 10}, "Value=0.0203649", "Value=0.0625"},
        {{5, 6, 7, 8}, "\"mA\" Hint", "\"DegC\" Hint"},
        {{5, 6, 7, 8}, "MaxLength=5 EditBase", "MaxLength=6 EditBase"},
    };
    {
        for (const RangeDefaults& range : kOtherRanges) {
            for (int limit = 0; limit < 4; ++limit) {
                for (const char* form : {"\"%1\" Hint", "Value=%1"}) {
                    table.push_back({range.inputs,
                                     text(QString::fromLatin1(form).arg(kAnalogOne.limits[limit])),
                                     text(QString::fromLatin1(form).arg(range.limits[limit]))});
                }
            }
            for (int label = 0; label < 9; ++label) {
                table.push_back({range.inputs,
                                 text(QStringLiteral("\"%1\"").arg(kAnalogOne.shown[label])),
                                 text(QStringLiteral("\"%1\"").arg(range.shown[label]))});
            }
        }
        // An instance's own number in its output lamps' names and in the column label.
        const String label = QString::fromLatin1(kOutputNumbers);
        const String first = String(label).replace(u'1', u'#');
        for (int n = 2; n <= 8; ++n) {
            table.push_back({{n}, text(QStringLiteral("Outputs_%1:").arg(n)), "Outputs_#:"});
            table.push_back({{n}, text(first), text(String(label).replace(QChar(u'0' + n), u'#'))});
        }
        table.push_back({{9, 10}, text(first), kOutputNumbers});
    }
    return table;
}

const std::vector<FamilyVariation>& AnalogVariations() {
    static const std::vector<FamilyVariation> table = MakeAnalogVariations();
    return table;
}

QStringList AnalogPage(const QStringList& dump, int n) {
    return NormalisedPage(dump, PageName(n), n, [n](int group) { return group - GroupBase(n); });
}

TEST_F(AnalogPagesTest, EveryAnalogPageIsAnalogOnesSaveTheKnownVariations) {
    const QStringList dump = DumpForm(SharedForm()).split(u'\n');
    const QStringList first = AnalogPage(dump, 1);
    ASSERT_GT(first.size(), 150);
    const std::vector<FamilyVariation>& variations = AnalogVariations();
    for (int n = 2; n <= kAnalogs; ++n) {
        const QStringList expected = ExpectedInstance(first, n, variations);
        ASSERT_TRUE(SameLines(AnalogPage(dump, n), expected)) << n;
    }
}

TEST_F(AnalogPagesTest, TheHelpPageHoldsTheCalculatorWithItsReadings) {
    TQV61umM& form = SharedForm();
    const auto* const page = form.Control<TWinControl>(QStringLiteral("Photo_Analogs_Tab"));
    const struct {
        TAbNumSpin* field;
        const char* name;
        double value;
        const char* label;
    } fields[] = {
        {form.Raw4ma, "Raw4ma", 196.416, "ADC value @ 4mA"},
        {form.Raw20mA, "Raw20mA", 982.08, "ADC value @ 20mA"},
        {form.Signal4mA, "Signal4mA", 4, "Sensor value @ 4mA"},
        {form.Signal20mA, "Signal20mA", 20, "Sensor value @ 20mA"},
        {form.CalcMult, "CalcMult", 0.0203649, "Calculated Multiplier:"},
        {form.CalcOffset, "CalcOffset", 0, "Calculated Offset:"},
    };
    QStringList labels;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* const label = dynamic_cast<TLabel*>(form.Components(i));
            label != nullptr && Within(label, page)) {
            labels << label->Caption();
        }
    }
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.field, nullptr);
        EXPECT_EQ(f.field->Name(), QLatin1String(f.name));
        EXPECT_TRUE(Within(f.field, page));
        EXPECT_DOUBLE_EQ(f.field->Value(), f.value);
        EXPECT_EQ(f.field->FormatStr(), QStringLiteral("#0.000000#"));
        EXPECT_TRUE(labels.contains(QLatin1String(f.label)));
    }
    EXPECT_EQ(form.Raw4ma->Text(), QStringLiteral("196.416000"));
    EXPECT_EQ(form.CalcMult->Text(), QStringLiteral("0.0203649"));
    EXPECT_TRUE(labels.contains(
        QStringLiteral("Calculate the multiplier and offset for Analog Inputs 1-4 ")));
    EXPECT_TRUE(labels.contains(QStringLiteral(
        "ADC value can be obtained by using a multiplier of 1.0 and and offset of 0.0")));
    ASSERT_NE(form.AdvSmoothButton11, nullptr);
    EXPECT_EQ(form.AdvSmoothButton11->Caption(), QStringLiteral("Calculate"));
    EXPECT_TRUE(Within(form.AdvSmoothButton11, page));
}

}  // namespace
