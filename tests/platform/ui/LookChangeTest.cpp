/*
 * Checks that a theme change, announced by NotifyThemeChanged or caused by a new Qt palette,
 * reaches a form and the controls nested on it. ThemeCounting sits in front of a window class's
 * own WndProc and counts WM_THEMECHANGED, and ThemeForm builds a shown form with one such control
 * inside another. The last test asks a form for its keyboard cue state with and without the hiding
 * scope.
 */
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LookChange.h"
#include "tests/kit/UiInput.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Counts the theme changes a window hears of.
template <typename Base>
class ThemeCounting : public Base {
public:
    using Base::Base;
    int themeChanges = 0;

    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_THEMECHANGED) {
            ++themeChanges;
        }
        Base::WndProc(Message);
    }
};

struct ThemeForm {
    ThemeForm() {
        form = std::make_unique<ThemeCounting<TForm>>(nullptr);
        outer = new ThemeCounting<TCustomControl>(form.get());
        outer->SetParent(form.get());
        inner = new ThemeCounting<TCustomControl>(form.get());
        inner->SetParent(outer);
        UiInput::ShowForm(form.get());
    }
    std::unique_ptr<ThemeCounting<TForm>> form;
    ThemeCounting<TCustomControl>* outer = nullptr;
    ThemeCounting<TCustomControl>* inner = nullptr;
};

TEST(LookChangeTest, ThemeChangeReachesTheFormAndEveryWindowOnIt) {
    ThemeForm f;
    NotifyThemeChanged();
    EXPECT_EQ(f.form->themeChanges, 1);
    EXPECT_EQ(f.outer->themeChanges, 1);
    EXPECT_EQ(f.inner->themeChanges, 1);
}

TEST(LookChangeTest, AControlFreedByAnEarlierWindowIsSkipped) {
    ThemeForm f;
    auto* const doomed = f.inner;
    struct Freeing : ThemeCounting<TCustomControl> {
        using ThemeCounting::ThemeCounting;
        TControl* victim = nullptr;
        void WndProc(TMessage& Message) override {
            if (Message.Msg == WM_THEMECHANGED && victim != nullptr) {
                // The pointer is cleared as the control is deleted, so a second theme change would
                // not delete it again.
                delete std::exchange(victim, nullptr);
            }
            ThemeCounting::WndProc(Message);
        }
    };
    // Told before the inner control: it comes first among the outer control's children.
    auto* const freeing = new Freeing(f.form.get());
    freeing->SetParent(f.form.get());
    freeing->victim = doomed;
    // Taking the outer control off the form and putting it back moves it behind the freeing
    // control, so the inner one is gone before its turn comes.
    f.outer->SetParent(nullptr);
    f.outer->SetParent(f.form.get());
    NotifyThemeChanged();
    EXPECT_EQ(freeing->themeChanges, 1);
    EXPECT_EQ(f.outer->themeChanges, 1);
}

TEST(LookChangeTest, QtPaletteChangeSendsOneThemeChange) {
    ThemeForm f;
    const QPalette original = QGuiApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Window, Qt::darkGray);
    QGuiApplication::setPalette(changed);
    UiInput::ProcessEvents();
    // The palette belongs to the whole application, so it is put back for later tests. That is a
    // change too, which makes the count 2.
    QGuiApplication::setPalette(original);
    UiInput::ProcessEvents();
    EXPECT_EQ(f.form->themeChanges, 2);
    EXPECT_EQ(f.inner->themeChanges, 2);
}

TEST(LookChangeTest, FormsShowKeyboardCuesUnlessTheHookHidesThem) {
    ThemeForm f;
    EXPECT_EQ(f.form->Perform(WM_QUERYUISTATE) & UISF_HIDEACCEL, 0);
    {
        const TKeyboardCuesHiddenScope hidden;
        EXPECT_NE(f.form->Perform(WM_QUERYUISTATE) & UISF_HIDEACCEL, 0);
    }
    // The scope has ended, and the whole answer is zero again, not just the one flag.
    EXPECT_EQ(f.form->Perform(WM_QUERYUISTATE), 0);
}

}  // namespace
