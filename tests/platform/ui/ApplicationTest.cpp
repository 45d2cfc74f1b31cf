/*
 * Checks the application object: its event loop, its handling of exceptions, its timers and its
 * service to worker threads. Events are queued before Run or ProcessMessages, which then handles
 * them; a test that calls Run has to arrange for Terminate, or the loop would not end. Messages
 * meant for the user are collected in shown_ and captions_, where the tests compare them.
 */
#include "platform/ui/Application.h"

#include "platform/core/Exception.h"
#include "platform/ui/Timer.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/platform/ui/ThreadTestWorker.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Hands a call to the event loop the way a Qt event (a click) arrives.
void PostEvent(std::function<void()> call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

class ApplicationTest : public ApplicationFixture {};

TEST_F(ApplicationTest, CreatedInstanceIsTheGlobalApplication) {
    EXPECT_EQ(Application, app_.get());
    // The destructor must clear the global pointer, or it would dangle.
    app_.reset();
    EXPECT_EQ(Application, nullptr);
}

TEST_F(ApplicationTest, ExceptionInClickHandlerIsShownAndTheLoopGoesOn) {
    bool laterEventHandled = false;
    app_->Title = "QV61 tool";
    // Guard stands inside the posted call, so the exception is handled there and does not pass
    // through Qt's event loop.
    PostEvent([this] { app_->Guard([] { throw EConvertError("'12a' is not a valid integer"); }); });
    PostEvent([&] {
        laterEventHandled = true;
        app_->Terminate();
    });
    app_->Run();
    EXPECT_EQ(shown_, QStringList{"'12a' is not a valid integer"});
    EXPECT_EQ(captions_, QStringList{"QV61 tool"});
    EXPECT_TRUE(laterEventHandled);
}

TEST_F(ApplicationTest, HandleExceptionShowsTheMessageOfEveryKind) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        QStringList expected;
    };
    // EAbort ends an operation without a message, and an int, which carries no text, gets a fixed
    // one.
    const Case cases[] = {
        {"platform exception", [] { throw EInOutError("File not found", 2); }, {"File not found"}},
        {"standard exception", [] { throw std::runtime_error("bad state"); }, {"bad state"}},
        {"abort is silent", [] { throw EAbort("Operation aborted"); }, {}},
        {"anything else", [] { throw 7; }, {"Unknown exception"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by the cases, so what an earlier one showed has to go.
        shown_.clear();
        EXPECT_NO_THROW(app_->Guard(c.raise));
        EXPECT_EQ(shown_, c.expected);
    }
}

TEST_F(ApplicationTest, OnExceptionReplacesTheMessageBox) {
    TObject sender;
    TObject* seenSender = nullptr;
    QString seenText;
    app_->OnException = [&](TObject* s, const std::exception& e) {
        seenSender = s;
        seenText = QString::fromUtf8(e.what());
    };
    app_->Guard([] { throw Exception("port closed"); }, &sender);
    EXPECT_EQ(seenSender, &sender);
    EXPECT_EQ(seenText, "port closed");
    EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(ApplicationTest, FailingExceptionHandlerDoesNotEscape) {
    app_->OnException = [](TObject*, const std::exception&) { throw Exception("second"); };
    // The handler's own exception, thrown while the first is being handled, must stop inside
    // GuardedCall as well.
    EXPECT_NO_THROW(GuardedCall([] { throw Exception("first"); }));
}

TEST(ApplicationlessTest, GuardedCallWithoutApplicationSwallowsTheException) {
    // The test runs without the fixture; an application left over would make its result
    // meaningless.
    ASSERT_EQ(Application, nullptr);
    EXPECT_NO_THROW(GuardedCall([] { throw Exception("nobody to show it"); }));
}

TEST_F(ApplicationTest, TerminateBeforeRunEndsItAtOnce) {
    app_->Terminate();
    app_->Run();
    EXPECT_TRUE(app_->Terminated());
}

TEST_F(ApplicationTest, RunServesSynchronizeOfWorkers) {
    const std::thread::id gui = std::this_thread::get_id();
    std::thread::id ranOn;
    LambdaThread worker([&](LambdaThread& self) {
        self.Synchronize([&] {
            ranOn = std::this_thread::get_id();
            app_->Terminate();
        });
    });
    worker.Start();
    app_->Run();
    // Waiting before Run would block the GUI thread that the worker's Synchronize depends on.
    worker.WaitFor();
    EXPECT_EQ(ranOn, gui);
}

TEST_F(ApplicationTest, RunFiresSystemTimersAndAHandlerMayFreeItsTimer) {
    auto* timer = new TTimer(app_.get());
    timer->SetInterval(1);
    int fired = 0;
    timer->OnTimer = [&](TObject* sender) {
        ++fired;
        delete sender;
        app_->Terminate();
    };
    app_->Run();
    // Carries out deletions that were deferred during the run, before the count is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fired, 1);
}

TEST_F(ApplicationTest, ProcessMessagesHandlesPendingEvents) {
    int handled = 0;
    PostEvent([&] { ++handled; });
    PostEvent([&] { ++handled; });
    app_->ProcessMessages();
    EXPECT_EQ(handled, 2);
}

TEST_F(ApplicationTest, TitleDefaultsToTheProgramName) {
    EXPECT_TRUE(QFileInfo(app_->ExeName()).isAbsolute());
    // completeBaseName drops only the last suffix, so a program named a.b.exe would have the title
    // a.b.
    EXPECT_EQ(app_->Title, QFileInfo(app_->ExeName()).completeBaseName());
}

}  // namespace
