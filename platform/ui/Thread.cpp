/*
 * Runs Execute on a std::thread and brings its results, its end and its calls back to the GUI
 * thread through MessageQueue. The launch, suspension and finish state is guarded by mutex_, and
 * changed_ announces a resume or the end. Run goes from Execute through DoTerminate to finished_,
 * so OnTerminate is handled before waiters are released. A waiting GUI thread has to keep serving
 * the queue, because the worker may itself be waiting there for a call to run.
 */
#include "platform/ui/Thread.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageQueue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

namespace {

// How long a waiting GUI thread sleeps at most before it looks at the thread again; the
// thread's end and every queued call wake it earlier.
constexpr std::chrono::milliseconds kWaitSlice{100};

// Nice values for the priorities; only lowering is possible without special rights.
int NiceValue(TThreadPriority priority) {
    // Indexed by the enum's order: tpIdle (0) gives 19, tpNormal (3) gives 0, tpTimeCritical (6)
    // gives -20. A new priority needs its entry at the same position.
    static constexpr int kNice[] = {19, 10, 5, 0, -5, -10, -20};
    return kNice[priority];
}

}  // namespace

TThread::TThread(bool CreateSuspended)
    : startRequested_(!CreateSuspended), suspendCount_(CreateSuspended ? 1 : 0) {}

TThread::~TThread() {
    // The object is being deleted on its own thread, which cannot join itself; destroying a
    // std::thread that is still joinable would end the program.
    if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();  // freeing itself at its end
    } else if (thread_.joinable()) {
        Terminate();
        {
            const std::lock_guard lock(mutex_);
            // A worker paused in Synchronize or Queue would never reach its end, and the wait
            // below would not return. Clearing the count lets it go on.
            suspendCount_ = 0;
        }
        changed_.notify_all();
        WaitUntilFinished();
    }
    RemoveQueuedEvents(this);
}

void TThread::AfterConstruction() {
    const std::lock_guard lock(mutex_);
    // Start may already have launched the thread; a second launch would assign over a running
    // std::thread.
    if (startRequested_ && !launched_) {
        Launch();
    }
}

void TThread::Start() {
    Resume();
}

void TThread::Resume() {
    {
        const std::lock_guard lock(mutex_);
        if (suspendCount_ > 0) {
            --suspendCount_;
        }
        // Created suspended (1) and suspended once more (2), a thread stays put on the first
        // Resume and is launched by the second.
        if (suspendCount_ > 0) {
            return;
        }
        if (!launched_) {
            Launch();
            return;
        }
    }
    changed_.notify_all();
}

void TThread::Suspend() {
    const std::lock_guard lock(mutex_);
    if (!finished_) {
        ++suspendCount_;
    }
}

bool TThread::Suspended() const {
    const std::lock_guard lock(mutex_);
    return suspendCount_ > 0;
}

void TThread::Terminate() {
    terminated_.store(true);
}

bool TThread::Finished() const {
    const std::lock_guard lock(mutex_);
    return finished_;
}

std::exception_ptr TThread::FatalException() const {
    const std::lock_guard lock(mutex_);
    return fatal_;
}

bool TThread::InSynchronize() const {
    return MessageQueue::SendRunning(this);
}

// Called with mutex_ held.
void TThread::Launch() {
    launched_ = true;
    // Run begins by taking mutex_, which the caller still holds, so thread_ is assigned before the
    // worker gets any further.
    thread_ = std::thread([this] { Run(); });
}

void TThread::Run() {
    {
        const std::lock_guard lock(mutex_);
        nativeId_ = int(::gettid());
    }
    ApplyPriority();
    try {
        Execute();
    } catch (...) {
        const std::lock_guard lock(mutex_);
        // An exception leaving the thread's function would end the program, so it is kept for
        // FatalException.
        fatal_ = std::current_exception();
    }
    try {
        DoTerminate();
    } catch (...) {
        // DoTerminate's handler already went to the application; nothing may leave the thread.
    }
    // Read before finishing: once finished, the owner may free the object at any moment.
    const bool freeSelf = freeOnTerminate_.load();
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }
    // A waiting GUI thread sleeps on the message queue, not on changed_, so it needs its own
    // wake-up.
    MessageQueue::Wake();
    if (freeSelf) {
        delete this;
    }
}

void TThread::DoTerminate() {
    if (OnTerminate) {
        Synchronize([this] { GuardedCall([this] { OnTerminate(this); }, this); });
    }
}

int TThread::WaitFor() {
    if (FreeOnTerminate()) {
        throw EThread("Cannot wait for a thread that frees itself");
    }
    {
        const std::lock_guard lock(mutex_);
        // A thread that was never launched will not set finished_, so waiting for it would not
        // end.
        if (!launched_) {
            return ReturnValue();
        }
    }
    if (thread_.get_id() == std::this_thread::get_id()) {
        throw EThread("A thread cannot wait for itself");
    }
    if (MessageQueue::InMainThread() && InSynchronize()) {
        throw EThread("Cannot wait for a thread from inside its own synchronized call");
    }
    WaitUntilFinished();
    return ReturnValue();
}

void TThread::WaitUntilFinished() {
    if (MessageQueue::InMainThread()) {
        while (!Finished()) {
            MessageQueue::Serve();
            // Asked again because the call just served may have been the last thing the worker
            // waited for; this saves a needless sleep.
            if (!Finished()) {
                MessageQueue::WaitForWork(kWaitSlice);
            }
        }
    } else {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finished_; });
    }
    // finished_ is set shortly before Run returns; joining makes sure the worker has left the
    // object. On a later wait thread_ is no longer joinable and this is skipped.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TThread::SetPriority(TThreadPriority Value) {
    priority_.store(Value);
    ApplyPriority();
}

void TThread::ApplyPriority() {
    int id = 0;
    {
        const std::lock_guard lock(mutex_);
        // Once the thread has ended, the system may give its id to another one, whose priority
        // must not be changed.
        if (finished_) {
            return;
        }
        id = nativeId_;
    }
    // The id is 0 until Run has stored it. A priority set earlier is only kept, and Run applies it
    // before Execute.
    if (id != 0) {
        // Best effort: a refused change keeps the thread at its present priority.
        (void)::setpriority(PRIO_PROCESS, id_t(id), NiceValue(priority_.load()));
    }
}

void TThread::PauseWhileSuspended() {
    std::unique_lock lock(mutex_);
    // The count is checked before sleeping and after each wake-up, so a resume that came first is
    // not missed.
    changed_.wait(lock, [this] { return suspendCount_ == 0; });
}

void TThread::Synchronize(TThread* Thread, std::function<void()> Method) {
    if (MessageQueue::InMainThread()) {
        Method();
        return;
    }
    if (Thread != nullptr) {
        Thread->PauseWhileSuspended();
    }
    MessageQueue::Send(std::move(Method), Thread);
}

void TThread::Queue(TThread* Thread, std::function<void()> Method) {
    if (MessageQueue::InMainThread()) {
        Method();
        return;
    }
    if (Thread != nullptr) {
        Thread->PauseWhileSuspended();
    }
    // The call is posted under Thread, which is how RemoveQueuedEvents finds it when that thread
    // is freed.
    MessageQueue::Post(std::move(Method), Thread);
}

void TThread::RemoveQueuedEvents(TThread* Thread) {
    MessageQueue::RemovePosted(Thread);
}

void TThread::AfterSynchronize(TThread* Thread, std::function<void()> Call) {
    // When AfterSend answers true it has taken the call over, so running it here as well would run
    // it twice.
    if (Thread == nullptr || !MessageQueue::AfterSend(Thread, Call)) {
        Call();
    }
}
