/*
 * Checks how worker threads hand calls over to the GUI thread, which here is the thread running
 * the test body. Typically a test gives a LambdaThread a small body, starts it, and serves what it
 * hands over through WaitFor, MessageQueue::Serve or the application's ProcessMessages. A
 * synchronized call blocks the worker until the GUI thread has run or released it, so tests that
 * act on a blocked worker first wait until its call is in the queue. Plain variables shared by
 * both sides are read once the worker has ended; those read earlier are atomics.
 */
#include "platform/ui/Thread.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageQueue.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/platform/ui/ThreadTestWorker.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Blocks the GUI thread until a worker has queued a call for it (a condition wait, no sleep).
void WaitUntilCallQueued() {
    // WaitForWork may come back without a queued call, so the condition is tested again. The 10 s
    // bounds a single wait, not the loop.
    while (!MessageQueue::Pending()) {
        MessageQueue::WaitForWork(10s);
    }
}

class ThreadTest : public ApplicationFixture {};

TEST_F(ThreadTest, SynchronizeRunsOnGuiThreadWhileWaitForServesIt) {
    const std::thread::id gui = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::vector<int> seenByWorker;
    LambdaThread worker([&](LambdaThread& self) {
        for (int i = 0; i < 3; ++i) {
            int value = 0;
            // value lives on the worker's stack and is captured by reference, which works because
            // Synchronize does not return before the call has run.
            self.Synchronize([&] {
                ranOn.push_back(std::this_thread::get_id());
                value = i + 1;
            });
            seenByWorker.push_back(value);  // set before Synchronize returned
        }
        self.SetReturnValue(42);
    });
    worker.Start();
    // Nothing else serves the queue here, so WaitFor itself must run the three calls. If it only
    // blocked, worker and GUI thread would wait for each other.
    EXPECT_EQ(worker.WaitFor(), 42);
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, gui));
    EXPECT_EQ(seenByWorker, (std::vector<int>{1, 2, 3}));
}

TEST_F(ThreadTest, SynchronizeOnGuiThreadRunsAtOnce) {
    bool ran = false;
    // No worker and no serving of the queue: the call must have run by the time Synchronize
    // returns.
    TThread::Synchronize(nullptr, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(ThreadTest, SynchronizeRethrowsHandlerExceptionInWorker) {
    String caught;
    LambdaThread worker([&](LambdaThread& self) {
        try {
            // Thrown on the GUI thread but caught on the worker, so the exception has to cross
            // back through the blocked Synchronize.
            self.Synchronize([] { throw EConvertError("bad value"); });
        } catch (const EConvertError& e) {
            caught = e.Message();
        }
    });
    worker.Start();
    worker.WaitFor();
    EXPECT_EQ(caught, "bad value");
}

TEST_F(ThreadTest, TerminateWhileWorkerWaitsInSynchronizeReleasesItUnrun) {
    // The promise tells only that the worker is about to call Synchronize; WaitUntilCallQueued
    // then makes sure the call is really pending before shutdown begins.
    std::promise<void> aboutToSynchronize;
    std::atomic<bool> ran{false};
    std::atomic<bool> returned{false};
    LambdaThread worker([&](LambdaThread& self) {
        aboutToSynchronize.set_value();
        self.Synchronize([&] { ran = true; });
        returned = true;
        self.Synchronize([&] { ran = true; });  // arrives during shutdown
    });
    worker.Start();
    aboutToSynchronize.get_future().wait();
    WaitUntilCallQueued();

    // This ends the application, not the worker. It must come before WaitFor, which would
    // otherwise serve the pending call and set ran.
    app_->Terminate();
    worker.WaitFor();

    // Proves that the first Synchronize came back normally, without its call being run; ran covers
    // both calls.
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ran);
}

TEST_F(ThreadTest, DestroyingApplicationReleasesWaitingWorker) {
    std::promise<void> aboutToSynchronize;
    std::atomic<bool> ran{false};
    LambdaThread worker([&](LambdaThread& self) {
        aboutToSynchronize.set_value();
        self.Synchronize([&] { ran = true; });
    });
    worker.Start();
    aboutToSynchronize.get_future().wait();
    WaitUntilCallQueued();

    app_.reset();
    worker.WaitFor();
    EXPECT_FALSE(ran);

    // Once the application object is gone, shutdown is over for later workers.
    LambdaThread later([&](LambdaThread& self) { self.Synchronize([&] { ran = true; }); });
    // ran is still false at this point, so only the later worker's call can turn it true.
    later.Start();
    later.WaitFor();
    EXPECT_TRUE(ran);
}

// A port-like owner of an event thread whose handler closes the owner, as a serial port's
// error handler does: the close must wait until the handler has returned.
class EventSource {
public:
    explicit EventSource(std::vector<QString>& log) : log_(log) {
        // The worker is created suspended and started only after thread_ is assigned, because
        // Dispatch and Close, reached from its first event, read thread_.
        thread_ = std::make_unique<LambdaThread>([this](LambdaThread& self) {
            while (!self.Terminated()) {
                self.Synchronize([this] { Dispatch(); });
            }
        });
        thread_->Start();
    }

    void Close() {
        if (closing_) {
            return;  // events that arrive before the deferred close runs find it pending
        }
        closing_ = true;
        log_.push_back("close requested");
        // Close is called from a handler that the worker is still blocked on, and waiting for the
        // worker there would raise EThread. AfterSynchronize puts the wait off until that handler
        // has returned.
        TThread::AfterSynchronize(thread_.get(), [this] {
            // Terminate comes first, since the worker's loop ends only on that flag. The worker
            // may still hand over one more event while WaitFor runs; Dispatch ignores it because
            // closing_ is set. Resetting thread_ last is what turns Open() false.
            thread_->Terminate();
            thread_->WaitFor();
            thread_.reset();
            log_.push_back("closed");
        });
    }

    bool Open() const { return thread_ != nullptr; }

private:
    void Dispatch() {
        if (closing_) {
            return;
        }
        log_.push_back("handler start");
        Close();
        // Close has only scheduled the work, so the thread must still exist here and the first
        // text is the one expected.
        log_.push_back(Open() ? "handler end, still open" : "handler end, closed");
    }

    std::vector<QString>& log_;
    std::unique_ptr<LambdaThread> thread_;
    bool closing_ = false;
};

TEST_F(ThreadTest, CloseRequestedInsideSynchronizedHandlerCompletesAfterItReturns) {
    std::vector<QString> log;
    EventSource source(log);
    // Each pass serves queued calls by hand, as the thread is private to source. The loop ends
    // once the deferred close has reset thread_.
    while (source.Open()) {
        WaitUntilCallQueued();
        MessageQueue::Serve();
    }
    EXPECT_EQ(log, (std::vector<QString>{"handler start", "close requested",
                                         "handler end, still open", "closed"}));
}

TEST_F(ThreadTest, WaitForInsideOwnSynchronizedCallRaisesInsteadOfHanging) {
    String message;
    LambdaThread* workerPtr = nullptr;
    LambdaThread worker([&](LambdaThread& self) {
        self.Synchronize([&] {
            try {
                // The worker is blocked until this handler returns, so waiting for its end here
                // could never finish. The exception is caught inside the handler, which keeps it
                // from being rethrown in the worker.
                workerPtr->WaitFor();
            } catch (const EThread& e) {
                message = e.Message();
            }
        });
    });
    workerPtr = &worker;
    worker.Start();
    worker.WaitFor();
    EXPECT_EQ(message, "Cannot wait for a thread from inside its own synchronized call");
}

TEST_F(ThreadTest, QueueRunsLaterOnGuiThreadInOrder) {
    std::vector<int> order;
    const std::thread::id gui = std::this_thread::get_id();
    bool allOnGui = true;
    LambdaThread worker([&](LambdaThread& self) {
        for (int i = 1; i <= 3; ++i) {
            // i is copied because the call may run after the loop has moved on; a reference would
            // then be dangling.
            self.Queue([&, i] {
                order.push_back(i);
                allOnGui = allOnGui && std::this_thread::get_id() == gui;
            });
        }
    });
    worker.Start();
    worker.WaitFor();
    // Runs any calls WaitFor has left in the queue. The worker is still alive here, which matters
    // because freeing it would drop them.
    app_->ProcessMessages();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(allOnGui);
}

TEST_F(ThreadTest, QueuedCallsOfFreedThreadAreDropped) {
    bool ran = false;
    auto worker = std::make_unique<LambdaThread>(
        [&](LambdaThread& self) { self.Queue([&] { ran = true; }); });
    worker->Start();
    // Waiting without serving the queue (WaitFor would serve it).
    while (!worker->Finished()) {
        std::this_thread::yield();
    }
    worker.reset();
    // Serves the queue after the worker is gone; a call left in it would set ran.
    app_->ProcessMessages();
    EXPECT_FALSE(ran);
}

TEST_F(ThreadTest, QueuedCallExceptionGoesToApplicationHandler) {
    LambdaThread worker(
        [](LambdaThread& self) { self.Queue([] { throw Exception("queued failure"); }); });
    worker.Start();
    worker.WaitFor();
    app_->ProcessMessages();
    // With Queue no worker is waiting to receive the exception, unlike Synchronize, so its text
    // arrives in the application's message box.
    EXPECT_EQ(shown_, QStringList{"queued failure"});
}

TEST_F(ThreadTest, OnTerminateRunsOnGuiThreadAfterExecute) {
    const std::thread::id gui = std::this_thread::get_id();
    std::thread::id ranOn;
    std::atomic<bool> executed{false};
    bool executedFirst = false;
    LambdaThread worker([&](LambdaThread&) { executed = true; });
    worker.OnTerminate = [&](TObject* sender) {
        ranOn = std::this_thread::get_id();
        executedFirst = executed && sender == &worker;
    };
    worker.Start();
    worker.WaitFor();
    // A default thread id equals no running thread's id, so this also proves that the handler ran
    // at all.
    EXPECT_EQ(ranOn, gui);
    EXPECT_TRUE(executedFirst);
}

TEST_F(ThreadTest, CreatedSuspendedRunsOnlyWhenEverySuspensionIsTakenBack) {
    std::atomic<bool> ran{false};
    LambdaThread worker([&](LambdaThread&) { ran = true; });
    // Creation counts as one suspension and this adds a second; a single Resume leaves one, and
    // the body must not have started.
    worker.Suspend();
    worker.Resume();
    EXPECT_TRUE(worker.Suspended());
    EXPECT_FALSE(ran);
    while (worker.Suspended()) {
        worker.Resume();
    }
    worker.WaitFor();
    EXPECT_TRUE(ran);
}

TEST_F(ThreadTest, SuspendedWorkerPausesAtItsNextSynchronize) {
    std::promise<void> suspendNow;
    std::promise<void> suspended;
    std::atomic<int> calls{0};
    LambdaThread worker([&](LambdaThread& self) {
        // The two promises fix the order: the worker is known to be running, then it is suspended,
        // and only then may it go on to Synchronize.
        suspendNow.set_value();
        suspended.get_future().wait();
        self.Synchronize([&] { ++calls; });
    });
    worker.Start();
    suspendNow.get_future().wait();
    worker.Suspend();
    suspended.set_value();
    // While suspended the worker hands nothing over, however long the GUI thread serves.
    MessageQueue::WaitForWork(50ms);
    MessageQueue::Serve();
    EXPECT_EQ(calls, 0);
    worker.Resume();
    worker.WaitFor();
    EXPECT_EQ(calls, 1);
}

TEST_F(ThreadTest, WaitForOnNeverStartedThreadReturnsAtOnce) {
    LambdaThread worker([](LambdaThread&) {});
    EXPECT_EQ(worker.WaitFor(), 0);
}

TEST_F(ThreadTest, ExceptionEndingExecuteIsKept) {
    LambdaThread worker([](LambdaThread&) { throw std::runtime_error("worker failed"); });
    worker.Start();
    worker.WaitFor();
    // An assertion that stops the test, because rethrowing a null exception pointer is undefined.
    ASSERT_TRUE(worker.FatalException());
    EXPECT_THROW(std::rethrow_exception(worker.FatalException()), std::runtime_error);
}

// Nobody calls Start on this thread: passing false to TThread lets it run by itself. Execute is
// empty and may end almost at once, so the free flag is set before AfterConstruction.
class SelfFreeingThread : public TThread {
public:
    explicit SelfFreeingThread(std::promise<void>& freed) : TThread(false), freed_(freed) {
        SetFreeOnTerminate(true);
        AfterConstruction();
    }
    ~SelfFreeingThread() override { freed_.set_value(); }

protected:
    void Execute() override {}

private:
    std::promise<void>& freed_;
};

TEST_F(ThreadTest, FreeOnTerminateThreadFreesItselfAndRefusesWaitFor) {
    std::promise<void> freed;
    auto* thread = new SelfFreeingThread(freed);  // frees itself
    (void)thread;
    // The GUI thread serves nothing while it waits here, so the thread must free itself without
    // its help.
    EXPECT_EQ(freed.get_future().wait_for(10s), std::future_status::ready);

    LambdaThread waiter([](LambdaThread&) {});
    waiter.SetFreeOnTerminate(true);
    EXPECT_THROW(waiter.WaitFor(), EThread);
    // Cleared so that the LambdaThread destructor takes its usual path of Terminate and WaitFor.
    waiter.SetFreeOnTerminate(false);
}

TEST_F(ThreadTest, PriorityIsKeptWhileRunning) {
    std::promise<void> release;
    // Keeps the worker running while its priority changes; release must be set before WaitFor, or
    // the wait would not end.
    LambdaThread worker([&](LambdaThread&) { release.get_future().wait(); });
    worker.SetPriority(tpHighest);
    worker.Start();
    worker.SetPriority(tpLower);
    EXPECT_EQ(worker.Priority(), tpLower);
    release.set_value();
    worker.WaitFor();
}

}  // namespace
