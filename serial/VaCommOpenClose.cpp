/*
 * Opens the port and takes it down again. Open creates the handle, applies the settings and starts
 * the worker threads last, undoing everything if a step fails. Close moves the handle and threads
 * into a Closing record, so the port counts as closed at once, and then finishes that record
 * either directly or, when called from the port's own dispatch, after the dispatch has returned.
 */
#include "platform/comm/CommApi.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "serial/VaComm.h"
#include "serial/VaCommMessages.h"
#include "serial/VaCommThreads.h"

#include <mutex>

void TVaCustomComm::Open() {
    RefuseWhileOpen();
    // The device is opened without sharing, so an earlier handle to it that still waits to be
    // closed would make CreateHandle fail.
    FinishDeferredCloses();
    CreateHandle();
    try {
        ApplyDCB();
        ApplyBuffers();
        ApplyTimeouts();
        ApplyEventMask();
        StartThreads();
    } catch (...) {
        // The members are emptied under the lock, but the threads are awaited outside it, since a
        // handler they run may need the lock. The handle is closed only once neither thread uses
        // it.
        Closing failed;
        {
            const std::lock_guard lock(globalSection_);
            failed.handle = handle_.exchange(comm::INVALID_HANDLE_VALUE);
            failed.eventThread = std::move(eventThread_);
            failed.writeThread = std::move(writeThread_);
        }
        StopThreads(failed);
        comm::CloseHandle(failed.handle);
        throw;
    }
    if (OnOpen) {
        GuardedCall([this] { OnOpen(this); }, this);
    }
}

void TVaCustomComm::CreateHandle() {
    const String path = DevicePath();
    const comm::HANDLE handle =
        comm::CreateFileW(path, comm::GENERIC_READ | comm::GENERIC_WRITE, 0, nullptr,
                          comm::OPEN_EXISTING, comm::FILE_FLAG_OVERLAPPED, 0);
    if (handle != comm::INVALID_HANDLE_VALUE) {
        handle_ = handle;
        return;
    }
    const comm::DWORD code = comm::GetLastError();
    if (code == 2) {
        throw EVaCommError(Format(QString::fromLatin1(VaCommMessages::DeviceNotFound), {path}));
    }
    throw EVaCommError(Format(QString::fromLatin1(VaCommMessages::CantOpen), {path}) +
                       Format(QString::fromLatin1(VaCommMessages::CantOpenError),
                              {int(code), comm::SysErrorMessage(code)}));
}

void TVaCustomComm::StartThreads() {
    // With no events selected there is nothing to wait for. The thread is created suspended, so
    // priority and sync mode are set before Execute starts.
    if (eventMask_ != 0) {
        eventThread_ = std::make_unique<TVaCommEventThread>(this, handle_);
        eventThread_->SetPriority(eventPriority_);
        eventThread_->SetSync(syncThreads_);
        eventThread_->Resume();
    }
    if (!directWrite_) {
        writeThread_ = std::make_unique<TVaCommWriteThread>(this, handle_, buffers_.WriteSize());
        writeThread_->SetPriority(writePriority_);
        writeThread_->SetSync(syncThreads_);
        writeThread_->Resume();
    }
}

void TVaCustomComm::Close() {
    if (!Active()) {
        return;
    }
    const std::shared_ptr<Closing> closing = TakeForClose();
    TThread* const source = InsideOwnDispatch() ? dispatchSource_.load() : nullptr;
    if (!source) {
        FinishClose(*closing);
        return;
    }
    // Called from a handler of the port's own dispatch, whose thread waits for that handler
    // to return: the port counts as closed now, and the threads are awaited once the dispatch
    // has returned.
    {
        const std::lock_guard lock(globalSection_);
        deferredCloses_.push_back(closing);
    }
    auto finish = [this, closing] {
        bool pending = false;
        {
            const std::lock_guard lock(globalSection_);
            // This call and FinishDeferredCloses both remove the entry under the lock; whichever
            // gets it does the closing, so it happens once.
            pending = std::erase(deferredCloses_, closing) > 0;
        }
        if (pending) {
            FinishClose(*closing);
        }
    };
    if (syncThreads_) {
        TThread::AfterSynchronize(source, finish);
    } else {
        // Without synchronizing, the handler runs on the worker thread, which cannot wait for its
        // own end, so the main thread finishes the close.
        TThread::Queue(source, finish);
    }
}

std::shared_ptr<TVaCustomComm::Closing> TVaCustomComm::TakeForClose() {
    auto closing = std::make_shared<Closing>();
    const std::lock_guard lock(globalSection_);
    closing->handle = handle_.exchange(comm::INVALID_HANDLE_VALUE);
    closing->eventThread = std::move(eventThread_);
    closing->writeThread = std::move(writeThread_);
    if (closing->eventThread) {
        // Stop does not wait, so it can be called under the lock; dispatches that start after it
        // are skipped.
        closing->eventThread->Stop();
    }
    if (closing->writeThread) {
        closing->writeThread->Stop();
    }
    return closing;
}

void TVaCustomComm::StopThreads(Closing& closing) {
    // Each destructor stops its thread and waits for it; on the main thread the wait keeps
    // serving the threads' synchronized calls, which find their thread terminated.
    closing.eventThread.reset();
    closing.writeThread.reset();
}

void TVaCustomComm::FinishClose(Closing& closing) {
    // The threads go first because they still use the handle: the event thread cancels its wait on
    // it as it ends.
    StopThreads(closing);
    comm::CloseHandle(closing.handle);
    if (OnClose && !HasState(csDestroying)) {
        GuardedCall([this] { OnClose(this); }, this);
    }
    Sleep(300);
}

void TVaCustomComm::FinishDeferredCloses() {
    if (InsideOwnDispatch()) {
        return;  // their threads wait for this very dispatch; they finish once it returns
    }
    std::vector<std::shared_ptr<Closing>> pending;
    {
        const std::lock_guard lock(globalSection_);
        // Swapped out so that FinishClose runs without the lock; a finish call that still runs
        // later finds its entry gone and does nothing.
        pending.swap(deferredCloses_);
    }
    for (const auto& closing : pending) {
        if (closing->eventThread) {
            TThread::RemoveQueuedEvents(closing->eventThread.get());
        }
        if (closing->writeThread) {
            TThread::RemoveQueuedEvents(closing->writeThread.get());
        }
        FinishClose(*closing);
    }
}
