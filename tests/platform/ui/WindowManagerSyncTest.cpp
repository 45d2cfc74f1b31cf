// The kit's sync with the window manager, which every window manager test leans on: once it
// answers, the window manager has handled what the program asked before it, the requests still
// in the program's buffer too, whichever window manager runs.
#include "platform/ui/Forms.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

class WindowManagerSync : public WindowManagerFixture {};

TEST_F(WindowManagerSync, AFormShownHasItsFrameOnceTheSyncAnswers) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    constexpr int kForms = 10;
    for (int shown = 1; shown <= kForms; ++shown) {
        TForm form(nullptr);
        form.SetBounds(100 + 10 * shown, 100, 300, 200);
        // No round of the event loop between the show and the sync: the map request may still
        // be in the program's buffer.
        form.Show();
        ASSERT_TRUE(view.SyncWithWindowManager(server)) << "form " << shown;
        // A window manager frames a window it manages as it reads the map request.
        EXPECT_TRUE(view.Read(form.Widget()).framed) << "form " << shown;
    }
}

}  // namespace
