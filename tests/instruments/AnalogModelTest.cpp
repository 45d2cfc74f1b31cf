/*
 * Drives an analog control through its value, digit and settings setters and checks the derived
 * state: digit, position in thousandths, sector, text, extremes and hint. A fixture connects the
 * control's events to handlers that append short text lines to a shared log, and tests filter that
 * log by prefix to check which events fired and in what order. Tests needing other settings or a
 * loading phase build their own control.
 */
#include "instruments/_GClassAnalog.h"
#include "platform/core/FormatSettings.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

class AnalogModelTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        // The expected texts contain a point, so the separator is fixed here and not left to the
        // locale.
        FormatSettings().DecimalSeparator = u'.';
        model_ = std::make_unique<TAbAnalogGControl>(nullptr);
        model_->OnOverflow = [this](TObject*, int ppt) { log_ << QString("overflow %1").arg(ppt); };
        model_->OnSectorChange = [this](TObject*, bool s1, bool s2, bool s3, bool enter) {
            log_ << QString("sector %1 %2").arg(s1 ? 1 : s2 ? 2 : 3).arg(enter ? "in" : "out");
        };
        model_->OnMinMaxChange = [this](TObject*) { log_ << "minmax"; };
        model_->OnLimit = [this](TObject*, bool lower, bool upper) {
            log_ << QString("limit %1 %2").arg(int(lower)).arg(int(upper));
        };
    }
    void TearDown() override {
        // The handlers write to log_, which is declared after model_ and would be destroyed before
        // it. Resetting here ends the control while its log still exists.
        model_.reset();
        ApplicationFixture::TearDown();
    }

    FakeClock clock_;
    std::unique_ptr<TAbAnalogGControl> model_;
    QStringList log_;
};

// Digit and position both run from 0 to 1000 by default: 511.5 of 1023 is half, giving 500, and 25
// on -50 to 50 is 75 of 100, giving 750.
TEST_F(AnalogModelTest, ValueGivesDigitPositionSectorAndText) {
    const struct {
        float from, to, value;
        int digit, ppt, sector;
        const char* text;
    } cases[] = {
        {0, 100, 42.5f, 425, 425, 2, "42.5"},
        {0, 1023, 511.5f, 500, 500, 2, "511.5"},
        {0, 100, 10, 100, 100, 1, "10.0"},
        {-50, 50, 25, 750, 750, 3, "25.0"},
    };
    for (const auto& c : cases) {
        TAbAnalogGControl model(nullptr);
        model.SignalSettings()->SetValueTo(c.to);
        model.SignalSettings()->SetValueFrom(c.from);
        model.SetValue(c.value);
        EXPECT_EQ(model.Digit(), c.digit) << c.value;
        EXPECT_EQ(model.PPT(), c.ppt) << c.value;
        EXPECT_TRUE(model.InSector(c.sector)) << c.value;
        EXPECT_EQ(model.ValueStr(), c.text);
    }
}

TEST_F(AnalogModelTest, DigitWriteGivesTheValueBack) {
    model_->SetDigit(250);
    EXPECT_FLOAT_EQ(model_->Value(), 25.0f);
    EXPECT_EQ(model_->PPT(), 250);
}

// The event carries the position before clamping, while PPT stays within 0 to 1000. 120 reports
// 1200, 110 is still outside and adds nothing, 50 reports 500 to mark the return, and -5 reports
// -50.
TEST_F(AnalogModelTest, OverflowIsReportedOnceAndCleared) {
    model_->SetValue(120);
    EXPECT_EQ(model_->PPT(), 1000);
    EXPECT_TRUE(model_->UOverflow());
    model_->SetValue(110);
    model_->SetValue(50);
    model_->SetValue(-5);
    EXPECT_EQ(model_->PPT(), 0);
    EXPECT_EQ(log_.filter("overflow"),
              QStringList({"overflow 1200", "overflow 500", "overflow -50"}));
}

TEST_F(AnalogModelTest, CrossingASectorBorderLeavesOneAndEntersTheNext) {
    model_->SetValue(30);
    // Drops whatever the move to 30 logged, so only the step from 30 to 40 is compared.
    log_.clear();
    model_->SetValue(40);
    EXPECT_EQ(log_.filter("sector"), QStringList({"sector 1 out", "sector 2 in"}));
}

// 96 adds no line because neither flag changes. Going from 96 straight to 5 clears the upper flag
// and sets the lower one in a single event.
TEST_F(AnalogModelTest, LimitsReportBothFlagsOnEveryChange) {
    model_->SetValue(95);
    model_->SetValue(96);
    model_->SetValue(5);
    model_->SetValue(50);
    EXPECT_EQ(log_.filter("limit"), QStringList({"limit 0 1", "limit 1 0", "limit 0 0"}));
    model_->SetLimitLower(0);
    EXPECT_FLOAT_EQ(model_->LimitLower(), 0.0001f);
}

TEST_F(AnalogModelTest, FirstValueAfterLoadingSetsExtremesSilently) {
    TAbAnalogGControl loaded(nullptr);
    int changes = 0;
    loaded.OnMinMaxChange = [&](TObject*) { ++changes; };
    // After loading, the minimum holds the marker kNoMin. The first value replaces both extremes
    // without an event; after that 60 moves the maximum and 30 the minimum, with one event each.
    loaded.BeginLoading();
    loaded.EndLoading();
    EXPECT_FLOAT_EQ(loaded.MinMax()->Min(), TMinMax::kNoMin);
    loaded.SetValue(40);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(loaded.MinMax()->Min(), 40);
    EXPECT_FLOAT_EQ(loaded.MinMax()->Max(), 40);
    loaded.SetValue(60);
    EXPECT_EQ(changes, 1);
    loaded.SetValue(30);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(loaded.MinPPT(), 300);
    EXPECT_EQ(loaded.MaxPPT(), 600);
}

TEST_F(AnalogModelTest, ScaleSettingsAndTheirEdges) {
    TSignalSettings& s = *model_->SignalSettings();
    s.SetValueFrom(100);  // equal to ValueTo: ignored
    EXPECT_FLOAT_EQ(s.ValueFrom(), 0);
    // The size string is the section that needs more room, here the negative one.
    s.SetValueFormat("0.0;-0.00");
    EXPECT_EQ(s.ValueSizeStr, "-0.00");
    s.SetValueFrom(0);
    EXPECT_FLOAT_EQ(s.ValueFrom(), 1e-6f) << "0 from a write is kept off the log origin";
}

// A digit scale without a span used to divide by zero for the position; the position now
// comes from the value range.
TEST_F(AnalogModelTest, EmptyDigitScaleTakesThePositionFromTheValue) {
    model_->SignalSettings()->SetDigitalTo(0);
    EXPECT_EQ(model_->SignalSettings()->TotalDigit, 0);
    model_->SetValue(30);
    EXPECT_EQ(model_->PPT(), 300);
    model_->SetDigit(7);
    EXPECT_GE(model_->PPT(), 0);
}

// Turning the log scale on moves the start from 0 to 0.001, since zero has no logarithm. The range
// then spans six decades, and 1 lies three above the start: 3 / 6 gives 500.
TEST_F(AnalogModelTest, LogScaleMapsDecades) {
    model_->SignalSettings()->SetValueTo(1000);
    model_->SetLogScale(true);
    EXPECT_FLOAT_EQ(model_->SignalSettings()->ValueFrom(), 0.001f);
    EXPECT_FLOAT_EQ(model_->SignalSettings()->ValueTo(), 1000);
    model_->SetValue(1);  // three of six decades
    EXPECT_EQ(model_->Digit(), 500);
    EXPECT_EQ(model_->PPT(), 500);
    model_->SetValue(-3);  // ignored on a log scale
    EXPECT_FLOAT_EQ(model_->Value(), 1);
    model_->SetDigit(1000);
    EXPECT_NEAR(model_->Value(), 1000, 0.01);
}

TEST_F(AnalogModelTest, AutoHintListsValueExtremesAndNames) {
    model_->SetHintOptions(hoAutoHint | hoValue | hoName1);
    model_->SetValue(37);
    EXPECT_EQ(model_->Hint(), QString("Value= 37.0 %\rSignalName1"));
}

}  // namespace
