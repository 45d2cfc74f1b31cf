/*
 * Checks that the first start of a program is admitted, and that a refused later start restores
 * the first one's minimised window. The fixture tests play both starts inside one process:
 * ActivatePreviousInstance takes the claim, a separate guard on the same folder and name asks for
 * it again, and ReleasePreviousInstance has to run before a start can be first again. The last
 * test repeats this with two child processes that share one environment.
 */
#include "app/CheckPrevious.h"
#include "platform/system/InstanceFolder.h"
#include "platform/system/InstanceName.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ChildProcess.h"
#include "tests/kit/InstanceEnvironment.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace {

const QString kProgram = QStringLiteral("/opt/qv61/bin/qv61m");

class CheckPreviousTest : public MainFormFixture {
protected:
    void TearDown() override {
        // The claim outlives the call that made it, so it is dropped here, while environment_ and
        // the base fixture still exist.
        ReleasePreviousInstance();
        MainFormFixture::TearDown();
    }
    // Another start of the same program: refused, and whether its raise request arrived.
    bool SecondStartRaises() {
        SingleInstanceGuard second(InstancePaths(InstanceFolder(), InstanceName(kProgram)));
        EXPECT_FALSE(second.Admit(1, [] {}));
        return second.RaiseDelivered();
    }

    const InstanceEnvironment environment_;
};

TEST_F(CheckPreviousTest, FirstStartIsAdmittedAndASecondRestoresAndRaisesItsWindow) {
    TQV61umM* form = nullptr;
    app_->CreateForm(form);
    UiInput::ShowForm(form);
    form->SetWindowState(wsMinimized);
    ASSERT_TRUE(form->Widget()->isMinimized());

    EXPECT_FALSE(ActivatePreviousInstance(kProgram, 1));
    SingleInstanceGuard beside(
        InstancePaths(InstanceFolder(), InstanceName(QStringLiteral("/other/qv61m"))));
    EXPECT_TRUE(beside.Admit(1, [] {})) << "a copy elsewhere runs beside";
    EXPECT_TRUE(SecondStartRaises());
    // The raise takes effect through the event loop, so events are pumped until the window is
    // restored; 500 turns of up to 10 ms bound the wait to about 5 seconds.
    for (int turn = 0; turn < 500 && form->Widget()->isMinimized(); ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_FALSE(form->Widget()->isMinimized());
    EXPECT_EQ(form->WindowState(), wsNormal);
}

TEST_F(CheckPreviousTest, AfterReleaseTheNextStartIsFirst) {
    EXPECT_FALSE(ActivatePreviousInstance(kProgram, 1));
    ReleasePreviousInstance();
    EXPECT_FALSE(ActivatePreviousInstance(kProgram, 1));
}

TEST(CheckPreviousProcessTest, SecondProgramExitsWithoutAFormAndTheFirstIsRaised) {
    const InstanceEnvironment environment;
    ChildProcess::Options options;
    options.environment = environment.ForChild();
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    ChildProcess first(QV_RAISE_PROBE, options);
    ASSERT_EQ(first.ReadLine(), "form");
    // Reading this line holds back the second process until the first window is minimised, so
    // there is something to restore.
    ASSERT_EQ(first.ReadLine(), "minimised");

    ChildProcess second(QV_RAISE_PROBE, options);
    EXPECT_EQ(second.ReadAllLines(), std::vector<std::string>{});
    EXPECT_TRUE(second.Wait().Exited(0));
    EXPECT_EQ(first.ReadLine(), "raised");
    EXPECT_TRUE(first.Wait().Exited(0));
}

}  // namespace
