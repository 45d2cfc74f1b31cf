// The labels that show raw values in units, and the 4-20 mA calculator: the number form, the
// labels of the analog, hour-meter, battery and hybrid fields, the output-control lamps shown
// with the outputs the analog inputs control, and the calculator's results and failures.
#include "app/handlers/ComputedLabels.h"
#include "app/handlers/MainWindowHandlers.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Edit.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/HandlerFormFixture.h"

#include <gtest/gtest.h>

namespace {

using ComputedLabelsTest = HandlerFormFixture;

TEST(NumberDisplayTest, FixedWithTwoDecimalsAndEightDigits) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {18.0025716, "18.00"}, {6.3538488, "6.35"},
        {-2, "-2.00"},         {0, "0.00"},
        {-0.001, "0.00"},      {12345678.9, "12345679.00"},
        {0.005, "0.01"},       {1234567.891, "1234567.90"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handlers::NumberDisplay(c.value), QLatin1String(c.shown)) << c.value;
    }
    // Past 8 integer digits the general form takes over.
    EXPECT_EQ(handlers::NumberDisplay(123456789.0), QStringLiteral("1.2345679E8"));
}

TEST(NumberDisplayTest, UsesTheLocaleDecimalSeparator) {
    // The settings are shared by the whole process, so they are copied first and put back at the
    // end. EXPECT_EQ does not leave the test on failure, so a wrong result still reaches the
    // restoring line.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    EXPECT_EQ(handlers::NumberDisplay(13.2235), QStringLiteral("13,22"));
    FormatSettings() = saved;
}

String Caption(TQV61umM& form, const String& name) {
    return form.Control<TControl>(name)->Caption();
}

TAbNumSpin* Field(TQV61umM& form, const String& name) {
    return form.Control<TAbNumSpin>(name);
}

// The analog pages' labels of one input, in the order trigger/reset of HA, HW, LA, LW, change.
QStringList AnalogLabels(TQV61umM& form, int n) {
    QStringList captions;
    for (const char* const pattern :
         {"A%1HATrig", "A%1HAReset", "A%1HWTrig", "A%1HWReset", "A%1LATrig", "A%1LAReset",
          "A%1LWTrig", "A%1LWReset", "Analog%1Change"}) {
        captions << Caption(form, QString::fromLatin1(pattern).arg(n));
    }
    return captions;
}

// Testing_Tab is selected first so that selecting the analog page is a real page change even when
// that page is already active. The tests call this again after a click to have the page's display
// brought up to date.
void ShowAnalogPage(TQV61umM& form) {
    form.Test_Page->SetActivePage(form.Control<TAdvSmoothTabPage>(QStringLiteral("Testing_Tab")));
    form.Test_Page->SetActivePage(
        form.Control<TAdvSmoothTabPage>(QStringLiteral("Analog_Inputs_Tab")));
    UiInput::ProcessEvents();
}

TEST_F(ComputedLabelsTest, AnalogLabelsOfTheDefaultsWhenTheAnalogPageShows) {
    TQV61umM& form = BuildWithHandlers();
    ShowAnalogPage(form);
    EXPECT_EQ(AnalogLabels(form, 1),
              (QStringList{"18.00 mA", "17.68 mA", "16.01 mA", "15.68 mA", "6.03 mA", "6.35 mA",
                           "10.00 mA", "10.33 mA", "0.33 mA"}));
    // The last label is the change between trigger and reset. High limits reset one change below
    // their trigger (30 to 29, 28 to 27), low limits one change above it (-2 to -1, 1 to 2). Each
    // label is rounded by itself, which is why input 1 shows 17.68 and not 18.00 - 0.33 = 17.67.
    EXPECT_EQ(AnalogLabels(form, 5),
              (QStringList{"30.00 DegC", "29.00 DegC", "28.00 DegC", "27.00 DegC", "-2.00 DegC",
                           "-1.00 DegC", "1.00 DegC", "2.00 DegC", "1.00 DegC"}));
    EXPECT_EQ(Caption(form, QStringLiteral("BatVoltText")), QStringLiteral("30.00 Volts for "));
    EXPECT_EQ(Caption(form, QStringLiteral("BatCurrentText")), QStringLiteral("30.00 Ampere for "));
}

// A decoder writes Value; each bound field's change recomputes the labels at once.
TEST_F(ComputedLabelsTest, ValueWrittenByTheProgramRecomputesTheLabels) {
    TQV61umM& form = BuildWithHandlers();
    // A label is raw value times multiplier plus offset. With a multiplier of about 0.0203649 and
    // offset 0, a raw 500 gives 10.18.
    Field(form, QStringLiteral("A1HALimit"))->SetValue(500);
    EXPECT_EQ(Caption(form, QStringLiteral("A1HATrig")), QStringLiteral("10.18 mA"));
    // Input 5's offset moves both its own labels and the battery voltage text, each from 30 down
    // to 20.
    Field(form, QStringLiteral("Analog5Offset"))->SetValue(-10);
    EXPECT_EQ(Caption(form, QStringLiteral("A5HATrig")), QStringLiteral("20.00 DegC"));
    EXPECT_EQ(Caption(form, QStringLiteral("BatVoltText")), QStringLiteral("20.00 Volts for "));
    form.Control<TCustomEdit>(QStringLiteral("A5_Unit"))->SetText(QStringLiteral("V"));
    // The limit of 800 scales to 50, and the offset of -10 set above makes it 40. The unit typed
    // into A5_Unit appears in the input's own label, while the battery text keeps its fixed
    // wording.
    Field(form, QStringLiteral("HybridVoltageLimit"))->SetValue(800);
    EXPECT_EQ(Caption(form, QStringLiteral("BatVoltText")), QStringLiteral("40.00 Volts for "));
    EXPECT_EQ(Caption(form, QStringLiteral("A5HATrig")), QStringLiteral("20.00 V"));
    // The current text uses input 6's scaling: 48.00 at a multiplier of 0.1 means a raw limit of
    // 480, which the voltage limit of 800 set above has not touched.
    Field(form, QStringLiteral("Analog6Multiplier"))->SetValue(0.1);
    EXPECT_EQ(Caption(form, QStringLiteral("BatCurrentText")), QStringLiteral("48.00 Ampere for "));

    Field(form, QStringLiteral("BattFaultLevel"))->SetValue(300);
    EXPECT_EQ(Caption(form, QStringLiteral("VoltageLabel")), QStringLiteral("14.27 V"));
    // Going back to 278 has to give the same 13.22 V that the form shows after creation.
    Field(form, QStringLiteral("BattFaultLevel"))->SetValue(278);
    EXPECT_EQ(Caption(form, QStringLiteral("VoltageLabel")), QStringLiteral("13.22 V"));

    Field(form, QStringLiteral("HM1Limit"))->SetValue(1500);
    EXPECT_EQ(Caption(form, QStringLiteral("HM1LimitLabel")), QStringLiteral("1500.00 Hours"));
    // Another input's limit recomputes input 1's label from input 1's values.
    Field(form, QStringLiteral("HM1Multiplier"))->SetValue(2);
    Field(form, QStringLiteral("HM5Limit"))->SetValue(7);
    // 1500 times the multiplier 2 gives 3000; the 7 written to input 5 has no part in it.
    EXPECT_EQ(Caption(form, QStringLiteral("HM1LimitLabel")), QStringLiteral("3000.00 Hours"));
}

// No value-changed handler runs while the form is built; the labels the form builds are
// computed once it is created.
int valueChangedRuns = 0;

// These replacements only count their calls and write no caption, so correct labels in the test
// below cannot have come from them.
void CountingValueHandlers(HandlerTable& table) {
    for (const char* const name :
         {"Analog1MultiplierValueChanged", "HM1LimitValueChanged", "BattFaultLevelValueChanged"}) {
        table.Add<TNotifyEvent>(QLatin1String(name), [](TObject*) { ++valueChangedRuns; });
    }
}

TEST_F(ComputedLabelsTest, BuildRaisesNoValueChangeAndCreationComputesTheLabels) {
    // The counter is a global, so a run left over from elsewhere must not be counted here.
    valueChangedRuns = 0;
    TQV61umM& form = BuildForm({CountingValueHandlers});
    EXPECT_EQ(valueChangedRuns, 0);
    const struct {
        const char* label;
        const char* shown;
        const char* input;  // a field the value comes from
    } computed[] = {{"HM1LimitLabel", "1000.00 Hours", "HM1Limit"},
                    {"VoltageLabel", "13.22 V", "BattFaultLevel"},
                    {"BatVoltText", "30.00 Volts for ", "Analog5Multiplier"},
                    {"BatCurrentText", "30.00 Ampere for ", "Analog6Multiplier"},
                    {"A1HATrig", "18.00 mA", "Analog1Multiplier"}};
    for (const auto& c : computed) {
        // Labels and fields of pages still awaited are left out.
        auto* const label = dynamic_cast<TControl*>(form.FindComponent(QLatin1String(c.label)));
        if (label != nullptr && form.FindComponent(QLatin1String(c.input)) != nullptr) {
            EXPECT_EQ(label->Caption(), QLatin1String(c.shown)) << c.label;
        }
    }
}

// Collects the lamps of one output: 10 inputs times 5 levels, 50 in all. Output 1 has no suffix,
// as in "A1HAOutputs", while the others carry their number, as in "A1HAOutputs_3".
std::vector<TAbLED*> OutputControlLamps(TQV61umM& form, int output) {
    std::vector<TAbLED*> lamps;
    for (int n = 1; n <= 10; ++n) {
        for (const char* const level : {"HA", "HW", "Normal", "LW", "LA"}) {
            String name = QStringLiteral("A%1%2Outputs").arg(n).arg(QLatin1String(level));
            if (output > 1) {
                name += QStringLiteral("_%1").arg(output);
            }
            lamps.push_back(form.Control<TAbLED>(name));
        }
    }
    return lamps;
}

int VisibleCount(const std::vector<TAbLED*>& lamps) {
    return int(std::ranges::count_if(lamps, [](const TAbLED* lamp) { return lamp->Visible(); }));
}

// Choosing analog control for output 3 must show all 50 of its lamps and none of the neighbouring
// outputs'. The page is shown again before each count, because that is when the lamps are expected
// to follow the choice.
TEST_F(ComputedLabelsTest, OutputControlLampsShowForOutputsTheAnalogsControl) {
    TQV61umM& form = BuildWithHandlers();
    ShowAnalogPage(form);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(VisibleCount(OutputControlLamps(form, k)), 0) << "output " << k;
    }
    auto* const analogControl = form.Control<TAbLED>(QStringLiteral("Out3EnableBit"));
    ClickOn(analogControl);
    ASSERT_TRUE(analogControl->Checked());
    ShowAnalogPage(form);
    EXPECT_EQ(VisibleCount(OutputControlLamps(form, 3)), 50);
    EXPECT_EQ(VisibleCount(OutputControlLamps(form, 2)), 0);
    EXPECT_EQ(VisibleCount(OutputControlLamps(form, 4)), 0);

    // A radio group: a click on the chosen lamp keeps it; another function clears it.
    ClickOn(analogControl);
    EXPECT_TRUE(analogControl->Checked());
    ClickOn(form.Control<TAbLED>(QStringLiteral("SelectFunction_O3")));
    EXPECT_FALSE(analogControl->Checked());
    ShowAnalogPage(form);
    EXPECT_EQ(VisibleCount(OutputControlLamps(form, 3)), 0);
}

// One run of the calculator: the raw readings and the signal values at both ends of the range,
// then the outcome. Rows with a failure text leave multiplier and offset at 0, and the test does
// not read them.
struct CalculatorCase {
    const char* name;
    double raw4, raw20, signal4, signal20;
    const char* failure;  // empty: the results are computed
    double multiplier, offset;
};

// The multiplier is the signal span over the raw span, and the offset is signal4 - multiplier *
// raw4. For the "offset" row that is 100 / 800 = 0.125 and 0 - 0.125 * 100 = -12.5. A zero raw
// span gives 16 / 0, a division by zero, but with both spans zero it is 0 / 0, which is reported
// as an invalid operation instead.
TEST_F(ComputedLabelsTest, CalculateGivesMultiplierAndOffsetOrReportsTheDivision) {
    const CalculatorCase cases[] = {
        {"defaults", 196.416, 982.08, 4, 20, "", 0.0203649, 0},
        {"offset", 100, 900, 0, 100, "", 0.125, -12.5},
        {"zero raw span", 100, 100, 4, 20, "Floating point division by zero", 0, 0},
        {"both spans zero", 100, 100, 4, 4, "Invalid floating point operation", 0, 0},
    };
    for (const CalculatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TQV61umM& form = BuildWithHandlers();
        shown_.clear();
        auto* const multiplier = Field(form, QStringLiteral("CalcMult"));
        auto* const offset = Field(form, QStringLiteral("CalcOffset"));
        // 7 and 3 are results that no row produces. After a failure they must still be there,
        // which shows that neither field was written.
        multiplier->SetValue(7);
        offset->SetValue(3);
        Field(form, QStringLiteral("Raw4ma"))->SetValue(c.raw4);
        Field(form, QStringLiteral("Raw20mA"))->SetValue(c.raw20);
        Field(form, QStringLiteral("Signal4mA"))->SetValue(c.signal4);
        Field(form, QStringLiteral("Signal20mA"))->SetValue(c.signal20);
        ClickOn(form.Control<TAdvSmoothButton>(QStringLiteral("AdvSmoothButton11")));
        if (*c.failure != '\0') {
            EXPECT_EQ(shown_, QStringList{QLatin1String(c.failure)});
            EXPECT_EQ(multiplier->Value(), 7);
            EXPECT_EQ(offset->Value(), 3);
        } else {
            EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
            // The table holds a rounded multiplier: 16 / 785.664 is nearer 0.02036494, so the
            // comparison needs this tolerance.
            EXPECT_NEAR(multiplier->Value(), c.multiplier, 1e-7);
            // The offset is computed from the multiplier the field holds.
            EXPECT_DOUBLE_EQ(offset->Value(), c.signal4 - multiplier->Value() * c.raw4);
            // This tolerance is tight on purpose of precision: a multiplier cut to 0.0203649 would
            // leave an offset of about 0.000008 in the "defaults" row and fail.
            EXPECT_NEAR(offset->Value(), c.offset, 1e-9);
        }
    }
}

}  // namespace
