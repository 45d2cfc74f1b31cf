// A numeric field takes the number a page decoder writes, whatever it showed before: a field
// whose text already reads the decoded number while it holds another value (a text typed and
// not yet applied, a value outside its limits, a fraction its integer view rounds away) holds
// the decoded number afterwards, and the page encodes as it was decoded.
#include "instruments/AbNumSpin.h"
#include "platform/core/NumberFormat.h"
#include "tests/device/DeviceFormFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWholeNumbersSchedulerPage = 0x0CC0;
constexpr int kWholeNumbersSystemPage = 0x0E00;
constexpr int kWholeNumbersDialPage = 0x10C0;

class DecodedNumberTest : public DeviceFormFixture {};

TEST_F(DecodedNumberTest, FieldShowingTheNumberStillTakesIt) {
    enum Shown { Typed, Rounded };
    struct Case {
        const char* field;
        int address;
        int decoded;
        double held;  // what the field holds while it shows the decoded number
        Shown shown;
    };
    // Each field once, so that no case starts from what another left.
    const Case cases[] = {
        // Read as ValueAsInt.
        {"HybridVoltageTimeLimit", kWholeNumbersDialPage, 600, 500, Typed},
        {"HybridCurrentTimeLimit", kWholeNumbersDialPage, 600, 600.4, Rounded},
        {"HM1Limit", kWholeNumbersSchedulerPage, 123456, 1000, Typed},
        {"HM2Limit", kWholeNumbersSchedulerPage, 123456, 123455.6, Rounded},
        {"CuttFrequency", kWholeNumbersSystemPage, 200, 40, Typed},  // above its limit of 120
        {"SDPretriggerTime", kWholeNumbersSchedulerPage, 42, 41.6, Rounded},
        // Read as Value.
        {"HybridVoltageLimit", kWholeNumbersDialPage, 600, 480, Typed},
        {"SDLogInterval", kWholeNumbersSchedulerPage, 700, 699.6, Rounded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field +
                     QStringLiteral(" %1 %2").arg(c.decoded).arg(c.held, 0, 'g', 10).toStdString());
        TAbNumSpin* const field = Named<TAbNumSpin>(c.field);
        field->SetValueAsInt(c.decoded);
        const ConfigPage page = Encode(c.address);
        field->SetValueAsInt(c.decoded + 1);
        ASSERT_NE(Encode(c.address), page) << "the page carries the field";
        field->SetValue(c.held);
        if (c.shown == Typed) {
            field->SetText(IntToStr(c.decoded));  // not applied: no Enter, the field not left
        }
        ASSERT_EQ(field->Text(), IntToStr(c.decoded));
        ASSERT_NE(field->Value(), c.decoded);

        Decode(c.address, page);
        EXPECT_EQ(field->Value(), c.decoded);
        EXPECT_EQ(field->ValueAsInt(), c.decoded);
        EXPECT_EQ(field->Text(), IntToStr(c.decoded));
        EXPECT_EQ(field->State(), esNormal);
        EXPECT_EQ(Encode(c.address), page);
    }
}

}  // namespace
