// The keyboard inside a compact toolbar's popup: its buttons' key tips after the compact
// button's key tip opened it, Esc back to the page's key tips, the way back to the pager, and
// moving and pressing among its buttons.
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowKeyTip.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/system/Beep.h"
#include "platform/ui/Messages.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/CompactForm.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The compact toolbar's buttons have the key tips X, C1 and C2 and its compact button Z; a
// second toolbar on the page keeps its button A. The page shows its toolbars' key tips and Z
// was typed: the popup is open in key-tip mode, the clone focused.
class CompactPopupKeys : public CompactForm {
protected:
    void SetUp() override {
        AdvToolBar::StartToolBarUnit();
        CompactForm::SetUp();
        form_->SetBounds(100, 100, 700, 400);
        form_->Show();
        other = NewRibbonToolBar({"Open"}, 300);
        Tip(other, {u"A"_s});
        Tip(toolBar_, {u"X"_s, u"C1"_s, u"C2"_s});
        toolBar_->SetCompactShortCutHint(u"Z"_s);
        toolBar_->SwitchCompact(true);
        clone = toolBar_->SelfClone();
        window = toolBar_->CompactWindow();
        button = CompactButton(toolBar_);
        OpenByKeyTip();
        ASSERT_TRUE(window->Visible());
    }
    // The page shows its toolbars' key tips, and Z is typed on the compact button.
    void OpenByKeyTip() {
        toolBar_->HideCompactWindow();
        page_->ShowToolBarShortCutHints();
        button->SetFocus();
        UiInput::KeyDown(button, 'Z');
    }
    // Gives the toolbar's buttons, in item order, these key tips and records their clicks.
    void Tip(AdvToolBar::TAdvCustomToolBar* ToolBar, const std::vector<String>& Tips) {
        for (size_t i = 0; i < Tips.size(); ++i) {
            auto* const tipped = dynamic_cast<TAdvGlowButton*>(ToolBar->ToolBarControls(int(i)));
            tipped->SetShortCutHint(Tips[i]);
            tipped->OnClick = [this, tip = Tips[i]](TObject*) { clicks.push_back(tip); };
            buttons[Tips[i]] = tipped;
        }
    }
    static bool BadgeShown(const TAdvGlowButton* Button) {
        return Button->ShortCutHintWindow() != nullptr && Button->ShortCutHintWindow()->Visible();
    }
    // Where the keyboard goes in the popup, or on the form once the popup gave it back.
    TWinControl* PopupFocus() const { return window->ActiveControl(); }
    TWinControl* FormFocus() const { return form_->ActiveControl(); }

    FakeClock clock;  // before the popup's hide timer exists
    AdvToolBar::TAdvToolBar* other = nullptr;
    AdvToolBar::TAdvCustomToolBar* clone = nullptr;
    AdvToolBar::TCompactWindow* window = nullptr;
    TAdvGlowButton* button = nullptr;
    std::map<String, TAdvGlowButton*> buttons;
    std::vector<String> clicks;
};

TEST_F(CompactPopupKeys, TheCompactButtonsKeyTipOpensThePopupInKeyTipMode) {
    EXPECT_TRUE(clone->CompactShortCutHintShowing());
    EXPECT_FALSE(page_->ToolBarShortCutShowing()) << "the page's own mode ended";
    EXPECT_FALSE(BadgeShown(buttons[u"A"_s]));
    for (const char16_t* tip : {u"X", u"C1", u"C2"}) {
        EXPECT_TRUE(BadgeShown(buttons[String::fromUtf16(tip)]))
            << String::fromUtf16(tip).toStdString();
    }
    EXPECT_EQ(PopupFocus(), clone);
    EXPECT_EQ(clone->Perform(WM_GETDLGCODE), DLGC_WANTARROWS) << "the arrows come to the clone";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CompactPopupKeys, EscGoesBackToThePagesKeyTipsWithTheCompactButtonFocused) {
    UiInput::KeyDown(clone, VK_ESCAPE);
    EXPECT_FALSE(clone->CompactShortCutHintShowing());
    EXPECT_FALSE(BadgeShown(buttons[u"X"_s]));
    EXPECT_TRUE(page_->ToolBarShortCutShowing());
    EXPECT_TRUE(BadgeShown(buttons[u"A"_s]));
    EXPECT_TRUE(BadgeShown(button));
    EXPECT_EQ(FormFocus(), button);
    EXPECT_FALSE(pager_->changeByKeyPress) << "not on to the pager";
    clock.Advance(20);
    EXPECT_FALSE(window->Visible()) << "the popup lost the activation";

    UiInput::KeyDown(button, 'A');
    EXPECT_EQ(clicks, std::vector<String>{u"A"_s}) << "the page's key tips work again";
}

// Typed characters collect in the page's text and are matched against the popup's buttons.
TEST_F(CompactPopupKeys, TypingInsideFiresTheButtonWhoseKeyTipItIs) {
    UiInput::KeyDown(clone, 'C');
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(clone->CompactShortCutHintShowing());
    EXPECT_FALSE(BadgeShown(buttons[u"X"_s]));
    EXPECT_TRUE(BadgeShown(buttons[u"C2"_s]));
    UiInput::KeyDown(clone, VK_NUMPAD2);
    EXPECT_EQ(clicks, std::vector<String>{u"C2"_s});
    EXPECT_FALSE(clone->CompactShortCutHintShowing());
    EXPECT_FALSE(BadgeShown(buttons[u"C1"_s]));
    EXPECT_EQ(pager_->focusRestores, 1) << "the pager gives the focus back where it was";
}

TEST_F(CompactPopupKeys, ATextMatchingNothingEndsTheModeWithABeep) {
    int beeps = 0;
    const winapi::ScopedMessageBeepHandler counter([&](unsigned) { ++beeps; });
    UiInput::KeyDown(clone, 'Q');
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(clone->CompactShortCutHintShowing());
    UiInput::KeyDown(clone, 'X');
    EXPECT_TRUE(clicks.empty()) << "the mode is over";
}

// A key that types no key tip ends the mode; the arrows then bring the focus to the first
// button inside, Up leaves for the pager.
TEST_F(CompactPopupKeys, AnotherKeyEndsTheModeAndGoesOnAsUsual) {
    struct Case {
        std::uint16_t key;
        const char16_t* focused;  // in the popup; none: the pager
    };
    for (const Case& c : {Case{VK_RIGHT, u"X"}, Case{VK_DOWN, u"X"}, Case{VK_UP, nullptr}}) {
        OpenByKeyTip();
        ASSERT_TRUE(clone->CompactShortCutHintShowing()) << c.key;
        pager_->changeByKeyPress = false;
        UiInput::KeyDown(clone, c.key);
        EXPECT_FALSE(clone->CompactShortCutHintShowing()) << c.key;
        EXPECT_FALSE(BadgeShown(buttons[u"X"_s])) << c.key;
        if (c.focused != nullptr) {
            EXPECT_EQ(PopupFocus(), buttons[String::fromUtf16(c.focused)]) << c.key;
        } else {
            EXPECT_EQ(FormFocus(), pager_) << c.key;
            EXPECT_TRUE(pager_->changeByKeyPress) << c.key;
        }
        clock.Advance(20);
    }
}

// On the popup's buttons Left and Right go round them; Down stays.
TEST_F(CompactPopupKeys, ArrowsGoRoundThePopupsButtons) {
    UiInput::KeyDown(clone, VK_RIGHT);
    struct Case {
        const char16_t* from;
        std::uint16_t key;
        const char16_t* to;
    };
    for (const Case& c :
         {Case{u"X", VK_RIGHT, u"C1"}, Case{u"C2", VK_RIGHT, u"X"}, Case{u"X", VK_LEFT, u"C2"},
          Case{u"C2", VK_LEFT, u"C1"}, Case{u"C1", VK_DOWN, u"C1"}}) {
        TAdvGlowButton* const from = buttons[String::fromUtf16(c.from)];
        from->SetFocus();
        UiInput::KeyDown(from, c.key);
        EXPECT_EQ(PopupFocus(), buttons[String::fromUtf16(c.to)])
            << String::fromUtf16(c.from).toStdString() << " key " << c.key;
    }
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CompactPopupKeys, EscAndUpOnAButtonInsideLeaveForThePager) {
    for (const std::uint16_t key : {VK_ESCAPE, VK_UP}) {
        if (!window->Visible()) {
            UiInput::Click(button, 5, 5);
        }
        UiInput::KeyDown(clone, VK_RIGHT);
        pager_->changeByKeyPress = false;
        UiInput::KeyDown(buttons[u"X"_s], key);
        EXPECT_EQ(FormFocus(), pager_) << key;
        EXPECT_TRUE(pager_->changeByKeyPress) << key;
        clock.Advance(20);
        EXPECT_FALSE(window->Visible()) << key;
    }
}

// Tab goes round the popup's tab stops, which keeps its own tab order; Space and Return press
// the focused button.
TEST_F(CompactPopupKeys, TabGoesRoundThePopupAndSpaceOrReturnPresses) {
    for (const auto& [tip, tipped] : buttons) {
        tipped->SetTabStop(true);
    }
    UiInput::KeyDown(clone, VK_RIGHT);
    for (const char16_t* next : {u"C1", u"C2", u"X"}) {
        UiInput::PressKey(PopupFocus(), VK_TAB);
        EXPECT_EQ(PopupFocus(), buttons[String::fromUtf16(next)])
            << String::fromUtf16(next).toStdString();
    }
    UiInput::PressKey(PopupFocus(), VK_TAB);
    UiInput::PressKey(PopupFocus(), VK_SPACE, 0, u" "_s);
    UiInput::PressKey(PopupFocus(), VK_RETURN, 0, u"\r"_s);
    EXPECT_EQ(clicks, (std::vector<String>{u"C1"_s, u"C1"_s}));
}

// The clone answers for the pager of its toolbar's page.
TEST_F(CompactPopupKeys, TheCloneAsksThePagerOfItsToolBarsPage) {
    clone->RestorePagerFocus();
    EXPECT_EQ(pager_->focusRestores, 1);
    EXPECT_FALSE(clone->ShowsDisabledControlHints());
    pager_->showDisabledControlsHint = true;
    EXPECT_TRUE(clone->ShowsDisabledControlHints());
}

}  // namespace
