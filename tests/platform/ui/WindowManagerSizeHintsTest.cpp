// The size limits a form gives the window manager while it is moved: a fixed-size form keeps
// them as they are (each write is a moment the window manager sees a window it may resize).
#include "platform/ui/Forms.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

class WindowManagerSizeHints : public WindowManagerFixture {};

TEST_F(WindowManagerSizeHints, MovingAFormLeavesItsSizeLimitsAlone) {
    QV_REQUIRE_X_SERVER(server);
    constexpr int kSteps = 20;
    for (const TFormBorderStyle style : {bsSingle, bsSizeable}) {
        TForm form(nullptr);
        form.SetBorderStyle(style);
        ASSERT_TRUE(Shown(form, 100, 100, 320, 240)) << style;
        const auto window = std::uint32_t(form.Widget()->winId());
        const int writes = view.PropertyChanges(
            window, "WM_NORMAL_HINTS",
            [&] {
                for (int step = 1; step <= kSteps; ++step) {
                    const QPoint before = view.Read(window).screenPosition;
                    view.RequestMove(window, QPoint(100 + 5 * step, 100 + 3 * step));
                    ASSERT_TRUE(server.ProcessEventsUntil([&] {
                        return view.Read(window).screenPosition != before;
                    })) << style
                        << " step " << step;
                    XServerInput::CatchUp();  // the program has heard of the move
                }
            },
            server);
        EXPECT_EQ(writes, 0) << style;
        EXPECT_EQ(TPoint(form.Width(), form.Height()), TPoint(320, 240)) << style;
    }
}

}  // namespace
