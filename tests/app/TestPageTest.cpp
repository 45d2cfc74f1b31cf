// The test page on the real form: each display the status answers fill has its class, caption
// and range; the commands wait for the open port and the serial-number controls for the
// service password; the output switches form one group and show "0" when off.
#include "edits/AdvEdit.h"
#include "instruments/AbBar.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbSwitch.h"
#include "instruments/AbVInd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "smooth/AdvSmoothButton.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using TestPageTest = MainFormFixture;
using page_checks::Within;

// Finds the page by its component name, Test_Page_Tab. This is not form.Test_Page, which is the
// pager that holds the top pages.
TWinControl* TestPage(TQV61umM& form) {
    return form.Control<TWinControl>(QStringLiteral("Test_Page_Tab"));
}

TEST_F(TestPageTest, StatusDisplaysHaveTheirClassesCaptionsAndRanges) {
    TQV61umM& form = SharedForm();
    for (int n = 1; n <= 8; ++n) {
        // The lamps are found by built names, so lamp 3 is "I3_LED" with the caption "I3". A
        // missing or renamed lamp shows at its own number.
        auto* const lamp = form.Control<TAbLED>(QStringLiteral("I%1_LED").arg(n));
        EXPECT_EQ(lamp->Caption(), QStringLiteral("I%1").arg(n));
        EXPECT_EQ(lamp->Mode(), mIndicator);
        EXPECT_EQ(lamp->GroupIndex(), 0);
        EXPECT_TRUE(Within(lamp, TestPage(form)));
    }
    // These four are reached through the form's members, not by name, so each pointer is checked
    // before it is used.
    const std::pair<TAbLED*, const char*> modes[] = {
        {form.ModeNLed, "MN"}, {form.ModeALed, "MA"}, {form.ModeBLed, "MB"}, {form.TamperLED, "T"}};
    for (const auto& [lamp, caption] : modes) {
        ASSERT_NE(lamp, nullptr) << caption;
        EXPECT_EQ(lamp->Caption(), QLatin1String(caption));
        EXPECT_EQ(lamp->Mode(), mIndicator);
        EXPECT_TRUE(Within(lamp, TestPage(form)));
    }
    // A row keeps its name and caption as String because ten of them are built from a number; the
    // unit is a plain literal.
    struct Indicator {
        String name;
        String caption;
        const char* unit;
    };
    std::vector<Indicator> indicators;
    // Indicator 4 gives "Analog4Ind" with the caption "AN4" and an empty unit. With the three
    // battery and charger rows, thirteen indicators go through the loop below.
    for (int n = 1; n <= 10; ++n) {
        indicators.push_back(
            {QStringLiteral("Analog%1Ind").arg(n), QStringLiteral("AN%1").arg(n), ""});
    }
    indicators.push_back({QStringLiteral("BattInd"), QStringLiteral("Battery"), "Volt"});
    indicators.push_back({QStringLiteral("ChargerInd"), QStringLiteral("Charger"), "Volt"});
    indicators.push_back({QStringLiteral("BatLoadInd"), QStringLiteral("Battery Load"), "Volt"});
    for (const Indicator& row : indicators) {
        SCOPED_TRACE(row.name.toStdString());
        auto* const indicator = form.Control<TAbValueInd>(row.name);
        EXPECT_EQ(indicator->SignalSettings()->Name1(), row.caption);
        EXPECT_EQ(indicator->SignalSettings()->ValueUnit(), QLatin1String(row.unit));
        // The range is the same for the thirteen indicators whatever their unit. Both ends are
        // whole numbers that a float holds exactly, so an exact comparison is sound.
        EXPECT_EQ(indicator->SignalSettings()->ValueFrom(), 0.0f);
        EXPECT_EQ(indicator->SignalSettings()->ValueTo(), 1023.0f);
        EXPECT_TRUE(Within(indicator, TestPage(form)));
    }
    ASSERT_NE(form.Sigbar, nullptr);
    EXPECT_EQ(form.Sigbar->SignalSettings()->ValueFrom(), 0.0f);
    EXPECT_EQ(form.Sigbar->SignalSettings()->ValueTo(), 100.0f);
    EXPECT_EQ(form.Sigbar->SignalSettings()->ValueUnit(), QStringLiteral("%"));
    // The null check has to come first in the loop, because the failure message further down asks
    // the display for its name.
    for (TAbColBitBtn* display : {form.RTC_Display, form.SerialDisplay, form.SNDisplay,
                                  form.VersionDisplay, form.SDCardDisplay}) {
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->Mode(), mIndicator) << display->Name().toStdString();
        EXPECT_TRUE(Within(display, TestPage(form)));
    }
    for (int k = 1; k <= 2; ++k) {
        auto* const link = form.Control<TAbToggleSwitch>(QStringLiteral("Link%1").arg(k));
        EXPECT_EQ(link->Mode(), mIndicator);
        EXPECT_EQ(link->GroupIndex(), 0);
        EXPECT_TRUE(Within(link, TestPage(form)));
    }
}

// The label of the signal bar stands level with the middle of the bar, not at its top.
TEST_F(TestPageTest, SignalStrengthLabelIsLevelWithItsBar) {
    TQV61umM& form = SharedForm();
    const TWinControl* const panel = form.Sigbar->Parent();
    const TLabel* label = nullptr;
    // The loop ends at the first label with the caption. Other children of the panel fail the cast
    // and are passed over.
    for (int i = 0; i < panel->ControlCount() && label == nullptr; ++i) {
        const auto* const candidate = dynamic_cast<const TLabel*>(panel->Controls(i));
        if (candidate != nullptr && candidate->Caption() == QStringLiteral("Signal Strength")) {
            label = candidate;
        }
    }
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->BoundsRect().Right, form.Sigbar->Left()) << "before the bar";
    // Compares the two middles, not the tops. The halves are whole-number divisions, so odd
    // heights can shift a middle, and one pixel is allowed. A bar at 10 with height 25 has its
    // middle at 22; a label at 15 with height 13 has 21 and passes, while the same label at 10 has
    // 16 and fails.
    EXPECT_NEAR(label->Top() + label->Height() / 2, form.Sigbar->Top() + form.Sigbar->Height() / 2,
                1);
}

// Output k is bit k - 1 of group 2099; the group is the switches' alone.
TEST_F(TestPageTest, OutputSwitchesFormOneGroupOfTheirOwn) {
    TQV61umM& form = BuildForm();
    std::vector<TAbBinGControl*> members;
    // The search goes over the whole form and by the common base class, so a control of another
    // kind that took the number 2099 would also be found and raise the count above eight.
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* const control = dynamic_cast<TAbBinGControl*>(form.Components(i));
            control != nullptr && control->GroupIndex() == 2099) {
            members.push_back(control);
        }
    }
    ASSERT_EQ(members.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        auto* const output = form.Control<TAbToggleSwitch>(QStringLiteral("Out%1Switch").arg(k));
        // The bit is one less than the number in the name: Out1Switch has bit 0 and Out8Switch bit
        // 7.
        EXPECT_EQ(output->StatusBit(), k - 1);
        EXPECT_EQ(output->TextOff(), QStringLiteral("0"));
        EXPECT_EQ(output->TextOn(), QStringLiteral("1"));
        EXPECT_EQ(output->Mode(), mIndicator);
        EXPECT_TRUE(Within(output, TestPage(form)));
    }
    // 0x85 is 1000 0101 in binary, so bits 0, 2 and 7 are set and outputs 1, 3 and 8 should be on.
    // The value is written to one switch and read from all eight, which shows that the group
    // passes it on.
    form.Control<TAbToggleSwitch>(QStringLiteral("Out3Switch"))->SetStatusInt(0x85);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(form.Control<TAbToggleSwitch>(QStringLiteral("Out%1Switch").arg(k))->Checked(),
                  k == 1 || k == 3 || k == 8)
            << k;
    }
}

// The commands wait for the port; the serial-number controls for the service password.
TEST_F(TestPageTest, CommandsAndServiceControlsHaveTheirDesignStates) {
    TQV61umM& form = SharedForm();
    ASSERT_NE(form.StatusRequestButton, nullptr);
    EXPECT_EQ(form.StatusRequestButton->Mode(), mSwitch);
    EXPECT_FALSE(form.StatusRequestButton->Checked());
    EXPECT_FALSE(form.StatusRequestButton->Enabled());
    // Both texts are the same, so the button reads alike whether it is on or off.
    EXPECT_EQ(form.StatusRequestButton->TextOn(), QStringLiteral("Status Request"));
    EXPECT_EQ(form.StatusRequestButton->TextOff(), QStringLiteral("Status Request"));
    const std::pair<TAdvSmoothButton*, const char*> commands[] = {
        {form.SetDateTimeButton, "Set Date/Time"},
        {form.GetCountersButton, "Get Counters"},
        {form.GetHourmetersButton, "Get Hour Meters"}};
    for (const auto& [button, caption] : commands) {
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_EQ(button->Caption(), QLatin1String(caption));
        // The commands are visible but disabled, whereas the serial-number controls below are
        // hidden. The two kinds of start state are checked by different properties.
        EXPECT_FALSE(button->Enabled()) << caption;
        EXPECT_TRUE(button->Visible()) << caption;
    }
    ASSERT_NE(form.SetSerialButton, nullptr);
    EXPECT_EQ(form.SetSerialButton->Caption(), QStringLiteral("Set Serial Number"));
    EXPECT_FALSE(form.SetSerialButton->Visible());
    ASSERT_NE(form.SNTextEdit, nullptr);
    EXPECT_FALSE(form.SNTextEdit->Visible());
    EXPECT_EQ(form.SNTextEdit->LabelCaption(), QStringLiteral("Serial Number:"));
    // The edit's label is a control with its own visibility, so hiding the edit is not taken as
    // proof that the label is hidden.
    EXPECT_FALSE(form.SNTextEdit->EditLabel()->Visible());
    EXPECT_EQ(form.SNTextEdit->MaxLength(), 32);
    // Only the length of the preset text is pinned, so its characters can change as long as there
    // are twelve.
    EXPECT_EQ(form.SNTextEdit->Text().size(), 12);
    ASSERT_NE(form.ResetHMC, nullptr);
    EXPECT_EQ(form.ResetHMC->Caption(), QStringLiteral("Reset HM & Cnt"));
    EXPECT_EQ(form.ResetHMC->Mode(), mSwitch);
    EXPECT_FALSE(form.ResetHMC->Visible());
    EXPECT_FALSE(form.ResetHMC->Checked());
    ASSERT_NE(form.TestMemo, nullptr);
    EXPECT_EQ(form.TestMemo->ScrollBars(), ssVertical);
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->Caption(), QStringLiteral("Clear Memo"));
    EXPECT_TRUE(Within(form.Button1, TestPage(form)));
    // Component and event are joined with a dot, so an entry reads like "Sigbar.OnDblClick" and
    // can be looked up with the handler as one pair.
    std::set<std::pair<String, String>> bound;
    for (const EventBinding& b : form.Bindings()) {
        bound.insert({b.component + u'.' + b.event, b.handler});
    }
    // Of the eight output switches only the first and the last are looked up; the six between them
    // are not covered by this table.
    const std::pair<const char*, const char*> bindings[] = {
        {"StatusRequestButton.OnStatusChanged", "StatusRequestButtonStatusChanged"},
        {"SetDateTimeButton.OnClick", "SetDateTimeButtonClick"},
        {"GetCountersButton.OnClick", "GetCountersButtonClick"},
        {"GetHourmetersButton.OnClick", "GetHourmetersButtonClick"},
        {"SetSerialButton.OnClick", "SetSerialButtonClick"},
        {"Sigbar.OnDblClick", "SigbarDblClick"},
        {"Button1.OnClick", "Button1Click"},
        {"Out1Switch.OnClick", "Out1SwitchClick"},
        {"Out8Switch.OnClick", "Out8SwitchClick"},
    };
    for (const auto& [event, handler] : bindings) {
        EXPECT_TRUE(bound.contains({QLatin1String(event), QLatin1String(handler)})) << event;
    }
}

// A switch that is off shows its off-text "0" on the red track; switched on, "1" on green.
TEST_F(TestPageTest, OutputSwitchShowsItsStateOnTheShownPage) {
    // The second argument is true in the tests that click or draw, while those that only read or
    // set values leave it out. The assertion below confirms that the switch's parent is showing.
    TQV61umM& form = BuildForm({}, true);
    UiInput::ProcessEvents();
    auto* const output = form.Control<TAbToggleSwitch>(QStringLiteral("Out1Switch"));
    ASSERT_TRUE(output->Parent()->Showing());
    // The same switch drawn with other off-texts, on the same page.
    const auto drawnWith = [output](const char* offText) {
        output->SetTextOff(QLatin1String(offText));
        UiInput::ProcessEvents();
        return UiPixels::Render(output);
    };
    const QImage blank = drawnWith("");
    const QImage shown = drawnWith("0");
    // The two pictures differ only in the off-text, so if they were equal the text would not have
    // been drawn.
    EXPECT_NE(shown, blank);  // the off-text is drawn
    // TRect takes the four edges, unlike Bounds, which takes a width and a height. Two pixels are
    // left out on each side.
    const TRect inside(2, 2, output->Width() - 2, output->Height() - 2);
    EXPECT_GT(UiPixels::CountPixels(shown, inside, clRed), 0);
    EXPECT_EQ(UiPixels::CountPixels(shown, inside, clLime), 0);
    // Value 1 sets bit 0, which is the bit of Out1Switch, so this switch turns on.
    output->SetStatusInt(1);
    UiInput::ProcessEvents();
    const QImage on = UiPixels::Render(output);
    // The colours must change places completely: lime present and no pure red left, the reverse of
    // the check made while the switch was off.
    EXPECT_GT(UiPixels::CountPixels(on, inside, clLime), 0);
    EXPECT_EQ(UiPixels::CountPixels(on, inside, clRed), 0);
}

}  // namespace
