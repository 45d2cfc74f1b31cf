// The Office family's dialogs keep the program's activation to themselves, but not the user:
// Alt+Tab from the customize dialog or a theme file's save dialog reaches another program and
// comes back, and the dialog closed gives the form the focus back.
#include "office/toolbar/Customizer.h"
#include "platform/ui/Button.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/CustomizerDemo.h"
#include "tools/office-demo/ThemeFilesDemo.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

class OfficeWindowManagerModal : public OfficeWindowManagerFixture {};

struct OfficeDialog {
    const char* name;
    std::function<TForm*()> create;
    // Opens the dialog from the form as the user does.
    std::function<void(TForm&)> open;
};

TEST_F(OfficeWindowManagerModal, AltTabFromADialogReachesAnotherProgramAndComesBack) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    const OfficeDialog dialogs[] = {
        {"customize dialog", [] { return CreateCustomizerDemo(nullptr); },
         [](TForm& Form) { CustomizerDemoCustomizer(&Form)->Show(); }},
        {"theme save dialog", [] { return CreateThemeFilesDemo(nullptr); },
         [](TForm& Form) {
             dynamic_cast<TButton*>(Form.FindComponent(QStringLiteral("SaveLeft")))->Click();
         }},
    };
    for (const OfficeDialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        const std::optional<std::uint32_t> other =
            view.AnotherProgramActive(QPoint(810, 570), server);
        ASSERT_TRUE(other);
        const std::unique_ptr<TForm> form(dialog.create());
        ASSERT_TRUE(ShownWithTheFocus(*form));
        ASSERT_TRUE(view.ActiveWithTheFocus(form->Widget(), server));
        // Qt knows it too, as when the user opens the dialog from the form.
        ASSERT_TRUE(server.ProcessEventsUntil(
            [&] { return QApplication::activeWindow() == form->Widget(); }));

        server.AnswerNextModalWindow([&](QWidget& modal) {
            ASSERT_TRUE(view.ShownToTheUser(&modal, server));
            ASSERT_TRUE(view.ActiveWithTheFocus(&modal, server));
            const std::optional<std::string> wrong = view.AltTabAwayAndBack(&modal, *other, server);
            EXPECT_FALSE(wrong.has_value()) << *wrong;
        });
        dialog.open(*form);
        EXPECT_TRUE(view.ActiveWithTheFocus(form->Widget(), server))
            << "the form did not get the focus back";
    }
}

}  // namespace
