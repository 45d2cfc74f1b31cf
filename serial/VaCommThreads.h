// The port's worker threads: the event thread waits for the port's events and hands each
// one to the port's dispatch; the write thread drains the write queue into the port.
#pragma once

#include "platform/comm/CommTypes.h"
#include "platform/ui/Thread.h"
#include "serial/VaCommBuffer.h"
#include "serial/VaObjects.h"

#include <atomic>

class TVaCustomComm;

class TVaCommEventThread : public TThread {
public:
    // Created suspended; the port resumes it.
    TVaCommEventThread(TVaCustomComm* Owner, comm::HANDLE Port);
    ~TVaCommEventThread() override;

    bool Sync() const { return sync_; }
    void SetSync(bool Value) { sync_ = Value; }
    // Asks the thread to end; its pending wait is cancelled. Does not wait.
    void Stop();

protected:
    void Execute() override;

private:
    void Dispatch(comm::DWORD Mask);
    // The wait failed (the device is gone): one error event, then the thread ends.
    void DispatchFailure();

    TVaCustomComm* const owner_;
    const comm::HANDLE port_;
    TVaWaitEvent event_;      // the wait's overlapped record
    TVaWaitEvent stopEvent_;  // set once by Stop, never reset
    comm::DWORD evtMask_ = 0;
    std::atomic<bool> sync_{true};
};

class TVaCommWriteThread : public TThread {
public:
    TVaCommWriteThread(TVaCustomComm* Owner, comm::HANDLE Port, int Capacity);
    ~TVaCommWriteThread() override;

    bool Sync() const { return sync_; }
    void SetSync(bool Value) { sync_ = Value; }
    void Stop();

    // Queues the bytes, waiting up to Timeout ms for room; False when they never fit.
    bool WriteData(const void* Buf, int Count, int Timeout);
    // Has the thread empty the queue; waits up to 2,000 ms for it to acknowledge.
    void PurgeWrite();
    int QueuedBytes();

protected:
    void Execute() override;

private:
    enum class Wake { Close, Flush, Other };
    Wake WaitFor3(TVaWaitEvent& third);
    void AcknowledgeFlush();
    void DropQueued();  // with the write lock held, on this thread only
    void WriteQueued();
    void AfterWrite(int Written);
    void WriteFailed(int Size);
    // Removes written bytes; true when the queue is then empty.
    bool RemoveWritten(int Count);
    void Signal(comm::DWORD Mask);

    TVaCustomComm* const owner_;
    const comm::HANDLE port_;
    TVaCommBuffer buffer_;
    TVaWaitEvent writeEvent_, closeEvent_, flushEvent_, flushDoneEvent_, overlappedEvent_;
    TVaWaitEvent roomEvent_;  // set whenever queued bytes are removed
    std::atomic<bool> sync_{true};
};

// Serves WaitChar: asks the port for its input count until a byte is queued or it is told
// to stop.
class TWaitThread : public TThread {
public:
    explicit TWaitThread(TVaCustomComm* Comm);
    ~TWaitThread() override;

    void SetDone() { done_ = true; }
    bool Done() const { return done_; }
    // Set once a received byte is queued.
    TVaWaitEvent& Arrived() { return arrived_; }

protected:
    void Execute() override;

private:
    TVaCustomComm* const comm_;
    std::atomic<bool> done_{false};
    TVaWaitEvent arrived_;
};
