// Another process that holds a lock file, or a file's own lock, as another program of this kind in
// its sync, a stopped one, or another user's `flock -x <lock> sleep 1d` would: a forked child that
// opens the file as asked (as the user asked, where the tests run as root), takes its lock and
// keeps it until the holder goes, or at the latest for a while, so that a writer that waits for
// it without end fails its test after that while instead of holding the run.
#pragma once

#include "tests/kit/TestLimits.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/OrdinaryUser.h"

#include <QtCore/QByteArray>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

// The lock the child takes: flock's, exclusive or shared, or a record lock of the open file
// (fcntl's OFD lock) for reading or for writing.
enum class HeldLock { Exclusive, Shared, RecordRead, RecordWrite };

inline bool TakeLock(int Fd, HeldLock Lock) {
    if (Lock == HeldLock::Exclusive || Lock == HeldLock::Shared) {
        return ::flock(Fd, (Lock == HeldLock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
    }
    struct flock whole {};
    whole.l_type = Lock == HeldLock::RecordRead ? F_RDLCK : F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(Fd, F_OFD_SETLK, &whole) == 0;
}

class LockHolder {
public:
    // What the child came to: the lock held, or the lock file not opened (its bits keep the user
    // out), or not locked.
    enum class Start { Held, NotOpened, NotLocked };

    // Opens LockPath with Flags (O_RDONLY: a reader's descriptor), as User where the tests run
    // as root (its own group alone), or as this process's user with User 0, and takes Lock.
    LockHolder(const QByteArray& LockPath, int Flags, uid_t User = 0,
               HeldLock Lock = HeldLock::Exclusive) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        const auto hold = ScaledLimit(std::chrono::seconds(10));
        child_ = std::make_unique<ForkedChild>([&] {
            ::close(ready[0]);
            const auto tell = [&](Start What) {
                const char byte = char(What);
                return ::write(ready[1], &byte, 1) == 1;
            };
            if (User != 0 && RunningAsRoot() && !BecomeUser(User, gid_t(User))) {
                return 1;
            }
            const int fd = ::open(LockPath.constData(), Flags | O_CLOEXEC);
            if (fd < 0) {
                return tell(Start::NotOpened) ? 0 : 1;
            }
            if (!TakeLock(fd, Lock)) {
                return tell(Start::NotLocked) ? 0 : 1;
            }
            tell(Start::Held);
            std::this_thread::sleep_for(hold);
            return 0;
        });
        ::close(ready[1]);
        char byte = 0;
        if (::read(ready[0], &byte, 1) == 1) {
            start_ = Start(byte);
        }
        ::close(ready[0]);
    }
    ~LockHolder() { LetGo(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool Holds() const { return start_ == Start::Held; }
    Start Started() const { return start_; }
    // Ends the child, and with it its lock.
    void LetGo() {
        if (child_ && child_->Running()) {
            ::kill(child_->Pid(), SIGKILL);
        }
        child_.reset();
    }

private:
    std::unique_ptr<ForkedChild> child_;
    Start start_ = Start::NotLocked;
};
