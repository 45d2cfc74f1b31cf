// The replacement of a lock file its writer may not open, and the check every taker makes after
// its lock: two writers never hold one file's lock at once, whatever moment another writer
// replaces the lock file at. The moments come through the file system calls' hooks, the lock
// file the process may not open as an open the hook refuses.
#include "platform/core/BoundedLock.h"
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
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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

// Another writer replaces the lock file while this one waits for the old one's holder: the old
// one, its name gone, is waited for no longer (once removed, its inode may be another lock file's,
// held by that writer), and the name is taken again.
TEST_F(LockFileReplacement, ANameReplacedDuringTheWaitForTheOldHolderIsTakenAgain) {
    LockHolder holder(lock_, O_RDWR);
    ASSERT_TRUE(holder.Holds());
    const QByteArray other = QFile::encodeName(dir_.Path("other.lock"));
    TempFolder::Put(dir_.Path("other.lock"), "");
    const FakeClock clock;
    const std::uint64_t start = clock.TickCount();
    bool replaced = false;
    const ScopedHook hook([&](const Site& site) {
        if (IsLockFileOpen(site)) {
            return EACCES;
        }
        if (!replaced && site.call == Call::Open && site.phase == Phase::Before &&
            std::strcmp(site.path, "/proc/locks") == 0) {
            replaced = ::rename(other.constData(), lock_.constData()) == 0;
        }
        return 0;
    });
    const ExclusiveFileLock lock(QFile::encodeName(path_));
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(lock.Held());
    EXPECT_LT(clock.TickCount() - start, std::uint64_t(kLockWaitLimitMs));
    EXPECT_EQ(Folder(), QStringList({"s.ini", "s.ini.lock"}));
}

// The replacement's waits share the one bound of the take: a holder since before the look that
// lets go late in the bound, and another that takes the old lock file just before the swap, hold
// the writer for the bound in all, not for a bound after each.
TEST_F(LockFileReplacement, AReplacementWaitsOneBoundInAll) {
    std::optional<LockHolder> first(std::in_place, lock_, O_RDWR);
    ASSERT_TRUE(first->Holds());
    std::optional<LockHolder> second;
    const FakeClock clock;
    const std::uint64_t start = clock.TickCount();
    const ScopedHook hook([&](const Site& site) {
        if (IsLockFileOpen(site)) {
            return EACCES;
        }
        if (site.phase != Phase::Before) {
            return 0;
        }
        if (first && site.call == Call::Open && std::strcmp(site.path, "/proc/locks") == 0 &&
            clock.TickCount() - start >= kLockWaitLimitMs - 1000) {
            first.reset();
        }
        if (site.call == Call::Exchange && !second) {
            second.emplace(lock_, O_RDWR);
        }
        return 0;
    });
    const ExclusiveFileLock lock(QFile::encodeName(path_));
    ASSERT_TRUE(second && second->Holds());
    EXPECT_EQ(lock.Error(), kLockHeld);
    const std::uint64_t waited = clock.TickCount() - start;
    EXPECT_GE(waited, kLockWaitLimitMs);
    EXPECT_LE(waited, kLockWaitLimitMs + 50) << "one bound in all";
}

// The id of the mount /proc is reached through: a file system whose locks the kernel's table
// lists for no file of the test's, as a network one's would leave out other machines' holders.
std::uint64_t ProcMountId() {
    struct statx status {};
    return ::statx(AT_FDCWD, "/proc", 0, STATX_MNT_ID, &status) == 0 ? status.stx_mnt_id : 0;
}

// A lock file this process may not open is replaced while nobody holds it, and the new one is
// held; where another process holds the old one (since before the replacement looked, or from
// between its look and the swap of the names) past the wait, the write is refused as held and
// the old lock file stays; where no swap can be made safely, or the lock table cannot tell who
// holds the old one, it is refused naming the lock file's owner. No file is left beside it. While
// it waits for a holder it saw, the name keeps leading to the file held. Each case runs where
// stat gives the files the device the lock table names them by, and where it gives them another,
// as it does for a btrfs subvolume. The waits run on the fake clock.
TEST_F(LockFileReplacement, ALockFileItsWriterMayNotOpenIsReplacedOnlyWhenNobodyHoldsIt) {
    enum class Holder { None, Before, BetweenTheLookAndTheSwap };
    const auto onlyFor = [](Call Which, std::function<int(const Site&)> Answer) {
        return [Which, Answer](const Site& site) { return site.call == Which ? Answer(site) : 0; };
    };
    const auto opening = [](const char* Path, int Error) {
        return [Path, Error](const Site& site) {
            return site.call == Call::Open && std::strcmp(site.path, Path) == 0 ? Error : 0;
        };
    };
    const struct {
        const char* what;
        Holder holder;
        std::function<int(const Site&)> fail;    // an errno for a call before it, or 0
        std::function<void(const Site&)> after;  // a change of what a call found
        ExclusiveFileLock::Refusal refusal;
        int error;
    } cases[] = {
        {"nobody holds it", Holder::None, nullptr, nullptr, ExclusiveFileLock::Refusal::None, 0},
        {"held since before the look", Holder::Before, nullptr, nullptr,
         ExclusiveFileLock::Refusal::Locking, kLockHeld},
        {"held from between the look and the swap", Holder::BetweenTheLookAndTheSwap, nullptr,
         nullptr, ExclusiveFileLock::Refusal::Locking, kLockHeld},
        {"no /proc/locks", Holder::None, opening("/proc/locks", ENOENT), nullptr,
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"no /proc/self/mountinfo", Holder::None, opening("/proc/self/mountinfo", ENOENT), nullptr,
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a kernel that names no mount", Holder::None,
         onlyFor(Call::MountId, [](const Site&) { return ENOSYS; }), nullptr,
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a file system whose locks the table does not list whole", Holder::None, nullptr,
         [mount = ProcMountId()](const Site& site) {
             if (site.call == Call::MountId) {
                 *site.mount = mount;
             }
         },
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"another PID namespace than the machine's first", Holder::None, nullptr,
         [](const Site& site) {
             if (site.call == Call::Stat && std::strcmp(site.path, "/proc/self/ns/pid") == 0) {
                 site.status->st_ino = 4026532000;
             }
         },
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a file system that swaps no names", Holder::None,
         onlyFor(Call::Exchange, [](const Site&) { return EINVAL; }), nullptr,
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a folder that takes no swap of the lock file", Holder::None,
         onlyFor(Call::Exchange, [](const Site&) { return EPERM; }), nullptr,
         ExclusiveFileLock::Refusal::Opening, EACCES},
        {"a process that may not write the file", Holder::None,
         onlyFor(Call::Access, [](const Site&) { return EACCES; }), nullptr,
         ExclusiveFileLock::Refusal::Opening, EACCES},
    };
    // The device of a btrfs subvolume, which the lock table never names.
    const dev_t kSubvolume = makedev(0, 0x2d);
    for (const bool subvolume : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (subvolume ? ", on a subvolume" : ""));
            SetUp();
            const ino_t before = NamedInode();
            std::optional<LockHolder> holder;
            if (c.holder == Holder::Before) {
                holder.emplace(lock_, O_RDWR);
                ASSERT_TRUE(holder->Holds());
            }
            const FakeClock clock;
            // Whether, while the replacement waited for a holder it had seen, the name led
            // elsewhere than to the file held, so that other takers waited on the replacement
            // instead.
            bool movedWhileHeld = false;
            const ScopedHook hook([&](const Site& site) {
                if (IsLockFileOpen(site)) {
                    return EACCES;
                }
                if (site.phase == Phase::After) {
                    if (subvolume && site.status != nullptr) {
                        site.status->st_dev = kSubvolume;
                    }
                    if (c.after) {
                        c.after(site);
                    }
                    return 0;
                }
                if (c.holder == Holder::Before && site.call == Call::Open &&
                    std::strcmp(site.path, "/proc/locks") == 0) {
                    movedWhileHeld = movedWhileHeld || NamedInode() != before;
                }
                if (c.holder == Holder::BetweenTheLookAndTheSwap && site.call == Call::Exchange &&
                    !holder) {
                    holder.emplace(lock_, O_RDWR);
                }
                return c.fail ? c.fail(site) : 0;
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
}

}  // namespace lock_replacement_test
