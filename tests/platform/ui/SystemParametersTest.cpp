/*
 * Checks the emulated system settings: SystemParametersInfo, the task bar state, the menu font and
 * the style services. Hook scopes fix a setting for the length of a block, and the tests check the
 * answers inside and, for several, after the scope has closed. Changes sent with SPIF_SENDCHANGE
 * reach forms as WM_SETTINGCHANGE, which SettingsForm records. The settings are shared by the
 * whole process, so a test that changes one does so under a scope.
 */
#include "platform/graphics/Font.h"
#include "platform/ui/AppBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StyleServices.h"
#include "platform/ui/SystemParameters.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Counts the setting changes it is told of, with the setting each names.
class SettingsForm : public TForm {
public:
    using TForm::TForm;
    std::vector<WPARAM> changes;
    // Runs once, at the first change.
    std::function<void()> onChange;

    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_SETTINGCHANGE) {
            changes.push_back(Message.WParam);
            if (onChange) {
                // The callback is taken out of the member before it runs, so a further change
                // arriving while it runs can't start it again.
                std::exchange(onChange, nullptr)();
            }
        }
        TForm::WndProc(Message);
    }
};

TEST(SystemParametersTest, WorkAreaIsThePrimaryMonitorsUnderTheHook) {
    const TRect area(10, 20, 810, 570);
    const TWorkAreaHookScope fixed(area);
    RECT answer;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &answer, 0));
    EXPECT_EQ(answer, area);
    // Without a place for the answer the call reports failure, even under the hook.
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
}

TEST(SystemParametersTest, NonClientMetricsAnswerOnlyTheTwoKnownSizes) {
    struct Case {
        UINT size;
        bool answered;
        int paddedBorder;
    };
    // The border width starts at -7 to show whether the call wrote to the structure: sizes 504 and
    // 500 both put 0 there, while 440 is refused and leaves -7.
    for (const Case c : {Case{504, true, 0}, Case{500, true, 0}, Case{440, false, -7}}) {
        SCOPED_TRACE(c.size);
        NONCLIENTMETRICS metrics;
        metrics.cbSize = c.size;
        metrics.iPaddedBorderWidth = -7;  // a wrong size leaves the structure as it was
        // The size goes in twice, in cbSize and as the second argument, and the two agree in every
        // case here.
        ASSERT_EQ(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, c.size, &metrics, 0), c.answered);
        EXPECT_EQ(metrics.cbSize, c.size);
        EXPECT_EQ(metrics.iPaddedBorderWidth, c.paddedBorder);
        if (!c.answered) {
            EXPECT_EQ(metrics.iMenuHeight, 0);
            continue;
        }
        EXPECT_EQ(metrics.iMenuWidth, 19);
        EXPECT_EQ(metrics.iMenuHeight, 19);
        EXPECT_EQ(metrics.lfMenuFont.lfFaceName, QStringLiteral("Segoe UI"));
        // A negative height gives the character height in pixels: 9 points at 96 dots per inch are
        // 9 * 96 / 72 = 12.
        EXPECT_EQ(metrics.lfMenuFont.lfHeight, -12);
        EXPECT_EQ(metrics.iScrollWidth, 17);
        EXPECT_EQ(metrics.iCaptionHeight, 22);
        EXPECT_EQ(metrics.iBorderWidth, 1);
    }
}

TEST(SystemParametersTest, MenuAnimationIsReadAndSetAndOnlyTheSendFlagTellsTheForms) {
    const TMenuAnimationScope preset(true);
    auto form = std::make_unique<SettingsForm>(nullptr);
    UiInput::ShowForm(form.get());

    // Neither on nor off, so a call that wrote nothing would be noticed.
    int value = -1;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETMENUANIMATION, 0, &value, 0));
    EXPECT_EQ(value, 1);

    // The new value travels in the pointer argument itself, not behind it: nullptr is off, and the
    // 1 cast to a pointer further down is on.
    ASSERT_TRUE(SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, 0));
    EXPECT_FALSE(TMenuAnimationScope::Current());
    EXPECT_TRUE(form->changes.empty());

    ASSERT_TRUE(
        SystemParametersInfo(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(1), SPIF_SENDCHANGE));
    ASSERT_TRUE(SystemParametersInfo(SPI_GETMENUANIMATION, 0, &value, 0));
    EXPECT_EQ(value, 1);
    // One entry only: the set without the flag and both reads told the form nothing. The entry is
    // the action that was set.
    EXPECT_EQ(form->changes, std::vector<WPARAM>{SPI_SETMENUANIMATION});
}

TEST(SystemParametersTest, MenuAnimationHookRestoresTheSettingItFound) {
    const TMenuAnimationScope outer(false);
    {
        // The inner scope finds false and sets true; when it closes, the outer scope's false must
        // be back.
        const TMenuAnimationScope inner(true);
        ASSERT_TRUE(SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, 0));
    }
    EXPECT_FALSE(TMenuAnimationScope::Current());
}

TEST(SystemParametersTest, AFormFreedWhileTheFormsAreToldIsSkipped) {
    // The first form told frees the second before its turn; the third is still told.
    auto first = std::make_unique<SettingsForm>(nullptr);
    // A raw pointer, since the first form's callback deletes this form. None of the three is
    // shown, yet the forms that remain are told.
    auto* second = new SettingsForm(nullptr);
    auto third = std::make_unique<SettingsForm>(nullptr);
    // Clears the pointer as it deletes, which is how the test later knows that the callback ran.
    first->onChange = [&second] { delete std::exchange(second, nullptr); };
    const TMenuAnimationScope preset(true);
    ASSERT_TRUE(SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, SPIF_SENDCHANGE));
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(first->changes.size(), 1u);
    EXPECT_EQ(third->changes.size(), 1u);
}

TEST(SystemParametersTest, UnknownActionsAreRefused) {
    int value = 0;
    EXPECT_FALSE(SystemParametersInfo(0x7777, 0, &value, 0));
}

TEST(SystemParametersTest, MenuFontIsSegoeUiNinePoints) {
    TFont* const font = Screen->MenuFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name(), QStringLiteral("Segoe UI"));
    // The same font as lfMenuFont in the metrics test, given here in points and there as a height
    // of -12.
    EXPECT_EQ(font->Size(), 9);
    EXPECT_EQ(Screen->MenuFont(), font);  // made once
}

TEST(SystemParametersTest, TaskBarDoesNotAutoHideUnlessTheHookSaysSo) {
    APPBARDATA data;
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &data), 0u);
    {
        const TAppBarStateScope hidden(ABS_AUTOHIDE | ABS_ALWAYSONTOP);
        EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &data), ABS_AUTOHIDE | ABS_ALWAYSONTOP);
        // The hook answers for ABM_GETSTATE alone; the next message number gets 0 even while the
        // scope is open.
        EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE + 1, &data), 0u);
    }
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &data), 0u);
}

TEST(SystemParametersTest, StyleServicesAreOffUnlessTheHookEnablesThem) {
    EXPECT_FALSE(StyleServicesEnabled());
    {
        const TStyleServicesScope enabled;
        EXPECT_TRUE(StyleServicesEnabled());
        // Asked for while the scope holds the services on: the active caption element must come
        // back as its window part and state.
        const TThemedElementDetails caption = StyleServices()->GetElementDetails(twCaptionActive);
        EXPECT_EQ(caption.Part, WP_CAPTION);
        EXPECT_EQ(caption.State, CS_ACTIVE);
    }
    EXPECT_FALSE(StyleServicesEnabled());
}

}  // namespace
