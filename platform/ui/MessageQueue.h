// The queue of calls handed to the GUI thread from other threads: the one path behind
// TThread::Synchronize/Queue and cross-thread SendMessage/PostMessage. The event loop serves
// it, and so does a GUI thread that waits for a worker (TThread::WaitFor), so a worker blocked
// in a synchronous call is never stranded while the GUI thread waits for it.
#pragma once

#include <chrono>
#include <functional>

namespace MessageQueue {

// True on the thread that runs the GUI event loop. Without an application object every thread
// counts as the GUI thread (there is no loop to hand calls to).
bool InMainThread();

// Runs Call on the GUI thread and blocks until it has run; on the GUI thread it runs at once.
// An exception thrown by Call is rethrown to the caller. Returns false without running Call
// when the application is shutting down, also when shutdown begins while the call waits.
// Key names the sender (see AfterSend).
bool Send(std::function<void()> Call, const void* Key = nullptr);

// Queues Call to run later on the GUI thread, in order with the other queued calls. An
// exception thrown by Call goes to the application's exception handler.
void Post(std::function<void()> Call, const void* Key = nullptr);

// Drops every posted call with this key that has not run yet.
void RemovePosted(const void* Key);

// GUI thread, inside a call sent with Key: Then runs once that call has returned and its
// sender has been released. Returns false (and keeps Then) when no such call is running.
bool AfterSend(const void* Key, std::function<void()> Then);

// True while a call sent with Key is running on the GUI thread.
bool SendRunning(const void* Key);

// True while calls wait in the queue.
bool Pending();

// GUI thread: runs the queued calls, including those queued meanwhile. Returns whether any ran.
bool Serve();

// GUI thread: blocks until a call is queued, Wake is called or Timeout has passed.
void WaitForWork(std::chrono::milliseconds Timeout);

// Ends a WaitForWork early (a thread the GUI thread may be waiting for has finished).
void Wake();

// While shutting down, Send returns at once without running its call and the calls that
// are waiting are released unrun, so no worker can hold up the end of the program.
void SetShuttingDown(bool Value);
bool ShuttingDown();

}  // namespace MessageQueue
