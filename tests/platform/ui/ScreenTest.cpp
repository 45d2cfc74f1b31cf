/*
 * Checks the shared Screen object from both sides: the resolution it reports and the notices it
 * sends. Nested ScopedScreenDpi scopes change the resolution, and forms without a value of their
 * own read the new one at once. A new hint font goes out as CM_SYSFONTCHANGED, which counting
 * controls on a form record. Since Screen outlives each test, the scopes give the resolution back
 * when they close, and the font is put back by hand.
 */
#include "platform/ui/Screen.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/ScreenDpi.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ScreenTest, ResolutionFollowsTheDpiScopeAndFormsFollowTheScreenUnlessSet) {
    const auto form = std::make_unique<TForm>(nullptr);
    const auto fixed = std::make_unique<TForm>(nullptr);
    // 96 is also what the screen reports here, so the two forms differ only once the 144 scope
    // opens.
    fixed->SetPixelsPerInch(96);
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
    EXPECT_TRUE(form->Scaled());
    {
        const ScopedScreenDpi dpi(144);
        EXPECT_EQ(Screen->PixelsPerInch(), 144);
        EXPECT_EQ(form->PixelsPerInch(), 144);
        EXPECT_EQ(fixed->PixelsPerInch(), 96);
        {
            const ScopedScreenDpi inner(120);
            EXPECT_EQ(form->PixelsPerInch(), 120);
        }
        EXPECT_EQ(Screen->PixelsPerInch(), 144) << "an inner scope gives back the outer value";
        fixed->SetPixelsPerInch(0);
        EXPECT_EQ(fixed->PixelsPerInch(), 144) << "unset again: the screen's";
    }
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
    EXPECT_EQ(form->PixelsPerInch(), 96);
}

namespace {

// Counts the system font notices it receives.
class SysFontCounter : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int notices = 0;

protected:
    void WndProc(TMessage& Message) override {
        if (Message.Msg == CM_SYSFONTCHANGED) {
            ++notices;
        }
        TCustomControl::WndProc(Message);
    }
};

}  // namespace

TEST(ScreenTest, ANewHintFontReachesControlsAtAnyDepth) {
    // Holds the old font's values until the last line sets them again for later tests.
    TFont saved;
    saved.Assign(Screen->HintFont());
    const auto form = std::make_unique<TForm>(nullptr);
    auto* const panel = new SysFontCounter(form.get());
    panel->SetParent(form.get());
    auto* const inner = new SysFontCounter(form.get());
    inner->SetParent(panel);
    auto* const outer = new SysFontCounter(form.get());
    outer->SetParent(form.get());

    TFont changed;
    changed.Assign(&saved);
    changed.SetSize(13);
    ASSERT_GE(Screen->FormCount(), 1);
    // The form is listed last although it was never shown.
    EXPECT_EQ(Screen->Forms(Screen->FormCount() - 1), form.get());
    Screen->SetHintFont(&changed);
    EXPECT_EQ(Screen->HintFont()->Size(), 13);
    // The form owns all three controls, but inner has panel as its parent, two levels down.
    // Exactly one notice each also rules out a second delivery by way of the panel.
    EXPECT_EQ(panel->notices, 1);
    EXPECT_EQ(inner->notices, 1);
    EXPECT_EQ(outer->notices, 1);
    Screen->SetHintFont(&saved);
}
