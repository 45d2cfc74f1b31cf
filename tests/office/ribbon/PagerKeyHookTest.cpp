// Ctrl+F1 toggles the ribbon that loaded first, whichever control has the keyboard; a held
// key toggles once.
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

class PagerKeyHook : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        // The hooked pager is static and outlives a single test. One left over from another test
        // would count as the first loaded and take the keys meant for this test's ribbon.
        ASSERT_EQ(AdvToolBar::TAdvToolBarPager::RibbonKeyHookPager(), nullptr);
        // The keys go to this edit, outside the ribbon, which shows that the pager need not have
        // the focus.
        edit = new TEdit(form_.get());
        edit->SetParent(form_.get());
        edit->SetBounds(10, 300, 100, 21);
    }
    // Counts the pager's collapses and expands.
    void Watch(AdvToolBar::TAdvToolBarPager* Pager, int& Toggles) {
        // Both handlers hold a reference to the caller's counter, so each case calls Watch again
        // with its own and replaces the earlier handlers.
        Pager->OnCollaps = [&Toggles](TObject*) { ++Toggles; };
        Pager->OnExpand = [&Toggles](TObject*) { ++Toggles; };
    }
    // A key press the way the keyboard sends a held key: repeats come as further presses.
    void KeyPress(std::uint16_t Key, TShiftState Shift, bool Repeat) const {
        // Only the first press goes through the kit. A repeat is built by hand below, because it
        // must carry Qt's auto-repeat mark.
        if (!Repeat) {
            UiInput::KeyDown(edit, Key, Shift);
            return;
        }
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ControlModifier, (Shift & ssCtrl) != 0);
        modifiers.setFlag(Qt::ShiftModifier, (Shift & ssShift) != 0);
        modifiers.setFlag(Qt::AltModifier, (Shift & ssAlt) != 0);
        // The last argument marks the event as an auto-repeat. The key is fixed to F1 whatever Key
        // holds, so the helper suits only tests of that key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, modifiers, QString(), true);
        QCoreApplication::sendEvent(edit->Widget(), &press);
    }

    TEdit* edit = nullptr;
};

TEST_F(PagerKeyHook, CtrlF1TogglesOncePerPress) {
    enum Step { Down, Repeat, Up };
    const struct {
        const char* keys;
        TShiftState shift;
        std::vector<Step> steps;
        int toggles;
    } cases[] = {
        {"Ctrl+F1", ssCtrl, {Down, Up}, 1},
        {"Ctrl+F1 held", ssCtrl, {Down, Repeat, Repeat, Repeat, Up}, 1},
        {"Ctrl+F1 twice", ssCtrl, {Down, Up, Down, Up}, 2},
        {"F1", 0, {Down, Up}, 0},
        {"Ctrl+Shift+F1", ssCtrl | ssShift, {Down, Up}, 0},
        {"Ctrl+Alt+F1", ssCtrl | ssAlt, {Down, Up}, 0},
    };
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    UiInput::ShowForm(form_.get());
    edit->SetFocus();
    // All cases share one pager, and the toggles add up: 1 + 1 + 2 + 0 + 0 + 0 = 4, which leaves
    // it expanded at the end. Each case ends with Up, so none begins with the key still held.
    for (const auto& c : cases) {
        int toggles = 0;
        Watch(pager, toggles);
        for (const Step step : c.steps) {
            if (step == Up) {
                UiInput::KeyUp(edit, VK_F1, c.shift);
            } else {
                KeyPress(VK_F1, c.shift, step == Repeat);
            }
        }
        EXPECT_EQ(toggles, c.toggles) << c.keys;
    }
    EXPECT_TRUE(pager->Expanded()) << "Ctrl+F1 pressed an even number of times";
}

TEST_F(PagerKeyHook, OnlyTheFirstLoadedRibbonReactsUntilItIsFreed) {
    AdvToolBar::TAdvToolBarPager* const first = NewPager();
    // Creation order decides: the second pager finds the hook taken and stays without it.
    AdvToolBar::TAdvToolBarPager* const second = NewPager();
    EXPECT_EQ(AdvToolBar::TAdvToolBarPager::RibbonKeyHookPager(), first);
    UiInput::ShowForm(form_.get());
    edit->SetFocus();
    UiInput::PressKey(edit, VK_F1, ssCtrl);
    EXPECT_FALSE(first->Expanded());
    EXPECT_TRUE(second->Expanded());

    delete second;
    EXPECT_EQ(AdvToolBar::TAdvToolBarPager::RibbonKeyHookPager(), first) << "not the hooked one";
    // The third pager arrives while the first still holds the hook, so it is not hooked. Freeing
    // the first then leaves no hooked pager, and Ctrl+F1 changes nothing.
    auto* const third = NewPager();
    delete first;
    EXPECT_EQ(AdvToolBar::TAdvToolBarPager::RibbonKeyHookPager(), nullptr);
    UiInput::PressKey(edit, VK_F1, ssCtrl);
    EXPECT_TRUE(third->Expanded()) << "no other ribbon takes over";
}

}  // namespace
