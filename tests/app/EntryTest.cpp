/*
 * Runs the whole program entry in-process and checks the order of its steps, its exit code and the
 * errors it reports. Fake modules, recording form handlers and the entry's trace all append to one
 * journal, so a test can compare the complete sequence of start, guard, form, loop and shut-down.
 * Message boxes are caught by a hook and collected instead of being shown. The last test takes two
 * real toolbar modules from the program's list and runs them against fake system libraries.
 */
#include "app/CheckPrevious.h"
#include "app/ProgramEntry.h"
#include "app/ProgramModules.h"
#include "app/QV61umM.h"
#include "office/toolbar/AdvDWM.h"
#include "office/toolbar/DuzUZUDIV.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/core/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "tests/kit/InstanceEnvironment.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <algorithm>
#include <iterator>

namespace {

// Shared by the handlers, the trace and the tests, and therefore emptied in SetUp before each
// test.
QStringList journal;

void RecordingHandlers(HandlerTable& table) {
    table.Add<TNotifyEvent>(QStringLiteral("FormCreate"),
                            [](TObject*) { journal << QStringLiteral("FormCreate"); });
    table.Add<TNotifyEvent>(QStringLiteral("FormDestroy"),
                            [](TObject*) { journal << QStringLiteral("FormDestroy"); });
}

// Builds a module whose start or end step throws on request. The lambdas capture by copy, because
// they run long after this function's arguments are gone.
ProgramModule Module(const char* name, bool failStart = false, bool failEnd = false) {
    const String text = QLatin1String(name);
    return {text,
            [=] {
                if (failStart) {
                    throw Exception(text + QStringLiteral(" cannot start"));
                }
            },
            [=] {
                if (failEnd) {
                    throw Exception(text + QStringLiteral(" cannot end"));
                }
            }};
}

void AnyThemeFunction() {}

// A theme library with every function the toolbars' loader resolves.
winapi::ModuleImage FakeUxTheme() {
    // Every name maps to the same function: the loader has to find an address for each entry
    // point, and the test does not depend on what the functions do.
    winapi::ModuleImage image;
    for (const char* name : AdvSmoothXPVS::kThemeEntryPointNames) {
        image.Exports[name] = &AnyThemeFunction;
    }
    return image;
}

// Reports composition as switched on. The cast to FARPROC below drops the signature, so this one
// has to match what the caller of DwmIsCompositionEnabled expects.
HRESULT CompositionOn(AdvDWM::BOOL* Enabled) {
    *Enabled = 1;
    return S_OK;
}

winapi::ModuleImage FakeDwmApi() {
    winapi::ModuleImage image;
    image.Exports["DwmIsCompositionEnabled"] = reinterpret_cast<winapi::FARPROC>(&CompositionOn);
    return image;
}

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // Runs the entry with recording hooks and returns its exit code. The setup keeps only a
    // pointer to the module list, so the caller's list has to live until this returns.
    int Run(const ProgramModuleList& modules, bool closeAtOnce = true) {
        ProgramSetup setup;
        setup.registrations = {RecordingHandlers};
        setup.modules = &modules;
        setup.trace = [](const String& step) { journal << step; };
        // Only the entry's own reports go to standard error here.
        setup.missingHandler = [](const EventBinding&) {};
        setup.formReady = [closeAtOnce](TQV61umM& form) {
            journal << QStringLiteral("form ready");
            if (closeAtOnce) {
                // A zero timer fires only once the event loop runs, so the form closes from inside
                // the loop and the journal still gets its "loop" step.
                QTimer::singleShot(0, [&form] { form.Close(); });
            }
        };
        int argc = 1;
        char name[] = "qv61m";
        char* argv[] = {name, nullptr};
        return RunProgram(argc, argv, setup);
    }

    const InstanceEnvironment environment_;
    QStringList boxes_;
    // The hook writes to boxes_ through this, so it is declared after it: members are destroyed in
    // reverse order, and the hook goes first. Returning IDOK answers each box at once.
    const TMessageBoxHookScope boxHook_{[this](const String& text, const String&, std::uint32_t) {
        boxes_ << text;
        return IDOK;
    }};
};

TEST_F(EntryTest, ModulesGuardFormLoopThenAllOfItUndoneInReverse) {
    const ProgramModuleList modules{Module("core"), Module("graphics")};
    EXPECT_EQ(Run(modules), 0);
    // The guard is released before the form is destroyed, and the modules end last, in the reverse
    // of their start order.
    EXPECT_EQ(journal, (QStringList{"start core", "start graphics", "guard", "application", "form",
                                    "FormCreate", "form ready", "loop", "guard released",
                                    "FormDestroy", "form destroyed", "end graphics", "end core"}));
    EXPECT_TRUE(boxes_.isEmpty());
}

TEST_F(EntryTest, RefusedStartEndsWithoutAFormAndExitCodeZero) {
    // This call takes the only place in the test's own process, so the entry below finds itself
    // refused. It then stops after "guard", without an application or a form, but still ends the
    // module it had started.
    ASSERT_FALSE(ActivatePreviousInstance(kInstanceLimit));  // this test program runs already
    const ProgramModuleList modules{Module("core")};
    EXPECT_EQ(Run(modules), 0);
    ReleasePreviousInstance();
    EXPECT_EQ(journal, (QStringList{"start core", "guard", "end core"}));
}

TEST_F(EntryTest, ErrorBeforeTheLoopIsShownAndEndsWithExitCodeOne) {
    // The trace notes a step before running it, so "start gdiplus" appears although that start
    // throws. Its end step is not run, since it never finished starting; "core" is ended, and the
    // module after the failure is not reached.
    const ProgramModuleList modules{Module("core"), Module("gdiplus", true), Module("never")};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(modules), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "gdiplus cannot start\n");
    EXPECT_EQ(boxes_, QStringList{"gdiplus cannot start"});
    EXPECT_EQ(journal, (QStringList{"start core", "start gdiplus", "end core"}));
}

TEST_F(EntryTest, StartThatCannotCheckEndsWithAMessage) {
    // Neither of the two last folders of this path exists, so the instance folder cannot be
    // created below it.
    const QByteArray runtime = environment_.Root().toLocal8Bit() + "/missing/deeper";
    ::setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    const ProgramModuleList modules{Module("core")};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(modules), 1);
    // The text is dropped here, but the call is still needed to end the capture.
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes_.size(), 1);
    EXPECT_TRUE(boxes_[0].startsWith("Cannot create the instance folder"))
        << boxes_[0].toStdString();
    EXPECT_FALSE(journal.contains("form"));
}

TEST_F(EntryTest, FailedShutDownStepIsReportedAndTheRestStillEnds) {
    // "menus" fails in its end step, between "last" and "core". Both of those must still end, and
    // the exit code becomes 1 although the loop finished normally.
    const ProgramModuleList modules{Module("core"), Module("menus", false, true), Module("last")};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(modules), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "menus cannot end\n");
    EXPECT_EQ(boxes_, QStringList{"menus cannot end"});
    EXPECT_EQ(journal.mid(journal.indexOf("form destroyed")),
              (QStringList{"form destroyed", "end last", "end menus", "end core"}));
}

TEST_F(EntryTest, FormDestroyThatRaisesIsShownAndTheShutDownFinishes) {
    QStringList shown;
    // An exception from a form handler goes to the application's own message procedure, so that
    // one is replaced here. The replacement refers to the local list, so the previous procedure
    // has to be put back before the test returns.
    const TMessageBoxProc previous = TApplication::SetMessageBoxProc(
        [&shown](const String& text, const String&) { shown << text; });
    const auto failingDestroy = [](HandlerTable& table) {
        table.Add<TNotifyEvent>(QStringLiteral("FormDestroy"), [](TObject*) {
            journal << QStringLiteral("FormDestroy");
            throw Exception(QStringLiteral("port will not close"));
        });
    };
    ProgramSetup setup;
    const ProgramModuleList modules{Module("core")};
    setup.registrations = {failingDestroy};
    setup.modules = &modules;
    setup.trace = [](const String& step) { journal << step; };
    setup.missingHandler = [](const EventBinding&) {};
    setup.formReady = [](TQV61umM& form) { QTimer::singleShot(0, [&form] { form.Close(); }); };
    int argc = 1;
    char name[] = "qv61m";
    char* argv[] = {name, nullptr};
    RunProgram(argc, argv, setup);
    TApplication::SetMessageBoxProc(previous);
    EXPECT_EQ(shown, QStringList{"port will not close"});
    EXPECT_EQ(journal.mid(journal.indexOf("FormDestroy")),
              (QStringList{"FormDestroy", "form destroyed", "end core"}));
}

TEST_F(EntryTest, ToolBarLoadersStartAfterTheSpinButtonsAndEndBeforeThem) {
    const ProgramModuleList& program = ProgramModules();
    const auto spin = std::find_if(program.begin(), program.end(), [](const ProgramModule& m) {
        return m.name == QStringLiteral("spin buttons' theme loader");
    });
    // Covers two cases: a name that was not found gives a distance of 0, and a smaller list would
    // lack the two entries needed after the spin buttons' loader.
    ASSERT_GE(std::distance(spin, program.end()), 3);
    // The two toolbar lines as the program has them, with a probe of what they leave running.
    winapi::ScopedVersionProfile profile;
    profile.SetModule("uxtheme.dll", FakeUxTheme());
    profile.SetModule("dwmapi.dll", FakeDwmApi());
    bool themed = false;
    bool composed = false;
    // The end of the range is exclusive, so this copies exactly the two modules that follow the
    // spin buttons' loader.
    ProgramModuleList modules(spin + 1, spin + 3);
    // The probe is last in the list, so it starts when both loaders have run and ends before
    // either is undone. It stores what it sees in locals, because that state is gone again by the
    // time Run returns.
    modules.push_back({QStringLiteral("probe"), [&] {
                           themed = DuzUZUDIV::UxThemeLoaded.load();
                           composed = AdvDWM::IsDwmCompositionActive();
                       }});
    EXPECT_EQ(Run(modules), 0);
    EXPECT_EQ(journal.mid(0, 3),
              (QStringList{"start toolbars' theme loader",
                           "start toolbar unit and composition loader", "start probe"}));
    EXPECT_EQ(journal.mid(journal.size() - 3),
              (QStringList{"end probe", "end toolbar unit and composition loader",
                           "end toolbars' theme loader"}));
    EXPECT_TRUE(themed);
    EXPECT_TRUE(composed);
    // Registering the same message name again yields the same number, so equality shows that the
    // toolbar unit registered this name.
    EXPECT_EQ(AdvToolBar::WM_TBSETMETRO, RegisterWindowMessage(QStringLiteral("TBSetMetro")));
    // The fake libraries remain available through profile until the test ends, so a zero handle
    // here means that the loaders released what they had loaded.
    EXPECT_EQ(winapi::GetModuleHandle("uxtheme.dll"), 0u) << "freed at the end";
    EXPECT_EQ(winapi::GetModuleHandle("dwmapi.dll"), 0u) << "freed at the end";
    EXPECT_EQ(DuzUZUDIV::UxThemeLock, nullptr);
}

}  // namespace
