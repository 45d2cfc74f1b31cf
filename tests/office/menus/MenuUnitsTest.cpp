/*
 * Checks that StartAdvMenuUnits turns the menu animation off and that EndAdvMenuUnits brings back
 * the value found at the start. The test runs once for each starting value, with a shown form that
 * records every WM_SETTINGCHANGE it receives.
 */
#include "office/menus/AdvMenuUtil.h"
#include "office/menus/MenuUnits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SystemParameters.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the settings it is told have changed.
class SettingsWatchForm : public TForm {
public:
    using TForm::TForm;
    std::vector<WPARAM> changes;

protected:
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_SETTINGCHANGE) {
            changes.push_back(Message.WParam);
        }
        TForm::WndProc(Message);
    }
};

TEST(MenuUnits, AnimationIsOffWhileTheProgramRunsThenAsItWas) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        const TMenuAnimationScope preset(before);
        auto form = std::make_unique<SettingsWatchForm>(nullptr);
        UiInput::ShowForm(form.get());

        StartAdvMenuUnits();
        EXPECT_FALSE(TMenuAnimationScope::Current());
        // One message is expected even when the animation was already off, so the start call
        // announces the setting whether or not its value changes.
        EXPECT_EQ(form->changes, std::vector<WPARAM>{SPI_SETMENUANIMATION});
        EXPECT_TRUE(LayeredWindowEntries().Available);

        EndAdvMenuUnits();
        EXPECT_EQ(TMenuAnimationScope::Current(), before);
        EXPECT_EQ(form->changes, (std::vector<WPARAM>{SPI_SETMENUANIMATION, SPI_SETMENUANIMATION}));
    }
}

}  // namespace
