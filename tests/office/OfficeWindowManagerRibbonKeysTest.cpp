// The window manager's keys on the ribbon forms, beside another program: Alt+Tab from the form
// reaches the other program, and none of the windows that serve the ribbon (hints, key tips, the
// floating page) takes the activation or stays on the screen; Alt+F4 closes the form and leaves
// no window of the program on the screen. Runs under openbox and under icewm.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtCore/QPoint>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

class OfficeWindowManagerRibbonKeys : public OfficeWindowManagerFixture {
protected:
    // The program's windows on the screen other than Except, by title.
    std::string OthersOnScreen(const QWidget* Except) const {
        std::string shown;
        for (QWidget* const window : QApplication::topLevelWidgets()) {
            if (window != Except && window->testAttribute(Qt::WA_WState_Created) &&
                view.Read(window).viewable) {
                shown += "'" + window->windowTitle().toStdString() + "' ";
            }
        }
        return shown;
    }

    struct RibbonForm {
        const char* name;
        TForm* (*make)(TComponent*);
    };
    static constexpr QPoint kOtherPlace{700, 500};
    static constexpr RibbonForm kForms[] = {{"Ribbon", CreateRibbonDemo},
                                            {"Ribbon MDI", CreateRibbonMdiDemo}};
};

TEST_F(OfficeWindowManagerRibbonKeys, AltTabReachesTheOtherProgramAndAltF4ClosesTheForm) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    for (const RibbonForm& c : kForms) {
        SCOPED_TRACE(c.name);
        const std::optional<std::uint32_t> other = view.AnotherProgramActive(kOtherPlace, server);
        ASSERT_TRUE(other);
        const std::unique_ptr<TForm> form(c.make(nullptr));
        ASSERT_TRUE(ShownWithTheFocus(*form));
        const auto formWindow = std::uint32_t(form->Widget()->winId());
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return view.ActiveWindow() == formWindow; }));
        // The pointer rests on the ribbon, where its hints show.
        const TPoint onRibbon = form->ClientToScreen(TPoint(120, 60));
        server.MovePointer(QPoint(onRibbon.X, onRibbon.Y), [] { return true; });

        // Alt is held until the window manager has handled the chord (it took the keyboard
        // for its switch, which icewm ends on Alt's release).
        ASSERT_TRUE(
            server.PressWith(XK_Alt_L, XK_Tab, [&] { return view.SyncWithWindowManager(server); }));
        EXPECT_TRUE(server.ProcessEventsUntil([&] {
            return view.ActiveWindow() == *other && !form->Active();
        })) << "Alt+Tab did not reach the other program";
        ASSERT_TRUE(view.Settled(server));
        EXPECT_EQ(view.ActiveWindow(), *other) << "the activation came back to the program";
        EXPECT_COMES_TO(server, OthersOnScreen(form->Widget()), "")
            << "on the screen beside the form";

        view.RequestActivation(formWindow);
        ASSERT_TRUE(
            server.ProcessEventsUntil([&] { return XServerInput::HasFocus(form->Widget()); }));
        EXPECT_TRUE(server.PressWith(XK_Alt_L, XK_F4, [&] { return !form->Visible(); }))
            << "Alt+F4 left the form open";
        EXPECT_COMES_TO(server, OthersOnScreen(nullptr), "") << "on the screen after Alt+F4";
    }
}

// A user who holds Alt a while before F4 or Tab sees the key tips come up first: they take
// nothing from the form, the window manager still gets the chord, and they go with the form.
TEST_F(OfficeWindowManagerRibbonKeys, KeyTipsShownWhileAltIsHeldLeaveTheChordToTheWindowManager) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    struct Chord {
        const char* name;
        unsigned long key;
    };
    const Chord chords[] = {{"Alt+F4", XK_F4}, {"Alt+Tab", XK_Tab}};
    for (const RibbonForm& c : kForms) {
        for (const Chord& chord : chords) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << chord.name);
            const std::optional<std::uint32_t> other =
                view.AnotherProgramActive(kOtherPlace, server);
            ASSERT_TRUE(other);
            FakeClock clock;
            const std::unique_ptr<TForm> form(c.make(nullptr));
            ASSERT_TRUE(ShownWithTheFocus(*form));
            const AdvToolBar::TAdvToolBarPager* const pager = RibbonDemoPager(form.get());
            const AdvToolBar::TAdvPage* const page = pager->ActivePage();
            // What the window manager does with the chord: closes the form, or goes to the
            // other program.
            const auto done = [&] {
                return chord.key == XK_F4 ? !form->Visible()
                                          : view.ActiveWindow() == *other && !form->Active();
            };
            bool tipsShown = false;
            int desktopChanges = -1;
            server.Hold(XK_Alt_L, [&] {
                desktopChanges = view.DesktopWordChanges(
                    [&] {
                        // The ribbon counts how long Alt is held from its press.
                        server.ProcessEventsUntil(
                            [&] { return pager->ShortCutTimer()->Enabled(); });
                        clock.Advance(AdvToolBar::TAdvToolBarPager::AltHoldDelay + 100);
                        tipsShown = server.ProcessEventsUntil([&] {
                            return page->ShowsTabShortCutHint();
                        }) && view.SyncWithWindowManager(server);
                    },
                    server);
                // Alt is let go once the window manager has handled the key.
                return server.Press(chord.key, [&] {
                    return chord.key == XK_F4 ? done() : view.SyncWithWindowManager(server);
                });
            });
            EXPECT_TRUE(tipsShown) << "no key tips while Alt was held";
            EXPECT_EQ(desktopChanges, 0) << "the key tips changed the window manager's desktop";
            EXPECT_TRUE(server.ProcessEventsUntil(done))
                << chord.name << " did not reach the window manager";
            EXPECT_COMES_TO(server, OthersOnScreen(form->Widget()), "")
                << "on the screen beside the form";
        }
    }
}

}  // namespace
