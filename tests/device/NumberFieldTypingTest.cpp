// Typing into the number fields of the shown window: the text stays as the user types it,
// letters and all, and is marked as no number; the setting keeps its value.
#include "instruments/AbNumSpin.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/kit/PageTabs.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

namespace {

class NumberFieldTypingTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        BuildForm({}, true);
    }
};

TEST_F(NumberFieldTypingTest, TypedLettersStayWhole) {
    const struct {
        const char* control;
        const char* typed;
    } cases[] = {
        {"Timer_O1", "1e5"},          {"Timer_O1", "x1y"},          {"Timer_O1", "abc"},
        {"Analog1Multiplier", "abc"}, {"Analog1Multiplier", "x1y"}, {"Analog1Multiplier", "1.2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed);
        auto* const field = Named<TAbNumSpin>(QString::fromLatin1(c.control));
        ASSERT_TRUE(PageTabs::ClickThroughTo(PageTabs::TabOf(*field)));
        const double value = field->Value();
        UiInput::Click(field, field->Width() / 2, field->Height() / 2);
        field->SelectAll();
        UiInput::TypeText(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->Text().toStdString(), c.typed);
        EXPECT_EQ(field->State(), esError);
        EXPECT_EQ(field->Value(), value);
        UiInput::PressKey(field, VK_ESCAPE);  // the next case starts from the stored value
    }
}

}  // namespace
