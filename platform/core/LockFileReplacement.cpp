#include "platform/core/LockFileReplacement.h"

#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/HeldLocks.h"
#include "platform/core/LeftCopies.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/LockFileAccess.h"
#include "platform/core/NameBeside.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

namespace fs = FileSystemCalls;

bool SameFile(const struct stat& One, const struct stat& Other) {
    return One.st_dev == Other.st_dev && One.st_ino == Other.st_ino;
}

// Whether this process may write the guarded file, or make it where it is missing: a lock file
// is replaced for the file's writers alone.
bool MayWrite(const QByteArray& GuardedPath) {
    if (fs::Access(GuardedPath.constData(), W_OK) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        return false;
    }
    const std::string folder = FolderOf(GuardedPath.toStdString());
    return fs::Access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

// Whether this process may move the old lock file's name: in a sticky folder only the lock file's
// owner, the folder's owner and root may (the kernel's rule). Known before the wait for the old
// lock file's holders, which would otherwise be in vain.
bool MayMoveTheName(const struct stat& Old, const QByteArray& LockPath) {
    const uid_t me = ::geteuid();
    if (me == 0 || Old.st_uid == me) {
        return true;
    }
    const std::string folderPath = FolderOf(LockPath.toStdString());
    struct stat folder {};
    if (fs::Stat(folderPath.empty() ? "." : folderPath.c_str(), &folder) != 0) {
        return false;
    }
    return (folder.st_mode & S_ISVTX) == 0 || folder.st_uid == me;
}

// The new lock file under a name beside the old, and its descriptor. The name goes with it,
// holding the new lock file or, after the swap, the old one; the descriptor too, unless handed
// on.
class Replacement {
public:
    Replacement(const std::string& LockPath, const LockFileMaker& Make) {
        constexpr int kTries = 100;
        for (int attempt = 0; attempt < kTries && fd_ < 0; ++attempt) {
            path_ = NameBeside(LockPath, kNewContentSuffix);
            fd_ = Make(path_);
            if (fd_ < 0 && errno != EEXIST) {
                break;
            }
        }
        made_ = fd_ >= 0;
    }
    ~Replacement() {
        if (made_ && !keepName_) {
            fs::Unlink(path_.c_str());
        }
        if (fd_ >= 0) {
            fs::Close(fd_);
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    int Fd() const { return fd_; }
    const char* Path() const { return path_.c_str(); }
    // Leaves the name where it is: it holds the old lock file, which another still holds.
    void KeepName() { keepName_ = true; }
    int HandOn() { return std::exchange(fd_, -1); }

private:
    std::string path_;
    int fd_ = -1;
    bool made_ = false;
    bool keepName_ = false;
};

// What a wait for the holders that gave up refuses with: a holder past the bound, a name to open
// again, or, for a table that cannot be read, no safe replacement.
int ReplacementRefusal(int WaitError) {
    return WaitError == kLockHeld || WaitError == EAGAIN ? WaitError : EACCES;
}

}  // namespace

ReplacedLock ReplaceLockFile(const QByteArray& LockPath, const QByteArray& GuardedPath,
                             const LockFileMaker& Make, const WaitBound& Bound) {
    struct stat old {};
    if (!MayWrite(GuardedPath)) {
        return {-1, EACCES};
    }
    if (fs::Stat(LockPath.constData(), &old) != 0) {
        return {-1, EAGAIN};
    }
    if (!MayMoveTheName(old, LockPath)) {
        return {-1, EACCES};
    }
    // Where the lock table cannot tell who holds the old one, a holder unseen would write beside
    // the writer that replaced it.
    const HeldLocks table(LockPath.constData());
    if (!table.Tells()) {
        return {-1, EACCES};
    }
    Replacement made(LockPath.toStdString(), Make);
    struct stat mine {};
    if (made.Fd() < 0 || fs::FileStat(made.Fd(), &mine) != 0) {
        return {-1, EACCES};
    }
    const bool guardedThere = FitLockFileAccess(made.Fd(), mine, GuardedPath.constData());
    if (fs::Lock(made.Fd(), LOCK_EX | LOCK_NB) != 0) {
        return {-1, EACCES};
    }
    // A name another writer replaced meanwhile is opened again.
    const auto stillNamed = [&] {
        struct stat named {};
        return fs::Stat(LockPath.constData(), &named) == 0 && SameFile(named, old);
    };
    if (const int held = table.WaitTillNobodyLocks(old.st_ino, Bound, stillNamed)) {
        return {-1, ReplacementRefusal(held)};
    }
    if (fs::Exchange(made.Path(), LockPath.constData()) != 0) {
        return {-1, EACCES};
    }
    // The name beside now holds what the swap took away: the old lock file, or another writer's
    // replacement of it.
    struct stat replaced {};
    const int held = fs::Stat(made.Path(), &replaced) == 0
                         ? table.WaitTillNobodyLocks(replaced.st_ino, Bound)
                         : 0;
    if (held != 0) {
        // Its holder took it before the swap and writes: the name goes back to it.
        struct stat named {};
        if (fs::Stat(LockPath.constData(), &named) != 0 || !SameFile(named, mine) ||
            fs::Exchange(made.Path(), LockPath.constData()) != 0) {
            made.KeepName();
        }
        return {-1, ReplacementRefusal(held)};
    }
    return {made.HandOn(), 0, guardedThere};
}
