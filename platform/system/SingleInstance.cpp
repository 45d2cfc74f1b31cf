/*
 * Limits how many instances run at once by means of numbered lock files, and lets a refused
 * instance signal a running one over a socket. InstancePaths derives the lock and socket names
 * from one stem, shortened if the socket path would be too long. SingleInstanceGuard::Admit then
 * either takes a free slot and listens, or sends a raise request and returns false.
 */
#include "platform/system/SingleInstance.h"

#include "platform/core/Exception.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/RaiseChannel.h"

#include <cerrno>

namespace {

const String kSocketSuffix = QStringLiteral(".sock");

// The name with its base part (before the last "-") cut to at most `bytes` of UTF-8.
String CutBase(const String& name, qsizetype bytes) {
    const qsizetype dash = name.lastIndexOf(u'-');
    String base = dash < 0 ? String() : name.left(dash);
    const String rest = dash < 0 ? name : name.mid(dash);
    while (!base.isEmpty() && base.toLocal8Bit().size() > bytes) {
        base.chop(1);
    }
    return base + rest;
}

}  // namespace

InstancePaths::InstancePaths(const String& folder, const String& instanceName) {
    const String prefix = folder + u'/';
    String name = instanceName;
    // With a limit of 100 bytes, a 105-byte path is 5 over, so a 12-byte base is cut to 7; the
    // part from the last dash on is never shortened.
    const qsizetype over =
        (prefix + name + kSocketSuffix).toLocal8Bit().size() - qsizetype(MaxSocketPathBytes());
    if (over > 0) {
        const qsizetype dash = name.lastIndexOf(u'-');
        const qsizetype baseBytes = dash < 0 ? 0 : name.left(dash).toLocal8Bit().size();
        if (over > baseBytes) {
            throw EOSError(QStringLiteral("The instance folder %1 is too long a path for a socket")
                               .arg(folder),
                           ENAMETOOLONG);
        }
        name = CutBase(name, baseBytes - over);
    }
    stem_ = prefix + name;
    socket = stem_ + kSocketSuffix;
}

// Slot 0 gives "<stem>.lock", slot 2 "<stem>.2.lock".
String InstancePaths::LockFile(int slot) const {
    return slot == 0 ? stem_ + QStringLiteral(".lock")
                     : stem_ + QStringLiteral(".%1.lock").arg(slot);
}

SingleInstanceGuard::SingleInstanceGuard(InstancePaths paths) : paths_(std::move(paths)) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    Release();
}

bool SingleInstanceGuard::Admit(int limit, std::function<void()> onRaise) {
    // A limit of 0 or less tries no slot and counts as refused.
    for (int slot = 0; slot < limit && !lock_; ++slot) {
        lock_ = InstanceLock::TryAcquire(paths_.LockFile(slot));
    }
    if (!lock_) {
        raiseDelivered_ = SendRaise(paths_.socket, kRaisePatienceMs);
        return false;
    }
    try {
        listener_ = std::make_unique<RaiseListener>(paths_.socket, std::move(onRaise));
    } catch (...) {
        // Without a listener the instance is not admitted, so its slot is freed for others before
        // the error goes on.
        lock_.reset();
        throw;
    }
    return true;
}

void SingleInstanceGuard::Release() {
    // Listening stops before the slot is freed, so a successor cannot take the lock while this
    // listener still exists.
    listener_.reset();
    lock_.reset();
}
