/*
 * Checks what a single StepUp or StepDown does to the text of date, time, integer and float
 * fields. KindSpinForm supplies a focused field of the wanted kind, and its Place sets the text
 * before the caret, which decides the part or digit that moves. The expected date and time texts
 * rely on the format settings the enclosed DialSpinForm holds for its lifetime.
 */
#include "tests/edits/AdvSpinTestForm.h"

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/system/Beep.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvSpinStepTest, DateStepsThePartAtTheCaret) {
    KindSpinForm f(AdvSpin::sptDate);
    const struct {
        const char* from;
        int caret;
        int direction;
        const char* to;
    } cases[] = {
        {"31/01/2015", 4, 1, "28/02/2015"},   // month: the day is cut to February's length
        {"31/01/2015", 10, 1, "31/01/2016"},  // year
        {"31/01/2015", 0, -1, "30/01/2015"},  // day
        {"31/01/2015", 2, 1, "01/02/2015"},   // just before a separator: the part on its left
        {"29/02/2016", 10, 1, "28/02/2017"},  // no 29 February in 2017: the 28th, no error
        {"29/02/2016", 10, -1, "28/02/2015"},
    };
    for (const auto& c : cases) {
        f.Place(c.from, c.caret);
        c.direction > 0 ? f.spin->StepUp() : f.spin->StepDown();
        EXPECT_EQ(f.spin->Text(), c.to) << c.from << " at " << c.caret;
    }
}

TEST(AdvSpinStepTest, TimeStepsThePartAtTheCaretAndNeverBelowZero) {
    KindSpinForm f(AdvSpin::sptTime);
    // Times are fractions of a day, so 23.5 / 24 is 23:30. One hour up from there wraps to 0:30.
    f.spin->SetTimeValue(23.5 / 24);
    EXPECT_EQ(f.spin->Text(), "23:30:00");
    f.spin->SetSelStart(0);
    f.spin->StepUp();
    EXPECT_EQ(f.spin->Text(), "0:30:00");

    f.spin->SetTimeValue(0.5 / 24);
    f.spin->SetSelStart(0);
    // The hour does not wrap downwards: 0:30 less an hour would be negative, so the text stays as
    // it was.
    f.spin->StepDown();
    EXPECT_EQ(f.spin->Text(), "0:30:00") << "an hour down from half past midnight";
    // With a one-digit hour the minutes fill positions 2 to 4 and the seconds 5 to 7, so carets 3
    // and 6 lie inside them.
    f.spin->SetSelStart(3);
    f.spin->StepDown();
    EXPECT_EQ(f.spin->Text(), "0:29:00");
    f.spin->SetSelStart(6);
    f.spin->StepUp();
    EXPECT_EQ(f.spin->Text(), "0:29:01");

    f.spin->SetIncrementHours(24);
    f.spin->SetSelStart(0);
    // A step of 24 hours ends in an exception, and the text must come through the failed step
    // unchanged.
    EXPECT_THROW(f.spin->StepUp(), EConvertError);
    EXPECT_EQ(f.spin->Text(), "0:29:01");
}

TEST(AdvSpinStepTest, SmartIncrementStepsTheDigitLeftOfTheCaret) {
    KindSpinForm f(AdvSpin::sptNormal);
    f.spin->SetIncrementSmart(true);
    const struct {
        const char* from;
        int caret;
        const char* to;
    } cases[] = {{"1234", 2, "1334"}, {"1234", 0, "1235"}, {"1234", 4, "1235"}, {"-5", 1, "-4"}};
    // Caret 2 in 1234 has the hundreds digit on its left, so the step is 100. With no digit on the
    // left, at the start or after the minus sign, the step is 1.
    for (const auto& c : cases) {
        f.Place(c.from, c.caret);
        f.spin->StepUp();
        EXPECT_EQ(f.spin->Text(), c.to) << c.from << " at " << c.caret;
    }

    KindSpinForm g(AdvSpin::sptFloat);
    g.spin->SetIncrementSmart(true);
    // Caret 5 follows the 4, the hundredths, so the step is 0.01. Caret 3 below follows the
    // decimal point and steps by 1.
    g.Place("12.345", 5);
    g.spin->StepUp();
    EXPECT_EQ(g.spin->Text(), "12.355");
    g.Place("12.345", 3);
    g.spin->StepDown();
    EXPECT_EQ(g.spin->Text(), "11.345");
}

TEST(AdvSpinStepTest, ReadOnlyFieldBeepsAndKeepsItsValue) {
    KindSpinForm f(AdvSpin::sptNormal);
    int ups = 0;
    f.spin->OnUpClick = [&](TObject*) { ++ups; };
    f.spin->SetReadOnly(true);
    int beeps = 0;
    const winapi::ScopedMessageBeepHandler counting{[&](unsigned) { ++beeps; }};
    f.spin->StepUp();
    EXPECT_EQ(f.spin->Text(), "0");
    EXPECT_EQ(beeps, 1);
    // The click event is raised even though the step was refused.
    EXPECT_EQ(ups, 1);
}

}  // namespace
