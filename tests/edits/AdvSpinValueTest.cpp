/*
 * Checks how a spin edit turns values into text and text back into values, and when its range is
 * applied. Writing through SetValue clamps at once, while text that is set or typed stays as it is
 * until the field loses the focus, and reading it does not clamp either. Further tests cover
 * stepping at the limits, loading from stored properties, and the float, hex and time formats.
 */
#include "tests/edits/AdvSpinTestForm.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(AdvSpinValueTest, DialSecondsWritesClampedAndReadsUnclamped) {
    DialSpinForm f;
    EXPECT_EQ(f.seconds->Text(), "20");
    const struct {
        int written;
        const char* shown;
    } writes[] = {{0, "10"}, {255, "60"}, {30, "30"}, {-5, "10"}};
    for (const auto& w : writes) {
        f.seconds->SetValue(w.written);
        EXPECT_EQ(f.seconds->Text(), w.shown) << w.written;
    }
    const struct {
        const char* text;
        int read;
    } reads[] = {{"", 0}, {" 42 ", 42}, {"abc", 10}, {"0x14", 20}, {"75", 75}, {"9999999999", 10}};
    // Empty text reads as 0 although the minimum is 10, whereas text that is no number, or is too
    // large for 32 bits, reads as that minimum. 0x14 is taken as hex, 16 + 4 = 20, and 75 comes
    // back above the maximum of 60.
    for (const auto& r : reads) {
        f.seconds->SetText(r.text);
        EXPECT_EQ(f.seconds->Value(), r.read) << r.text;
    }
}

TEST(AdvSpinValueTest, TypedValueOutsideTheRangeIsLimitedWhenTheFieldIsLeft) {
    DialSpinForm f;
    // Selecting everything makes the typed digits replace the 20 instead of joining it.
    f.seconds->SelectAll();
    UiInput::TypeText(f.seconds, "75");
    EXPECT_EQ(f.seconds->Text(), "75");
    EXPECT_EQ(f.seconds->Value(), 75);
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.seconds->Text(), "60");

    // A text that is no number reads as the minimum and stays as typed.
    f.seconds->SetText("ab");
    // The field has to gain the focus again, or moving it to the other control would not count as
    // leaving this one.
    f.seconds->SetFocus();
    f.other->SetFocus();
    EXPECT_EQ(f.seconds->Text(), "ab");
}

TEST(AdvSpinValueTest, SteppingStopsAtTheLimitsAndStillReportsEachStep) {
    DialSpinForm f;
    int ups = 0;
    int downs = 0;
    f.retries->OnUpClick = [&](TObject* sender) {
        EXPECT_EQ(sender, f.retries);
        ++ups;
    };
    f.retries->OnDownClick = [&](TObject*) { ++downs; };
    f.retries->SetValue(1);
    f.retries->StepDown();
    EXPECT_EQ(f.retries->Text(), "1");
    f.retries->SetValue(10);
    f.retries->StepUp();
    EXPECT_EQ(f.retries->Text(), "10");
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
}

TEST(AdvSpinValueTest, IntegerStepsStopAtThe32BitLimits) {
    DialSpinForm f;
    // This field gets no range of its own, so the limits of int are what stops it; adding 1 to
    // INT_MAX would overflow.
    auto* const spin = new TAdvSpinEdit(&f);
    spin->SetParent(&f);
    spin->SetValue(INT_MAX);
    spin->StepUp();
    EXPECT_EQ(spin->Value(), INT_MAX);
    spin->SetValue(INT_MIN);
    spin->StepDown();
    EXPECT_EQ(spin->Value(), INT_MIN);
}

// A resource value outside the range is brought into it by loading, without a change event.
class ResourceForm : public TForm {
public:
    // The handler is attached before the value is set, so an event raised during loading would be
    // counted. The 5 is stored before the range exists, and EndLoading raises it to 10.
    ResourceForm() : TForm(nullptr) {
        BeginLoading();
        spin = new TAdvSpinEdit(this);
        spin->SetParent(this);
        spin->OnChange = [this](TObject*) { ++changes; };
        spin->SetValue(5);
        spin->SetMinValue(10);
        spin->SetMaxValue(60);
        spin->SetCheckMinValue(true);
        spin->SetCheckMaxValue(true);
        EndLoading();
    }
    TAdvSpinEdit* spin = nullptr;
    int changes = 0;
};

TEST(AdvSpinValueTest, LoadingBringsTheStoredValueIntoTheRangeSilently) {
    ResourceForm form;
    EXPECT_EQ(form.spin->Text(), "10");
    EXPECT_EQ(form.changes, 0);
    // A write after loading does raise the event, which shows that the zero above was not due to
    // an unconnected handler.
    form.spin->SetValue(12);
    EXPECT_EQ(form.changes, 1);
}

TEST(AdvSpinValueTest, KindsWriteTheirTexts) {
    DialSpinForm f;
    auto* const spin = new TAdvSpinEdit(&f);
    spin->SetParent(&f);
    spin->SetSpinType(AdvSpin::sptFloat);
    spin->SetPrecision(2);
    spin->SetFloatValue(3.14159);
    EXPECT_EQ(spin->Text(), "3.14");
    spin->SetPrecision(0);
    EXPECT_EQ(spin->Text(), "3.14");
    // The sum is slightly more than 0.3 in binary floating point, yet the text shows 0.3.
    // Precision 0 therefore does not mean rounding to whole numbers.
    spin->SetFloatValue(0.1 + 0.2);
    EXPECT_EQ(spin->Text(), "0.3");

    spin->SetSpinType(AdvSpin::sptHex);
    const struct {
        int value;
        const char* text;
    } hex[] = {{255, "0xFF"}, {0, "0x0"}, {31, "0x1F"}, {-1, "0xFFFFFFFF"}};
    for (const auto& h : hex) {
        spin->SetHexValue(h.value);
        EXPECT_EQ(spin->Text(), h.text);
        EXPECT_EQ(spin->HexValue(), h.value) << h.text;
    }
    // The read takes pairs of digits, then a lone last digit; a long text wraps without a fault.
    spin->SetText("0xABC");
    // The pair AB gives 171, then the lone C gives 171 * 16 + 12 = 2748, which is 0xABC.
    EXPECT_EQ(spin->HexValue(), 0xABC);
    spin->SetText("0x123456789AB");
    // Eleven digits exceed 32 bits, so the leading 123 is lost and the last eight digits remain.
    EXPECT_EQ(std::uint32_t(spin->HexValue()), 0x456789ABu);
    spin->SetMaxLength(4);
    spin->SetHexValue(0x1234);
    EXPECT_EQ(spin->Text(), "0x123456789AB") << "a text longer than MaxLength is not written";

    spin->SetSpinType(AdvSpin::sptNormal);
    spin->SetShowSeconds(false);
    EXPECT_TRUE(spin->ShowSeconds()) << "only a time field takes ShowSeconds";
    spin->SetSpinType(AdvSpin::sptTime);
    // Nine hours plus 5 of the day's 1440 minutes. The seconds appear because the earlier
    // SetShowSeconds(false) was ignored.
    spin->SetTimeValue(9.0 / 24 + 5.0 / 1440);
    EXPECT_EQ(spin->Text(), "9:05:00");
    EXPECT_EQ(spin->Version(), "1.6.1.1");
}

}  // namespace
