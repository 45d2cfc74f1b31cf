// The status line field by field from the edge cases of its table, the analog fields' reset of
// the miss count, the short character fields, wire numbers under a "," locale, and the poll on
// the fake clock against a bare peer.
#include "comms/LinkState.h"
#include "comms/ReplyDispatcher.h"
#include "comms/StatusLine.h"
#include "instruments/AbBar.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "instruments/AbSwitch.h"
#include "instruments/AbVInd.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Timer.h"
#include "serial/VaComm.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A complete status line; Changes replace a field's value, an empty value removes the field.
std::string StatusLine(const Fields& Changes = {}) {
    // The defaults are chosen so that fields can be told apart in the results: analog channel n
    // carries n * 10, from 10 to 100, and the character fields mix set and unset positions.
    Fields fields = {{"Quorvan-DT:", "05/07/15 09:04:03"}, {"SDC:", "0"}, {"Mode:", "A"}};
    for (int n = 1; n <= 10; ++n) {
        fields.emplace_back("AN[" + std::to_string(n) + "]:", std::to_string(n * 10));
    }
    const Fields rest = {{"CHG:", "1000"}, {"BAT:", "500"},       {"BATLOAD:", "100"},
                         {"HSM:", "0"},    {"HSMCT:", "12:30"},   {"HSMPCT:", "45"},
                         {"Sig:", "75"},   {"MI:", "101"},        {"Tamper:", "1"},
                         {"Link:", "01"},  {"In:", "12-4----"},   {"OUT:", "P1------"},
                         {"Ver:", "4.1"},  {"SN:", "QV61-000042"}};
    fields.insert(fields.end(), rest.begin(), rest.end());
    std::string line = "Quorvan;";
    for (auto& [tag, value] : fields) {
        // A change matches on the full tag including its colon. A tag that is not among the
        // defaults has no effect, so a mistyped one leaves the line as it was.
        for (const auto& [changedTag, changed] : Changes) {
            if (changedTag == tag) {
                value = changed;
            }
        }
        // Leaving the field out altogether, tag included, is how the tests produce an absent
        // field; a tag with an empty value cannot be built this way.
        if (!value.empty()) {
            line += tag + value + ";";
        }
    }
    return line + "\r";
}

// The tests hand complete lines straight to the message handler and read the results from the
// form's controls, so neither a port nor a timer tick is involved.
class StatusLineTest : public LinkFormFixture {
protected:
    float Shown(const char* Indicator) { return Named<TAbValueInd>(Indicator)->Value(); }
    bool Lit(const std::string& Lamp) { return Named<TAbLED>(Lamp.c_str())->Checked(); }
    String Text(const char* Display) { return Named<TAbColBitBtn>(Display)->TextOn(); }
    std::int32_t HybridWord() { return Named<TAbLED>("HSM_Radio")->StatusInt(); }
    void Apply(const std::string& Line) { MessageCaptureModuleMessage(Form(), Line); }
    // The line raises a conversion error.
    void ApplyFailing(const std::string& Line) { EXPECT_THROW(Apply(Line), EConvertError) << Line; }
    // Sets the factor and the offset that the form applies to a raw reading: shown = raw *
    // multiplier + offset. They are read from the form's own spin controls.
    void SetScale(int Channel, double Multiplier, double Offset) {
        Named<TAbNumSpin>(QStringLiteral("Analog%1Multiplier").arg(Channel).toLatin1().constData())
            ->SetValue(Multiplier);
        Named<TAbNumSpin>(QStringLiteral("Analog%1Offset").arg(Channel).toLatin1().constData())
            ->SetValue(Offset);
    }
};

// Applies one complete line and checks the control behind each kind of field. Channels 5 and 6
// appear under other names, HybridBatVolt and HybridBatCurrent, recognisable by their values 50
// and 60.
TEST_F(StatusLineTest, EveryFieldReachesItsControl) {
    for (int n = 1; n <= 10; ++n) {
        SetScale(n, 1, 0);
    }
    // Channel 1 gets a scale of its own to show that both parts are used: 50 * 2 - 10 = 90. The
    // other channels show their raw values.
    SetScale(1, 2, -10);
    // Starts from a count other than zero, so that the zero expected below proves a reset.
    Link(Form()).PollMissCount = 3;
    Apply(StatusLine({{"AN[1]:", "50"}}));

    EXPECT_EQ(Link(Form()).PollMissCount, 0);
    EXPECT_FLOAT_EQ(Shown("Analog1Ind"), 90);
    EXPECT_FLOAT_EQ(Shown("Analog4Ind"), 40);
    EXPECT_FLOAT_EQ(Shown("HybridBatVolt"), 50);
    EXPECT_FLOAT_EQ(Shown("HybridBatCurrent"), 60);
    EXPECT_FLOAT_EQ(Shown("Analog10Ind"), 100);
    // The charger value is pinned to a written-out result for 1000 counts, while battery and load
    // are checked through the shared factor with 500 and 100 counts.
    EXPECT_NEAR(Shown("ChargerInd"), 36.05, 0.01);
    EXPECT_NEAR(Shown("BattInd"), 500 * kSupplyVoltsPerCount, 1e-4);
    EXPECT_NEAR(Shown("BatLoadInd"), 100 * kSupplyVoltsPerCount, 1e-4);

    const std::pair<const char*, const char*> texts[] = {
        {"RTC_Display", "05/07/15 09:04:03"}, {"SNDisplay", "SN:QV61-000042"},
        {"VersionDisplay", "V:4.1"},          {"SDCardDisplay", "SD Card In"},
        {"SerialDisplay", "Mon:ModeA;"},      {"ChargingTime", "12:30 Min-Sec"},
        {"Prev_ChargingTime", "45 Minutes"}};
    // Both texts of a display must be set, because the button shows one or the other depending on
    // its state.
    for (const auto& [display, text] : texts) {
        EXPECT_EQ(Text(display), QString::fromLatin1(text)) << display;
        EXPECT_EQ(Named<TAbColBitBtn>(display)->TextOff(), QString::fromLatin1(text)) << display;
    }
    EXPECT_EQ(HybridWord(), 2);
    EXPECT_FLOAT_EQ(Named<TAbBar>("Sigbar")->Value(), 75);
    // MI is read by position, one character for each of the N, A and B lamps, so "101" leaves the
    // middle one dark.
    EXPECT_TRUE(Lit("ModeNLed"));
    EXPECT_FALSE(Lit("ModeALed"));
    EXPECT_TRUE(Lit("ModeBLed"));
    EXPECT_TRUE(Lit("TamperLED"));
    EXPECT_FALSE(Named<TAbToggleSwitch>("Link1")->Checked());
    EXPECT_TRUE(Named<TAbToggleSwitch>("Link2")->Checked());

    // The field "12-4----" has its digit at positions 1, 2 and 4, and those inputs are lit.
    // BatVoltLed and GenRunLed follow inputs 1 and 2.
    const bool inputs[] = {true, true, false, true, false, false, false, false};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Lit("I" + std::to_string(k + 1) + "_LED"), inputs[k]) << k + 1;
    }
    EXPECT_TRUE(Lit("BatVoltLed"));
    EXPECT_TRUE(Lit("GenRunLed"));

    auto* const out1 = Named<TAbToggleSwitch>("Out1Switch");
    auto* const out2 = Named<TAbToggleSwitch>("Out2Switch");
    // An output counts as on for "P" as well as for "1", and the switch shows the character
    // received; a dash turns it off.
    EXPECT_TRUE(out1->Checked());
    EXPECT_EQ(out1->TextOn(), QStringLiteral("P"));
    EXPECT_TRUE(out2->Checked());
    EXPECT_EQ(out2->TextOn(), QStringLiteral("1"));
    for (int k = 3; k <= 8; ++k) {
        EXPECT_FALSE(
            Named<TAbToggleSwitch>(QStringLiteral("Out%1Switch").arg(k).toLatin1().constData())
                ->Checked())
            << k;
    }
    EXPECT_EQ(out1->StatusInt(), 3);
}

// A position lights its input when it holds that input's own number. In "11------" the second
// character is a 1 and not a 2, so input 2 stays dark, and GenRunLed with it.
TEST_F(StatusLineTest, InputsNeedTheirOwnDigit) {
    const struct {
        const char* field;
        std::vector<bool> lit;  // I1..I8, then BatVoltLed, GenRunLed
    } cases[] = {
        {"12-4----", {true, true, false, true, false, false, false, false, true, true}},
        {"--------", {false, false, false, false, false, false, false, false, false, false}},
        {"11------", {true, false, false, false, false, false, false, false, true, false}},
        {"12345678", {true, true, true, true, true, true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Apply(StatusLine({{"In:", c.field}}));
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(Lit("I" + std::to_string(k + 1) + "_LED"), c.lit[k]) << k + 1;
        }
        EXPECT_EQ(Lit("BatVoltLed"), c.lit[8]);
        EXPECT_EQ(Lit("GenRunLed"), c.lit[9]);
    }
}

// A field shorter than its row of lamps updates the positions it has and leaves the later ones
// unchanged.
TEST_F(StatusLineTest, ShortCharacterFieldsLeaveTheRestAlone) {
    // Everything is switched on first, so a lamp that was wrongly cleared by the short fields
    // would be noticed.
    Apply(StatusLine({{"In:", "12345678"}, {"OUT:", "11111111"}, {"MI:", "111"}}));
    // "-2" clears input 1 and says nothing about inputs 3 to 8. Link "1" switches on Link1, while
    // Link2 keeps the state it got from the "01" of the line before.
    Apply(StatusLine({{"In:", "-2"}, {"OUT:", "-"}, {"MI:", "0"}, {"Link:", "1"}}));
    EXPECT_FALSE(Lit("I1_LED"));
    for (int k = 2; k <= 8; ++k) {
        EXPECT_TRUE(Lit("I" + std::to_string(k) + "_LED")) << k;
    }
    EXPECT_FALSE(Named<TAbToggleSwitch>("Out1Switch")->Checked());
    EXPECT_TRUE(Named<TAbToggleSwitch>("Out8Switch")->Checked());
    EXPECT_FALSE(Lit("ModeNLed"));
    EXPECT_TRUE(Lit("ModeBLed"));
    EXPECT_TRUE(Named<TAbToggleSwitch>("Link1")->Checked());
    EXPECT_TRUE(Named<TAbToggleSwitch>("Link2")->Checked());

    // Absent fields change nothing; an absent text field shows its prefix alone.
    Apply(StatusLine({{"In:", ""}, {"SDC:", ""}, {"Mode:", ""}, {"SN:", ""}}));
    EXPECT_TRUE(Lit("I8_LED"));
    EXPECT_EQ(Text("SDCardDisplay"), QStringLiteral("SD Card In"));
    EXPECT_EQ(Text("SerialDisplay"), QStringLiteral("Mon:ModeA;"));
    EXPECT_EQ(Text("SNDisplay"), QStringLiteral("SN:"));
}

// The word is 1 after HSM 1 and also after 7, 2 after 0, 4 after 2, and 0 when the field is
// absent. The last case repeats 2 to show that the display recovers from an absent field, and
// leaves AbLED791 lit for the check that follows.
TEST_F(StatusLineTest, HybridSavingsAndItsFallbacks) {
    const struct {
        const char* hsm;
        std::int32_t word;
    } cases[] = {{"1", 1}, {"7", 1}, {"0", 2}, {"2", 4}, {"", 0}, {"2", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hsm);
        Apply(StatusLine({{"HSM:", c.hsm}}));
        EXPECT_EQ(HybridWord(), c.word);
    }
    EXPECT_TRUE(Lit("AbLED791"));
    Apply(StatusLine({{"HSM:", ""}}));
    for (const char* lamp : {"HSM_Radio", "AbLED786", "AbLED791"}) {
        EXPECT_FALSE(Lit(lamp)) << lamp;
    }
    // With HSMCT absent the suffix stands alone, but an unknown mode does not touch its display.
    Apply(StatusLine({{"HSMCT:", ""}, {"Mode:", "X"}}));
    EXPECT_EQ(Text("ChargingTime"), QStringLiteral(" Min-Sec"));
    EXPECT_EQ(Text("SerialDisplay"), QStringLiteral("Mon:ModeA;")) << "Mode:X keeps the text";
}

// Channels 9 and 10 are handled as a pair: when either is absent or unreadable both show 0, and no
// error is raised. The 0 is not scaled, since with an offset of 1 a reading of 0 on channel 9
// would show 1.
TEST_F(StatusLineTest, OuterAnalogsFallBackToZeroTogether) {
    SetScale(9, 2, 1);
    SetScale(10, 1, 0);
    Apply(StatusLine());
    EXPECT_FLOAT_EQ(Shown("Analog9Ind"), 181);
    EXPECT_FLOAT_EQ(Shown("Analog10Ind"), 100);
    for (const Fields& change : {Fields{{"AN[9]:", ""}}, Fields{{"AN[10]:", "x"}}}) {
        // A good line comes first in each round, so the zeros below come from the broken field and
        // not from the round before.
        Apply(StatusLine());
        Apply(StatusLine(change));
        EXPECT_EQ(Shown("Analog9Ind"), 0);
        EXPECT_EQ(Shown("Analog10Ind"), 0);
        EXPECT_EQ(Text("SNDisplay"), QStringLiteral("SN:QV61-000042")) << "the rest applies";
    }
}

// A number that cannot be converted raises and abandons the rest of the line. What has already
// happened stays, so the miss count tells on which side of the reset the failure lay.
TEST_F(StatusLineTest, AFailingNumberEndsTheLineBeforeOrAfterTheReset) {
    Apply(StatusLine());
    Link(Form()).PollMissCount = 2;
    ApplyFailing(StatusLine({{"AN[3]:", "abc"}, {"SN:", "other"}}));
    EXPECT_EQ(Link(Form()).PollMissCount, 2) << "a failing AN[3] leaves the count";
    EXPECT_EQ(Text("SNDisplay"), QStringLiteral("SN:QV61-000042"));

    // The serial number is again not applied, but the count, still 2 from before, is now cleared.
    ApplyFailing(StatusLine({{"CHG:", "x"}, {"SN:", "other"}}));
    EXPECT_EQ(Link(Form()).PollMissCount, 0) << "CHG comes after the reset";
    EXPECT_EQ(Text("SNDisplay"), QStringLiteral("SN:QV61-000042"));

    // Sig takes whole numbers, so 7.5 fails. An absent AN[8] raises too, unlike channels 9 and 10.
    ApplyFailing(StatusLine({{"Sig:", "7.5"}}));
    ApplyFailing(StatusLine({{"AN[8]:", ""}}));
}

// The settings make the comma the decimal mark and the point the thousands mark. Numbers in a
// status line must ignore that: "12.5" reads as 12.5 and "12,5" is refused.
TEST_F(StatusLineTest, WireNumbersReadWithAPointUnderACommaLocale) {
    TFormatSettings comma = FormatSettings();
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u'.';
    // The override must stay in scope while the lines are applied, hence the named object.
    const FormatSettingsOverride locale(comma);
    SetScale(1, 1, 0);
    Apply(StatusLine({{"AN[1]:", "12.5"}}));
    EXPECT_FLOAT_EQ(Shown("Analog1Ind"), 12.5f);
    ApplyFailing(StatusLine({{"AN[1]:", "12,5"}}));
}

class StatusPollTest : public LinkFormFixture {
protected:
    void SetUp() override {
        LinkFormFixture::SetUp();
        peer_ = &UsePeer();
        OpenPort();
        status_ = Named<TAbColBitBtn>("StatusRequestButton");
        status_->SetEnabled(true);
        // Checking the button starts the poll, so the port has to be open by this point.
        status_->SetChecked(true);
    }
    // The frames sent since the last call.
    std::string Sent() {
        return peer_->Receive(0, std::chrono::milliseconds(50)) + peer_->ReceivePending();
    }
    void Tick() { clock_.Advance(1000); }
    PtyPeer* peer_ = nullptr;
    TAbColBitBtn* status_ = nullptr;
};

const std::string kPoll = "*PCGDTLG*22196#\r\n";

// The miss count goes up by one with each unanswered poll. The fourth poll is still sent, and with
// it the port closes.
TEST_F(StatusPollTest, FourUnansweredPollsCloseThePort) {
    ASSERT_TRUE(Named<TTimer>("Timer1")->Enabled());
    for (int tick = 1; tick <= 4; ++tick) {
        // Splitting the second into 999 and 1 milliseconds shows that the poll is not sent early.
        clock_.Advance(999);
        EXPECT_EQ(Link(Form()).PollMissCount, tick - 1) << "not before the second is up";
        clock_.Advance(1);
        EXPECT_EQ(peer_->Receive(kPoll.size()), kPoll) << tick;
        EXPECT_EQ(Named<TVaComm>("ModemComPort")->Active(), tick < 4) << tick;
    }
    // Closing also stops the timer, clears and disables the poll button and disables reading,
    // while the setup button is available for opening the port again.
    EXPECT_FALSE(Named<TTimer>("Timer1")->Enabled());
    EXPECT_FALSE(status_->Checked());
    EXPECT_FALSE(status_->Enabled());
    EXPECT_FALSE(Named<TControl>("Read_Button")->Enabled());
    EXPECT_TRUE(Named<TControl>("CommsSetupButton")->Enabled());
    // One more second passes to show that nothing follows the closing; the user gets no message
    // about it.
    Tick();
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

TEST_F(StatusPollTest, AStatusLineBetweenTicksKeepsThePortOpen) {
    for (int tick = 1; tick <= 10; ++tick) {
        Tick();
        EXPECT_EQ(peer_->Receive(kPoll.size()), kPoll) << tick;
        // Lines arrive after ticks 3, 6 and 9, so the count climbs to 3 at most and never reaches
        // the fourth miss. Tick 10 then leaves it at 1.
        if (tick % 3 == 0) {
            MessageCaptureModuleMessage(Form(), StatusLine());
        }
    }
    EXPECT_TRUE(Named<TVaComm>("ModemComPort")->Active());
    EXPECT_EQ(Link(Form()).PollMissCount, 1);
}

// Two ticks send two frames, and after the button is released another second sends none.
TEST_F(StatusPollTest, TheButtonStartsAndStopsThePoll) {
    Tick();
    Tick();
    status_->SetChecked(false);
    EXPECT_FALSE(Named<TTimer>("Timer1")->Enabled());
    EXPECT_EQ(Sent(), kPoll + kPoll);
    Tick();
    EXPECT_EQ(Sent(), "");
    // A line that arrives with the poll off is applied and resets the count.
    MessageCaptureModuleMessage(Form(), StatusLine());
    EXPECT_EQ(Link(Form()).PollMissCount, 0);
    EXPECT_EQ(Named<TAbColBitBtn>("SNDisplay")->TextOn(), QStringLiteral("SN:QV61-000042"));
    // The count is set by hand because the status line has just cleared it; otherwise the restart
    // would have nothing to reset.
    Link(Form()).PollMissCount = 2;
    status_->SetChecked(true);
    EXPECT_EQ(Link(Form()).PollMissCount, 0) << "switching on starts from nought";
    EXPECT_TRUE(Named<TTimer>("Timer1")->Enabled());
}

}  // namespace
