// The Unix socket through which a refused start asks the running instance to raise its
// window: the client writes "raise"; the instance serves the socket on the GUI thread.
#pragma once

#include "platform/core/String.h"
#include "platform/system/FileDescriptor.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

// The longest socket path a sockaddr_un holds (its terminating NUL excluded).
std::size_t MaxSocketPathBytes();

class RaiseListener {
public:
    // Listens at `socketPath`, replacing whatever is there: the caller holds the instance lock,
    // so a socket found there was left by an instance that died. Raises EOSError on failure.
    // `onRaise` runs on the thread that made the listener (the GUI thread) for every request.
    RaiseListener(const String& socketPath, std::function<void()> onRaise);
    // Removes the socket file unless a later instance has put its own there.
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

private:
    void AcceptPending();
    void Serve(int connection);

    String path_;
    FileDescriptor socket_;
    ino_t inode_ = 0;
    std::function<void()> onRaise_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Asks the instance listening at `socketPath` to raise its window. When nobody listens yet
// (the instance may still be starting) it tries again every 50 ms for `patienceMs`, through
// the platform clock. True when the request was handed over.
bool SendRaise(const String& socketPath, std::uint32_t patienceMs);
