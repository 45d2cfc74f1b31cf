// The single-instance guard: admission by an exclusive lock per instance slot, and a socket on
// which a refused start asks the admitted one to raise its window. Both live in the private
// instance folder (InstanceFolder) under the instance name (InstanceName).
#pragma once

#include "platform/core/String.h"

#include <cstdint>
#include <functional>
#include <memory>

class InstanceLock;
class RaiseListener;

// Where one instance name keeps its lock files and its socket. The name's base part is cut
// where the socket path would not fit a sockaddr_un; the hash part is always kept.
struct InstancePaths {
    InstancePaths(const String& folder, const String& instanceName);
    // The lock file of admission slot `slot` (0 for the first).
    String LockFile(int slot) const;
    String socket;

private:
    String stem_;
};

class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(InstancePaths paths);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // Admits this start when fewer than `limit` instances hold a slot: it then holds one and
    // serves raise requests with `onRaise` on this (the GUI) thread; returns true. Otherwise
    // asks the last admitted instance to raise its window and returns false. Raises EOSError
    // when the check itself fails (the start cannot know whether it may go on).
    bool Admit(int limit, std::function<void()> onRaise);
    // Whether the raise request of a refused start reached a running instance.
    bool RaiseDelivered() const { return raiseDelivered_; }
    // Gives up the slot and the socket; the next start can be admitted.
    void Release();

    // How long a refused start keeps trying to reach an instance that is still starting.
    static constexpr std::uint32_t kRaisePatienceMs = 2000;

private:
    InstancePaths paths_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<RaiseListener> listener_;
    bool raiseDelivered_ = false;
};
