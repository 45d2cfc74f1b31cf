// TThread: a worker thread over std::thread with the platform's protocol: created suspended or
// running, Terminate as a request the worker polls, WaitFor, FreeOnTerminate, OnTerminate on
// the GUI thread, and Synchronize/Queue to run code on the GUI thread.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/Exception.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

QV_DECLARE_EXCEPTION(EThread, Exception)

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TThread : public TObject {
public:
    // A thread created running starts in AfterConstruction, which the most derived constructor
    // calls as its last statement: Execute must not run before the object is complete.
    explicit TThread(bool CreateSuspended);
    // Asks a running thread to end and waits for it. A derived class whose Execute uses its own
    // members stops the thread in its own destructor (Terminate, WaitFor) before they go.
    ~TThread() override;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void AfterConstruction();

    // Start and Resume take back one suspension; the thread runs once none is left.
    void Start();
    void Resume();
    // Suspension is cooperative on this platform: a running thread pauses at its next
    // Synchronize or Queue (never in the middle of its work) until it is resumed.
    void Suspend();
    bool Suspended() const;

    // Sets the flag that Execute polls; does not stop the thread by force.
    void Terminate();
    bool Terminated() const { return terminated_.load(); }
    bool Finished() const;

    // Blocks until Execute has returned and gives ReturnValue. On the GUI thread it keeps
    // serving the synchronous calls of the threads meanwhile, so a worker waiting in
    // Synchronize can finish. Returns at once for a thread that never started. Raises EThread
    // for a thread that frees itself, from the thread itself, and from inside the thread's own
    // synchronized call (which could never end).
    int WaitFor();

    bool FreeOnTerminate() const { return freeOnTerminate_.load(); }
    void SetFreeOnTerminate(bool Value) { freeOnTerminate_.store(Value); }

    // Stored; applied to the running thread as far as the system allows (a raise needs rights
    // the program usually lacks, and is then silently left at the lower level).
    TThreadPriority Priority() const { return priority_.load(); }
    void SetPriority(TThreadPriority Value);

    int ReturnValue() const { return returnValue_.load(); }
    // The exception that ended Execute, if one did.
    std::exception_ptr FatalException() const;

    // Runs on the GUI thread once Execute has returned (sender: the thread).
    TNotifyEvent OnTerminate;

    // True while a call this thread handed to Synchronize is running on the GUI thread.
    bool InSynchronize() const;

    // Runs Method on the GUI thread and waits for it; on the GUI thread it runs at once. An
    // exception from Method is rethrown here. While the application shuts down, Method is
    // skipped and Synchronize returns at once, so closing never waits for a worker.
    void Synchronize(std::function<void()> Method) { Synchronize(this, std::move(Method)); }
    static void Synchronize(TThread* Thread, std::function<void()> Method);

    // Runs Method later on the GUI thread without waiting (at once on the GUI thread).
    void Queue(std::function<void()> Method) { Queue(this, std::move(Method)); }
    static void Queue(TThread* Thread, std::function<void()> Method);
    // Drops the queued calls of Thread that have not run yet (freeing a thread does it too).
    static void RemoveQueuedEvents(TThread* Thread);

    // GUI thread: runs Call at once, or, inside a synchronized call of Thread, right after that
    // call has returned and released Thread. A handler that stops the thread whose call it runs
    // in (a port closed from its own error event) defers the stopping this way.
    static void AfterSynchronize(TThread* Thread, std::function<void()> Call);

protected:
    virtual void Execute() = 0;
    // Raises OnTerminate on the GUI thread; called on the thread after Execute.
    virtual void DoTerminate();
    void SetReturnValue(int Value) { returnValue_.store(Value); }

private:
    void Launch();
    void Run();
    void PauseWhileSuspended();
    void WaitUntilFinished();
    void ApplyPriority();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    bool startRequested_;  // created running: AfterConstruction starts it
    int suspendCount_;
    bool launched_ = false;
    bool finished_ = false;
    int nativeId_ = 0;  // the system's id of the running thread, for its priority
    std::exception_ptr fatal_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> freeOnTerminate_{false};
    std::atomic<TThreadPriority> priority_{tpNormal};
    std::atomic<int> returnValue_{0};
};
