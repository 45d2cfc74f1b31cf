// The replacement of a lock file its writer may not open, and the check every taker makes after
// its lock: two writers never hold one file's lock at once, whatever moment another writer
// replaces the lock file at. The moments come through the file system calls' hooks, the lock
// file the process may not open as an open the hook refuses.
#include "platform/core/FileErrors.h"
#include "platform/core/FileLock.h"
#include "platform/core/FileSystemCalls.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace lock_replacement_test {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

class LockFileReplacement : public ::testing::Test {
protected:
    void SetUp() override {
        TempFolder::Put(path_, "[S]\r\nk=0\r\n");
        TempFolder::Put(dir_.Path("s.ini.lock"), "");
    }
    ino_t NamedInode() const {
        struct stat named {};
        ::stat(lock_.constData(), &named);
        return named.st_ino;
    }
    // Whether another open of the file the name leads to finds it locked.
    bool NamedFileHeld() const {
        const int fd = ::open(lock_.constData(), O_RDWR | O_CLOEXEC);
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return held;
    }
    QStringList Folder() const {
        return QDir(dir_.Path("")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    bool IsLockFileOpen(const Site& site) const {
        return site.call == Call::Open && site.phase == Phase::Before && site.path != nullptr &&
               lock_ == site.path;
    }

    TempFolder dir_;
    const String path_ = dir_.Path("s.ini");
    const QByteArray lock_ = QFile::encodeName(dir_.Path("s.ini.lock"));
};

// Another writer replaces the lock file between this taker's lock and its check: the taker lets
// the old one go and holds the one the name now leads to, which that writer's next taker waits
// for.
TEST_F(LockFileReplacement, ATakerWhoLockedAReplacedLockFileGoesBackToTheNewOne) {
    const int old = ::open(lock_.constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(old, 0);
    const QByteArray replacement = QFile::encodeName(dir_.Path("other.lock"));
    TempFolder::Put(dir_.Path("other.lock"), "");
    bool replaced = false;
    const ScopedHook hook([&](const Site& site) {
        if (site.call == Call::Lock && site.phase == Phase::After && !replaced) {
            replaced = ::rename(replacement.constData(), lock_.constData()) == 0;
        }
        return 0;
    });
    const ExclusiveFileLock lock(QFile::encodeName(path_));
    ASSERT_TRUE(replaced);
    ASSERT_TRUE(lock.Held());
    EXPECT_TRUE(NamedFileHeld()) << "the new lock file";
    EXPECT_EQ(::flock(old, LOCK_EX | LOCK_NB), 0) << "the old one let go";
    ::close(old);
}

// A lock file this process may not open is replaced while nobody holds it, and the new one is
// held; where another process holds the old one (since before the replacement looked, or from
// between its look and the swap of the names) past the wait, the write is refused as held and
// the old lock file stays; where no swap can be made safely, it is refused naming the lock file's
// owner. No file is left beside it. While it waits for a holder it saw, the name keeps leading to
// the file held. The waits run on the fake clock.
TEST_F(LockFileReplacement, ALockFileItsWriterMayNotOpenIsReplacedOnlyWhenNobodyHoldsIt) {
    enum class Holder { None, Before, BetweenTheLookAndTheSwap };
    const struct {
        const char* what;
        Holder holder;
        std::function<int(const Site&)> fail;  // an errno for a call, or 0
        ExclusiveFileLock::Refusal refusal;
        int error;
    } cases[] = {
        {"nobody holds it", Holder::None, nullptr, ExclusiveFileLock::Refusal::None, 0},
        {"held since before the look", Holder::Before, nullptr, ExclusiveFileLock::Refusal::Locking,
         kLockHeld},
        {"held from between the look and the swap", Holder::BetweenTheLookAndTheSwap, nullptr,
         ExclusiveFileLock::Refusal::Locking, kLockHeld},
        {"no /proc/locks", Holder::None,
         [](const Site& site) {
             return site.call == Call::Open && std::strcmp(site.path, "/proc/locks") == 0 ? ENOENT
                                                                                          : 0;
         },
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a file system that swaps no names", Holder::None,
         [](const Site& site) { return site.call == Call::Exchange ? EINVAL : 0; },
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a folder that takes no swap of the lock file", Holder::None,
         [](const Site& site) { return site.call == Call::Exchange ? EPERM : 0; },
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a process that may not write the file", Holder::None,
         [](const Site& site) { return site.call == Call::Access ? EACCES : 0; },
         ExclusiveFileLock::Refusal::Opening, EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const ino_t before = NamedInode();
        std::optional<LockHolder> holder;
        if (c.holder == Holder::Before) {
            holder.emplace(lock_, O_RDWR);
            ASSERT_TRUE(holder->Holds());
        }
        const FakeClock clock;
        // Whether, while the replacement waited for a holder it had seen, the name led elsewhere
        // than to the file held, so that other takers waited on the replacement instead.
        bool movedWhileHeld = false;
        const ScopedHook hook([&](const Site& site) {
            if (IsLockFileOpen(site)) {
                return EACCES;
            }
            if (c.holder == Holder::Before && site.call == Call::Open &&
                std::strcmp(site.path, "/proc/locks") == 0) {
                movedWhileHeld = movedWhileHeld || NamedInode() != before;
            }
            if (c.holder == Holder::BetweenTheLookAndTheSwap && site.call == Call::Exchange &&
                site.phase == Phase::Before && !holder) {
                holder.emplace(lock_, O_RDWR);
            }
            return c.fail && site.phase == Phase::Before ? c.fail(site) : 0;
        });
        std::optional<ExclusiveFileLock> lock(std::in_place, QFile::encodeName(path_));
        EXPECT_EQ(lock->Refused(), c.refusal);
        EXPECT_EQ(lock->Error(), c.error);
        EXPECT_EQ(lock->LockFileOwner(),
                  c.refusal == ExclusiveFileLock::Refusal::Opening ? ::geteuid() : uid_t(-1));
        if (c.holder != Holder::None) {
            EXPECT_TRUE(holder->Holds());
        }
        EXPECT_FALSE(movedWhileHeld);
        EXPECT_EQ(NamedInode() == before, c.refusal != ExclusiveFileLock::Refusal::None)
            << "replaced only where held";
        EXPECT_EQ(NamedFileHeld(), lock->Held() || c.holder != Holder::None);
        lock.reset();
        holder.reset();
        EXPECT_EQ(Folder(), QStringList({"s.ini", "s.ini.lock"}));
    }
}

}  // namespace lock_replacement_test
