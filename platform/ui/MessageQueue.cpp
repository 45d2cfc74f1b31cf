/*
 * Hands calls from any thread to the GUI thread through one mutex-guarded queue. Send and Post
 * append an entry and ask the event loop to call Serve, which takes entries from the front and
 * runs them outside the lock. A sender sleeps until its entry is marked done or cancelled, while a
 * posted entry is simply run and dropped. WaitForWork lets the GUI thread sleep until there is
 * something to serve; it runs nothing itself, so its caller must call Serve afterwards.
 */
#include "platform/ui/MessageQueue.h"

#include "platform/ui/Application.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace MessageQueue {
namespace {

struct Entry {
    std::function<void()> call;
    const void* key = nullptr;
    bool synchronous = false;
    // Synchronous entries only; guarded by the queue mutex.
    bool done = false;
    // Set only on an entry taken out of the queue unrun, so it is never true together with done.
    bool cancelled = false;
    std::exception_ptr error;
    // GUI thread only: what AfterSend attached while the call ran.
    std::vector<std::function<void()>> then;
};

struct State {
    std::mutex mutex;
    // Shared by all blocked senders, so it is signalled with notify_all and each one checks its
    // own entry.
    std::condition_variable sendersDone;
    std::condition_variable guiWork;
    std::deque<std::shared_ptr<Entry>> queue;
    bool shuttingDown = false;
    // Remembers a Wake that comes before the GUI thread has begun to wait, which would otherwise
    // be lost.
    bool wakeRequested = false;
    std::atomic<bool> loopWakePosted{false};
    std::vector<Entry*> running;  // GUI thread only: synchronous calls on its stack
};

State& Queue() {
    static State state;
    return state;
}

// Asks the event loop to serve the queue. One pending request is enough, however many calls
// arrive before it is handled.
void WakeEventLoop() {
    QCoreApplication* const app = QCoreApplication::instance();
    // Without an application object the entry just stays queued until somebody calls Serve.
    if (app == nullptr || Queue().loopWakePosted.exchange(true)) {
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [] {
            // Cleared before serving: a call queued just after Serve finds the queue empty can
            // then post a new request. Cleared afterwards, that call could be left with no
            // wake-up.
            Queue().loopWakePosted.store(false);
            Serve();
        },
        Qt::QueuedConnection);
}

// The caller must hold the queue mutex.
void Enqueue(std::shared_ptr<Entry> entry) {
    State& state = Queue();
    state.queue.push_back(std::move(entry));
    state.guiWork.notify_all();
}

void RunThen(std::vector<std::function<void()>>& calls) {
    for (auto& call : calls) {
        GuardedCall(call);
    }
}

void RunSynchronous(Entry& entry) {
    State& state = Queue();
    state.running.push_back(&entry);
    std::exception_ptr error;
    try {
        entry.call();
    } catch (...) {
        // Kept rather than let through, because it belongs to the sender, where Send rethrows it.
        error = std::current_exception();
    }
    state.running.erase(std::find(state.running.begin(), state.running.end(), &entry));
    // Taken before the sender is released: the sender may free what owns the key at once.
    std::vector<std::function<void()>> then = std::move(entry.then);
    {
        // Set under the mutex, so that a sender cannot check the flags, miss the change and then
        // sleep through the notification.
        const std::lock_guard lock(state.mutex);
        entry.error = error;
        entry.done = true;
    }
    state.sendersDone.notify_all();
    RunThen(then);
}

}  // namespace

bool InMainThread() {
    const QCoreApplication* const app = QCoreApplication::instance();
    return app == nullptr || app->thread() == QThread::currentThread();
}

bool Send(std::function<void()> Call, const void* Key) {
    // Queuing here would block the very thread that has to serve the call. A direct call gets no
    // entry in running, so AfterSend cannot attach to it.
    if (InMainThread()) {
        Call();
        return true;
    }
    State& state = Queue();
    auto entry = std::make_shared<Entry>();
    entry->call = std::move(Call);
    entry->key = Key;
    entry->synchronous = true;
    std::unique_lock lock(state.mutex);
    // Checked under the same lock that covers Enqueue: a call is either refused here or is in the
    // queue for SetShuttingDown to cancel.
    if (state.shuttingDown) {
        return false;
    }
    Enqueue(entry);
    WakeEventLoop();
    state.sendersDone.wait(lock, [&] { return entry->done || entry->cancelled; });
    if (entry->error) {
        std::rethrow_exception(entry->error);
    }
    return entry->done;
}

void Post(std::function<void()> Call, const void* Key) {
    State& state = Queue();
    auto entry = std::make_shared<Entry>();
    entry->call = std::move(Call);
    entry->key = Key;
    {
        const std::lock_guard lock(state.mutex);
        Enqueue(std::move(entry));
    }
    WakeEventLoop();
}

void RemovePosted(const void* Key) {
    State& state = Queue();
    const std::lock_guard lock(state.mutex);
    std::erase_if(state.queue, [Key](const std::shared_ptr<Entry>& entry) {
        // Synchronous entries stay even when the key matches, as their senders would wait forever
        // for an entry that is gone.
        return !entry->synchronous && entry->key == Key;
    });
}

bool AfterSend(const void* Key, std::function<void()> Then) {
    // Outer calls come first in running, so with nested calls of the same key Then is attached to
    // the outermost.
    for (Entry* entry : Queue().running) {
        if (entry->key == Key && Key != nullptr) {
            entry->then.push_back(std::move(Then));
            return true;
        }
    }
    return false;
}

bool SendRunning(const void* Key) {
    const auto& running = Queue().running;
    return Key != nullptr && std::any_of(running.begin(), running.end(),
                                         [Key](const Entry* entry) { return entry->key == Key; });
}

bool Pending() {
    State& state = Queue();
    const std::lock_guard lock(state.mutex);
    return !state.queue.empty();
}

bool Serve() {
    if (!InMainThread()) {
        return false;
    }
    State& state = Queue();
    bool ranAny = false;
    for (;;) {
        std::shared_ptr<Entry> entry;
        {
            // Held only while one entry is taken out, so the running call may itself post, remove
            // or serve calls.
            const std::lock_guard lock(state.mutex);
            if (state.queue.empty()) {
                break;
            }
            entry = std::move(state.queue.front());
            state.queue.pop_front();
        }
        ranAny = true;
        if (entry->synchronous) {
            RunSynchronous(*entry);
        } else {
            GuardedCall(entry->call);
        }
    }
    return ranAny;
}

void WaitForWork(std::chrono::milliseconds Timeout) {
    State& state = Queue();
    std::unique_lock lock(state.mutex);
    // The condition is tested before sleeping, so work already queued returns at once.
    state.guiWork.wait_for(lock, Timeout,
                           [&] { return !state.queue.empty() || state.wakeRequested; });
    state.wakeRequested = false;
}

void Wake() {
    State& state = Queue();
    {
        const std::lock_guard lock(state.mutex);
        state.wakeRequested = true;
    }
    state.guiWork.notify_all();
}

void SetShuttingDown(bool Value) {
    State& state = Queue();
    {
        const std::lock_guard lock(state.mutex);
        state.shuttingDown = Value;
        if (Value) {
            std::erase_if(state.queue, [](const std::shared_ptr<Entry>& entry) {
                if (entry->synchronous) {
                    // The waiting sender shares ownership of the entry, so it can still read this
                    // flag after the erase. Posted calls stay queued.
                    entry->cancelled = true;
                }
                return entry->synchronous;
            });
        }
    }
    state.sendersDone.notify_all();
}

bool ShuttingDown() {
    State& state = Queue();
    const std::lock_guard lock(state.mutex);
    return state.shuttingDown;
}

}  // namespace MessageQueue
