// One open serial device: the driver side of the comm functions. A monitor thread polls the
// device and an eventfd; it moves received bytes into the input queue, finishes pending
// writes, and completes the pending event wait, so that the port behaves like the
// platform's overlapped serial driver.
#pragma once

#include "platform/comm/ByteQueue.h"
#include "platform/comm/CommTypes.h"
#include "platform/comm/DeviceLines.h"
#include "platform/comm/KernelObjects.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace comm {

class CommPort final : public KernelObject {
public:
    // Opens `path` exclusively in raw mode; nullptr with `error` (errno) on failure.
    static std::shared_ptr<CommPort> Open(const std::string& path, DWORD& error);
    ~CommPort() override;
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;

    void HandleClosed() override;

    // The comm functions; each sets the last error when it answers false.
    bool GetState(DCB& dcb);
    bool SetState(const DCB& dcb);
    bool Setup(DWORD inQueue, DWORD outQueue);
    bool SetTimeouts(const COMMTIMEOUTS& timeouts);
    bool SetMask(DWORD mask);
    bool WaitEvent(DWORD* mask, OVERLAPPED* overlapped);
    bool Read(void* buffer, DWORD count, DWORD* read, OVERLAPPED* overlapped);
    bool Write(const void* buffer, DWORD count, DWORD* written, OVERLAPPED* overlapped);
    bool Result(OVERLAPPED* overlapped, DWORD* transferred, bool wait);
    bool Cancel(OVERLAPPED* overlapped);
    bool ClearError(DWORD* errors, COMSTAT* status);
    bool Purge(DWORD flags);
    bool Escape(DWORD function);
    bool ModemStatus(DWORD* status);
    bool Properties(COMMPROP* properties);

    explicit CommPort(int fd, int wakeFd);  // use Open

private:
    struct PendingWrite {
        OVERLAPPED* overlapped;
        std::vector<char> data;
        std::size_t done = 0;
    };
    struct PendingWait {
        OVERLAPPED* overlapped;
        DWORD* mask;
    };

    void MonitorLoop();
    short PollEvents() const;
    int PollTimeout() const;
    void ReceiveAvailable();
    // EV_RX80FULL once each time the input queue becomes four fifths full, else 0.
    DWORD Rx80Event();
    void SendPending();
    void WatchLines();
    void CheckTxEmpty();
    void HangUp(int error);
    // Notes a failed write as a line error; true when it hung the line up (EIO).
    bool WriteFailed(int error);
    void RaiseEvents(DWORD events);
    void Complete(OVERLAPPED* overlapped, DWORD error, DWORD transferred);
    void AbortWrites(DWORD error);
    void Wake() const;
    bool Fail(DWORD error) const;
    bool Closed() const;
    bool IsPending(const OVERLAPPED* overlapped) const;

    const int fd_;
    const int wakeFd_;
    std::thread monitor_;

    mutable std::mutex mutex_;  // guards everything below and every OVERLAPPED in use
    bool closed_ = false;
    bool hungUp_ = false;
    int hangUpError_ = 0;
    DCB dcb_;
    ByteQueue input_{4096};
    DWORD outQueueSize_ = 2048;
    DWORD mask_ = 0;
    DWORD history_ = 0;  // events that happened while no wait was pending
    DWORD errors_ = 0;   // CE_* bits since the last ClearCommError
    bool txEmptyDue_ = false;
    bool rx80Reported_ = false;
    std::optional<PendingWait> wait_;
    std::deque<PendingWrite> writes_;
    std::optional<LineCounters> lineCounters_;  // none on a PTY
};

}  // namespace comm
