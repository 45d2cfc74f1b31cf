#include "serial/VaCommThreads.h"

#include "platform/comm/CommApi.h"
#include "platform/core/Clock.h"
#include "platform/ui/MessageQueue.h"
#include "serial/VaComm.h"

#include <chrono>
#include <mutex>
#include <thread>

using namespace comm;

namespace {

// Waits for `event` up to Timeout ms. On the main thread the threads' synchronized calls are
// served meanwhile: the thread that is to set the event may be waiting in one of them.
TVaEventWaitResult WaitServingCalls(TVaWaitEvent& event, DWORD Timeout) {
    if (!MessageQueue::InMainThread()) {
        return event.WaitFor(Timeout);
    }
    const std::uint64_t deadline = GetTickCount() + Timeout;
    for (;;) {
        const TVaEventWaitResult result = event.WaitFor(0);
        if (result != wrTimeout || GetTickCount() >= deadline) {
            return result;
        }
        MessageQueue::Serve();
        MessageQueue::WaitForWork(std::chrono::milliseconds(1));
    }
}

}  // namespace

// --- event thread ---------------------------------------------------------------------------

TVaCommEventThread::TVaCommEventThread(TVaCustomComm* Owner, HANDLE Port)
    : TThread(true), owner_(Owner), port_(Port) {}

TVaCommEventThread::~TVaCommEventThread() {
    Stop();
    WaitFor();
}

void TVaCommEventThread::Stop() {
    Terminate();
    stopEvent_.SetEvent();
}

void TVaCommEventThread::Execute() {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event_.Handle();
    const HANDLE wakeUps[] = {stopEvent_.Handle(), event_.Handle()};
    while (!Terminated()) {
        evtMask_ = 0;
        if (WaitCommEvent(port_, &evtMask_, &overlapped)) {
            Dispatch(evtMask_);
            continue;
        }
        if (GetLastError() != ERROR_IO_PENDING) {
            DispatchFailure();
            break;
        }
        const DWORD woken = WaitForMultipleObjects(2, wakeUps, false, INFINITE);
        if (woken == WAIT_OBJECT_0) {
            break;  // stopping
        }
        DWORD unused = 0;
        if (woken != WAIT_OBJECT_0 + 1 ||
            !GetOverlappedResult(port_, &overlapped, &unused, false)) {
            DispatchFailure();
            break;
        }
        Dispatch(evtMask_);
    }
    // The record lives on this stack: the port must not refer to it once the thread ends.
    CancelIoEx(port_, &overlapped);
}

void TVaCommEventThread::Dispatch(DWORD Mask) {
    if (!Terminated()) {
        if (sync_) {
            Synchronize([this, Mask] { owner_->DoEvents(this, Mask); });
        } else {
            owner_->DoEvents(this, Mask);
        }
    }
    event_.ResetEvent();
}

void TVaCommEventThread::DispatchFailure() {
    Dispatch(EV_ERR);
}

// --- write thread ---------------------------------------------------------------------------

TVaCommWriteThread::TVaCommWriteThread(TVaCustomComm* Owner, HANDLE Port, int Capacity)
    : TThread(true), owner_(Owner), port_(Port), buffer_(Capacity) {}

TVaCommWriteThread::~TVaCommWriteThread() {
    Stop();
    WaitFor();
}

void TVaCommWriteThread::Stop() {
    Terminate();
    closeEvent_.SetEvent();
}

TVaCommWriteThread::Wake TVaCommWriteThread::WaitFor3(TVaWaitEvent& third) {
    const HANDLE events[] = {closeEvent_.Handle(), flushEvent_.Handle(), third.Handle()};
    switch (WaitForMultipleObjects(3, events, false, INFINITE)) {
        case WAIT_OBJECT_0 + 1:
            return Wake::Flush;
        case WAIT_OBJECT_0 + 2:
            return Wake::Other;
        default:
            return Wake::Close;
    }
}

void TVaCommWriteThread::Execute() {
    while (!Terminated()) {
        switch (WaitFor3(writeEvent_)) {
            case Wake::Close:
                Terminate();
                break;
            case Wake::Flush:
                AcknowledgeFlush();
                break;
            case Wake::Other:
                WriteQueued();
                break;
        }
    }
}

void TVaCommWriteThread::AcknowledgeFlush() {
    {
        // Emptied here, while this thread writes nothing: no stale byte goes out after the
        // purge, and no block being written is overwritten by newly queued bytes.
        const std::lock_guard lock(owner_->writeSection_);
        DropQueued();
    }
    flushEvent_.ResetEvent();
    flushDoneEvent_.SetEvent();
}

void TVaCommWriteThread::DropQueued() {
    buffer_.Clear();
    roomEvent_.SetEvent();
    writeEvent_.ResetEvent();
}

void TVaCommWriteThread::WriteQueued() {
    const char* data = nullptr;
    int size = 0;
    {
        const std::lock_guard lock(owner_->writeSection_);
        data = buffer_.DataPtr();
        size = buffer_.Size();
        if (size == 0) {
            writeEvent_.ResetEvent();
            return;
        }
    }
    // Callers append behind these bytes meanwhile; only this thread removes from the front.
    OVERLAPPED overlapped{};
    overlapped.hEvent = overlappedEvent_.Handle();
    DWORD written = 0;
    if (WriteFile(port_, data, DWORD(size), &written, &overlapped)) {
        AfterWrite(int(written));
        return;
    }
    if (GetLastError() != ERROR_IO_PENDING) {
        WriteFailed(size);
        return;
    }
    const Wake wake = WaitFor3(overlappedEvent_);
    if (wake != Wake::Other) {
        // Closing or purging: the rest of this write is dropped, and the record on this stack
        // must be finished with before it goes.
        CancelIoEx(port_, &overlapped);
        GetOverlappedResult(port_, &overlapped, &written, true);
        if (wake == Wake::Flush) {
            AcknowledgeFlush();
        } else {
            Terminate();
        }
        return;
    }
    if (GetOverlappedResult(port_, &overlapped, &written, true)) {
        AfterWrite(int(written));
    } else {
        WriteFailed(size);
    }
}

void TVaCommWriteThread::AfterWrite(int Written) {
    if (RemoveWritten(Written)) {
        Signal(EV_TXEMPTY);
    }
}

void TVaCommWriteThread::WriteFailed(int Size) {
    // The failed block cannot be sent and is dropped; bytes queued behind it get their own try.
    RemoveWritten(Size);
    Signal(EV_ERR);
}

bool TVaCommWriteThread::RemoveWritten(int Count) {
    // Only this thread removes or drops queued bytes, so the block written is still at the
    // front.
    const std::lock_guard lock(owner_->writeSection_);
    buffer_.Remove(Count);
    roomEvent_.SetEvent();
    const bool empty = buffer_.Size() == 0;
    if (empty) {
        writeEvent_.ResetEvent();
    } else {
        writeEvent_.SetEvent();
    }
    return empty;
}

void TVaCommWriteThread::Signal(DWORD Mask) {
    if (Terminated()) {
        return;
    }
    if (sync_) {
        Synchronize([this, Mask] { owner_->DoWriteEvents(this, Mask); });
    } else {
        owner_->DoWriteEvents(this, Mask);
    }
}

bool TVaCommWriteThread::WriteData(const void* Buf, int Count, int Timeout) {
    const std::uint64_t deadline = GetTickCount() + std::uint64_t(std::max(Timeout, 0));
    for (;;) {
        {
            const std::lock_guard lock(owner_->writeSection_);
            // Checked under the lock: the room cannot vanish between the test and the append.
            if (buffer_.Size() + Count <= buffer_.Capacity()) {
                buffer_.Write(Buf, Count);
                writeEvent_.SetEvent();
                return true;
            }
            roomEvent_.ResetEvent();
        }
        const std::uint64_t now = GetTickCount();
        if (now >= deadline || roomEvent_.WaitFor(DWORD(deadline - now)) == wrError) {
            return false;
        }
    }
}

void TVaCommWriteThread::PurgeWrite() {
    // Re-armed for every request, so each purge waits for its own acknowledgement. The write
    // thread empties the queue as it acknowledges, at a moment it writes nothing; emptying it
    // here again could let newly queued bytes overwrite a block it has begun to write since.
    flushDoneEvent_.ResetEvent();
    flushEvent_.SetEvent();
    WaitServingCalls(flushDoneEvent_, 2000);
}

int TVaCommWriteThread::QueuedBytes() {
    const std::lock_guard lock(owner_->writeSection_);
    return buffer_.Size();
}

// --- wait thread ----------------------------------------------------------------------------

TWaitThread::TWaitThread(TVaCustomComm* Comm) : TThread(true), comm_(Comm) {}

TWaitThread::~TWaitThread() {
    SetDone();
    WaitFor();
}

void TWaitThread::Execute() {
    try {
        while (!done_ && !Terminated()) {
            if (comm_->ReadBufUsed() > 0) {
                arrived_.SetEvent();
                return;
            }
            // The input count is the driver's; polled briefly, on real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } catch (const Exception&) {
        // A port that cannot report its queue has no byte to offer: WaitChar times out.
    }
}
