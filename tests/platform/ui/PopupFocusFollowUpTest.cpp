// A hidden popup's form takes the focus back when the server's focus did not follow the program's
// request (awesome applies its own pending focus change for the popup after the program's, and
// then takes the form for focused): unless the window manager names another program's window
// active, the form is active again a short while later. Headless there is no server to set the
// focus on, and the form asks again. The server's answers and the window manager's active window
// are given by the test, the time by the fake clock.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ServerFocus.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/FocusOnNoWindow.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

class TFollowUpPopup : public TCustomForm {
public:
    explicit TFollowUpPopup(TComponent* AOwner) : TCustomForm(AOwner, 0) { SetBorderStyle(bsNone); }
    bool HidesWithOpener() const override { return true; }
};

using TServerAnswersScope = TDialogHookScope<TServerWindowAnswers, SetServerWindowAnswers>;

TEST(PopupFocusFollowUpTest, TheFormAsksAgainWhenTheFocusDidNotComeBack) {
    enum class Named { TheForm, None, AnotherProgram };
    struct Case {
        const char* name;
        Named activeWindow;
        bool asksAgain;
    };
    const Case cases[] = {
        {"the window manager takes the form for active", Named::TheForm, true},
        {"the window manager names no window active", Named::None, true},
        {"the user went on to another program", Named::AnotherProgram, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        const auto form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 320, 200);
        auto* const popup = new TFollowUpPopup(form.get());
        popup->SetBounds(150, 150, 100, 60);
        UiInput::ShowForm(form.get());
        UiInput::ShowForm(popup);
        ASSERT_TRUE(popup->Active());
        // Where the window manager's own focus change put the focus: a window not the form's.
        QWidget elsewhere;
        elsewhere.setGeometry(600, 100, 50, 50);
        elsewhere.show();
        const auto formWindow = std::uint32_t(form->Widget()->winId());
        const auto elsewhereWindow = std::uint32_t(elsewhere.winId());
        const std::uint32_t named = c.activeWindow == Named::TheForm ? formWindow
                                    : c.activeWindow == Named::None
                                        ? 0
                                        : FocusOnNoWindow::kAnotherProgramsWindow;
        const TServerAnswersScope server(TServerWindowAnswers{
            [&]() -> std::optional<std::uint32_t> {
                return QApplication::activeWindow() == form->Widget() ? formWindow
                                                                      : elsewhereWindow;
            },
            {},
            [&]() -> std::optional<std::uint32_t> { return named; },
            {},
            {}});

        popup->Hide();
        UiInput::ProcessEvents();
        elsewhere.activateWindow();
        UiInput::ProcessEvents();
        ASSERT_EQ(QApplication::activeWindow(), &elsewhere);

        clock.Advance(1000);
        UiInput::ProcessEvents();
        EXPECT_EQ(QApplication::activeWindow() == form->Widget(), c.asksAgain);
    }
}

}  // namespace
