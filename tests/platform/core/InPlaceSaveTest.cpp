// A save by a member of a shared file's group, who cannot give a new file the file's owner, writes
// the file in place: the new content must fit before anything is touched, the old content is
// copied beside the file first, a failure is reported with the old content written back, and a
// process ended at any moment leaves the old content whole in the file or in the copy.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace in_place_save_test {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

// The child's answers.
enum Outcome { kRaisedAsExpected = 10, kSaved, kRaisedOtherwise };

class InPlaceSave : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) {
            GTEST_SKIP() << "the cases need a file of another user";
        }
        ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0777), 0);
        PutOld();
    }
    static QByteArray Native(const String& path) { return QFile::encodeName(path); }
    // The old content in the owner's file, 0660, which the saver may write as a group member.
    void PutOld() {
        QFile::remove(path_);
        TempFolder::Put(path_, old_);
        ASSERT_TRUE(GiveTo(path_, kOtherMember, kSharedGroup));
        ASSERT_EQ(::chmod(Native(path_).constData(), 0660), 0);
    }
    struct stat StatusOf() const {
        struct stat status {};
        EXPECT_EQ(::stat(Native(path_).constData(), &status), 0);
        return status;
    }
    // What a save left beside the file, but the writers' lock file, which stays.
    QStringList Others() const {
        QStringList names = QDir(dir_.Path("")).entryList(QDir::Files | QDir::Hidden);
        names.removeOne("shared.qxd");
        names.removeOne("shared.qxd.lock");
        return names;
    }
    // Runs Save as the saver, a member of the file's group.
    static int AsGroupMember(const std::function<int()>& Save) {
        return RunAsOrdinaryUser(Save, {kSharedGroup});
    }
    String Expected(int error) const {
        return String("Cannot create file \"%1\". %2").arg(path_, FileErrorText(error));
    }
    // Runs Save as a member of the file's group and tells whether it raised Expected(Error), or
    // saved where Error is 0.
    int SaveAsMember(const std::string& Bytes, int Error,
                     const std::function<ScopedHook()>& Hook) const {
        return AsGroupMember([&] {
            const ScopedHook hook = Hook();
            const String message =
                MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, Bytes); });
            const bool expected =
                Error == 0 ? message == "<no exception>" : message == Expected(Error);
            return expected ? 0 : 1;
        });
    }
    // The file's modification time, which a save that touched nothing leaves.
    std::pair<long, long> TouchedAt() const {
        const struct stat status = StatusOf();
        return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }

    TempFolder dir_;
    const String path_ = dir_.Path("shared.qxd");
    const std::string old_ = std::string(1000, 'o');
    const std::string new_ = std::string(9000, 'n');
};

// Fails the Nth call of one kind, and every call of it after the Nth when Again.
ScopedHook FailFrom(Call failing, int nth, int error, bool again) {
    return ScopedHook([=, seen = 0](const Site& site) mutable {
        if (site.phase != Phase::Before || site.call != failing) {
            return 0;
        }
        ++seen;
        return seen == nth || (again && seen > nth) ? error : 0;
    });
}

// A file system that reserves no blocks ahead, with Available bytes free to ordinary users and
// Free in all (root's reserve included).
ScopedHook NoReservationWithRoom(std::size_t Available, std::size_t Free) {
    return ScopedHook([=](const Site& site) {
        if (site.call == Call::Reserve && site.phase == Phase::Before) {
            return EOPNOTSUPP;
        }
        if (site.call == Call::FreeSpace && site.phase == Phase::After) {
            site.room->f_frsize = 1;
            site.room->f_bavail = Available;
            site.room->f_bfree = Free;
        }
        return 0;
    });
}

TEST_F(InPlaceSave, AFailureIsReportedAndTheOldContentStaysOrIsWrittenBack) {
    const struct {
        const char* what;
        std::function<void()> fault;  // set in the child before the save
        std::function<ScopedHook()> hook;
        int error;
        bool untouched;  // refused before the file was opened for a write
        bool copyLeft;   // the old content could not be written back
    } cases[] = {
        {"past the file size limit",
         [] {
             const rlimit limit{4096, 4096};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         [] { return FailFrom(Call::Write, 0, 0, false); }, EFBIG, true, false},
        {"no room for the copy", [] {}, [] { return FailFrom(Call::Write, 1, ENOSPC, false); },
         ENOSPC, true, false},
        {"no room for the new content", [] {},
         [] { return FailFrom(Call::Reserve, 1, ENOSPC, false); }, ENOSPC, true, false},
        {"the write in place fails", [] {}, [] { return FailFrom(Call::Write, 2, EIO, false); },
         EIO, false, false},
        {"the truncation fails", [] {}, [] { return FailFrom(Call::Truncate, 1, EIO, false); }, EIO,
         false, false},
        {"the write in place and the writing back fail", [] {},
         [] { return FailFrom(Call::Write, 2, EIO, true); }, EIO, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutOld();
        const struct stat before = StatusOf();
        EXPECT_EQ(AsGroupMember([&] {
                      c.fault();
                      const ScopedHook hook = c.hook();
                      const String message =
                          MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, new_); });
                      return message == Expected(c.error)  ? kRaisedAsExpected
                             : message == "<no exception>" ? kSaved
                                                           : kRaisedOtherwise;
                  }),
                  kRaisedAsExpected);
        const struct stat after = StatusOf();
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, kOtherMember);
        if (c.untouched) {
            EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        }
        const QStringList others = Others();
        if (c.copyLeft) {
            ASSERT_EQ(others.size(), 1);
            EXPECT_EQ(TempFolder::Bytes(dir_.Path(others[0].toUtf8().constData())), old_);
            QFile::remove(dir_.Path(others[0].toUtf8().constData()));
        } else {
            EXPECT_EQ(TempFolder::Bytes(path_), old_);
            EXPECT_EQ(others, QStringList());
        }
    }
}

// Ended just before or after each file system call, the save leaves the old content whole: in
// the file, or, while the file is being written, in the copy beside it. The new content is the
// shorter, so that the file is a mix of both until it is cut to its new length.
TEST_F(InPlaceSave, AProcessEndedAroundAnyCallLeavesTheOldContentWhole) {
    const std::string shorter(500, 'n');
    std::map<std::string, int> endings;
    for (const Phase phase : {Phase::Before, Phase::After}) {
        for (long call = 1;; ++call) {
            SCOPED_TRACE(testing::Message()
                         << (phase == Phase::Before ? "before" : "after") << " call " << call);
            PutOld();
            const int status = AsGroupMember([&] {
                const ScopedHook hook([&](const Site& site) {
                    if (site.phase == phase && site.number == call) {
                        ::kill(::getpid(), SIGKILL);
                    }
                    return 0;
                });
                WriteFileAtomically(path_, shorter);
                return 0;
            });
            const std::string left = TempFolder::Bytes(path_);
            const QStringList others = Others();
            if (status == 0) {
                EXPECT_EQ(left, shorter);
                EXPECT_EQ(others, QStringList());
                break;
            }
            ASSERT_EQ(status, 128 + SIGKILL);
            ASSERT_LE(others.size(), 1);
            const std::string copy =
                others.isEmpty() ? ""
                                 : TempFolder::Bytes(dir_.Path(others[0].toUtf8().constData()));
            if (left == old_ || left == shorter) {
                ++endings[left == old_ ? "old" : "new"];
            } else {
                EXPECT_EQ(copy, old_) << "the file is mixed, and its old content is in the copy";
                ++endings["copy"];
            }
            for (const String& other : others) {
                QFile::remove(dir_.Path(other.toUtf8().constData()));
            }
        }
    }
    EXPECT_GT(endings["old"], 0);
    EXPECT_GT(endings["new"], 0);
    EXPECT_GT(endings["copy"], 0);
}

// The owner swaps the file for another between the save's check and its write: for a link to a
// file of the saver's, or for that file itself by another name. The save refuses, and neither
// the file it checked nor the saver's own file is touched.
TEST_F(InPlaceSave, AFileSwappedAfterTheCheckIsNotWritten) {
    const String mine = dir_.Path("mine.txt");
    const String moved = dir_.Path("moved.qxd");
    const struct {
        const char* what;
        std::function<int(const char* mine, const char* target)> swapIn;
    } cases[] = {
        {"a link to the saver's file",
         [](const char* m, const char* t) { return ::symlink(m, t); }},
        {"the saver's file by another name",
         [](const char* m, const char* t) { return ::link(m, t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutOld();
        QFile::remove(moved);
        QFile::remove(mine);
        TempFolder::Put(mine, "mine");
        ASSERT_TRUE(GiveTo(mine));
        ASSERT_EQ(::chmod(Native(mine).constData(), 0600), 0);
        const QByteArray target = Native(path_);
        const QByteArray mineName = Native(mine);
        const QByteArray movedName = Native(moved);
        EXPECT_EQ(
            SaveAsMember(new_, kReplacedMeanwhile,
                         [&] {
                             return ScopedHook([&, swapped = false](const Site& site) mutable {
                                 const bool writeOpen =
                                     site.call == Call::Open && site.phase == Phase::Before &&
                                     site.path == target && (site.flags & O_ACCMODE) != O_RDONLY;
                                 if (writeOpen && !swapped) {
                                     swapped = true;
                                     ::rename(target.constData(), movedName.constData());
                                     c.swapIn(mineName.constData(), target.constData());
                                 }
                                 return 0;
                             });
                         }),
            0);
        EXPECT_EQ(TempFolder::Bytes(mine), "mine");
        EXPECT_EQ(TempFolder::Bytes(moved), old_);
        QStringList left = Others();
        left.removeAll("mine.txt");
        left.removeAll("moved.qxd");
        EXPECT_EQ(left, QStringList());
        QFile::remove(path_);
    }
}

// A file its saver may write but not read (0620 to a member of its group) keeps no copy of its
// old content: where the file system reserves no blocks, the save goes on only when its free
// space holds the new content, and otherwise is refused before the file is touched.
TEST_F(InPlaceSave, AFileThatKeepsNoCopyIsWrittenOnlyWhereTheNewContentFits) {
    const struct {
        const char* what;
        std::function<ScopedHook()> hook;
        int error;  // 0: saved
    } cases[] = {
        {"blocks reserved", [] { return FailFrom(Call::Write, 0, 0, false); }, 0},
        {"no room for the blocks", [] { return FailFrom(Call::Reserve, 1, ENOSPC, false); },
         ENOSPC},
        {"no reservation, free space enough",
         [] { return FailFrom(Call::Reserve, 1, EOPNOTSUPP, false); }, 0},
        {"no reservation, too little free space", [] { return NoReservationWithRoom(9000, 9000); },
         ENOSPC},
        {"no reservation, the room only in the blocks kept for root",
         [] { return NoReservationWithRoom(9000, std::size_t(1) << 30); }, ENOSPC},
        {"no reservation, the free space unknown",
         [] {
             return ScopedHook([](const Site& site) {
                 if (site.phase != Phase::Before) {
                     return 0;
                 }
                 return site.call == Call::Reserve     ? EOPNOTSUPP
                        : site.call == Call::FreeSpace ? EIO
                                                       : 0;
             });
         },
         EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutOld();
        ASSERT_EQ(::chmod(Native(path_).constData(), 0620), 0);
        const auto before = TouchedAt();
        EXPECT_EQ(SaveAsMember(new_, c.error, c.hook), 0);
        EXPECT_EQ(TempFolder::Bytes(path_), c.error == 0 ? new_ : old_);
        if (c.error != 0) {
            EXPECT_EQ(TouchedAt(), before);
        }
        EXPECT_EQ(StatusOf().st_uid, kOtherMember);
        EXPECT_EQ(StatusOf().st_mode & 07777, 0620u);
        EXPECT_EQ(Others(), QStringList());
    }
}

// A save killed while it writes the file leaves the old content in a copy beside it that the
// file's owner may read; the next save that makes the file whole removes it, and so do the later
// saves for the copies of several killed ones. A save that fails keeps them, and nothing else
// beside the file goes: another file's copy, the new content of a save that renames.
TEST_F(InPlaceSave, ACopyAKilledSaveLeftIsTheOwnersToReadAndGoesWithTheNextWholeSave) {
    const auto killedWhileWriting = [&] {
        return AsGroupMember([&] {
            const ScopedHook hook([](const Site& site) {
                if (site.call == Call::Truncate && site.phase == Phase::Before) {
                    ::kill(::getpid(), SIGKILL);
                }
                return 0;
            });
            WriteFileAtomically(path_, std::string(500, 'n'));
            return 0;
        });
    };
    const QStringList strangers{"other.qxd.abcdef.old", "shared.qxd.abcdef.tmp",
                                "shared.qxd.abcde.old"};
    for (const String& stranger : strangers) {
        TempFolder::Put(dir_.Path(stranger.toUtf8().constData()), "stranger");
    }
    ASSERT_EQ(killedWhileWriting(), 128 + SIGKILL);
    ASSERT_EQ(killedWhileWriting(), 128 + SIGKILL);
    QStringList copies = Others();
    for (const String& stranger : strangers) {
        copies.removeOne(stranger);
    }
    ASSERT_EQ(copies.size(), 2);
    // The first kill left the file mixed; the second save copied that mix.
    const std::string mixed = std::string(500, 'n') + old_.substr(500);
    std::vector<std::string> held;
    for (const String& copy : copies) {
        const String path = dir_.Path(copy.toUtf8().constData());
        held.push_back(TempFolder::Bytes(path));
        const int status = RunForked([&] {
            if (!BecomeUser(kOtherMember, kSharedGroup)) {
                return 2;
            }
            const int fd = ::open(Native(path).constData(), O_RDONLY);
            return fd >= 0 ? 0 : 1;
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the owner reads " << copy.toStdString();
    }
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<std::string>{mixed, old_}));
    EXPECT_EQ(SaveAsMember(new_, EIO, [] { return FailFrom(Call::Write, 2, EIO, false); }), 0);
    EXPECT_EQ(Others().size(), strangers.size() + 2) << "a failed save keeps the copies";
    EXPECT_EQ(SaveAsMember(new_, 0, [] { return FailFrom(Call::Write, 0, 0, false); }), 0);
    EXPECT_EQ(TempFolder::Bytes(path_), new_);
    QStringList left = Others();
    left.sort();
    QStringList kept = strangers;
    kept.sort();
    EXPECT_EQ(left, kept);
}

// A small ext3 file system in a file, mounted through a loop device while the object lives: one
// that reserves no blocks ahead (fallocate is not supported there).
class Ext3OnLoop {
public:
    Ext3OnLoop(const String& Image, const String& Folder) : folder_(QFile::encodeName(Folder)) {
        const QByteArray image = QFile::encodeName(Image);
        const std::string make = "truncate -s 8M '" + image.toStdString() +
                                 "' && mkfs.ext3 -q -F '" + image.toStdString() +
                                 "' >/dev/null 2>&1";
        if (!QDir().mkpath(Folder) || std::system(make.c_str()) != 0) {
            reason_ = "mkfs.ext3 could not make a file system in a file";
        } else if (std::system(("mount -o loop '" + image.toStdString() + "' '" +
                                folder_.toStdString() + "' 2>/dev/null")
                                   .c_str()) != 0) {
            reason_ = "this system lets no loop file system be mounted";
        } else {
            mounted_ = true;
        }
    }
    ~Ext3OnLoop() {
        if (mounted_) {
            std::system(("umount '" + folder_.toStdString() + "'").c_str());
        }
    }
    Ext3OnLoop(const Ext3OnLoop&) = delete;
    Ext3OnLoop& operator=(const Ext3OnLoop&) = delete;

    // Empty when mounted, or why not.
    const std::string& Unmounted() const { return reason_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    std::string reason_;
};

// On a real file system that reserves no blocks, a save that keeps no copy of the old content
// goes on where the new content fits in the free space and is refused before the file is touched
// where it does not: never written until the disk is full.
TEST_F(InPlaceSave, OnExt3ASaveThatKeepsNoCopyIsRefusedWhereTheNewContentCannotFit) {
    const String mount = dir_.Path("ext3");
    const Ext3OnLoop fileSystem(dir_.Path("ext3.img"), mount);
    if (!fileSystem.Unmounted().empty()) {
        GTEST_SKIP() << fileSystem.Unmounted();
    }
    ASSERT_EQ(::chmod(Native(mount).constData(), 0777), 0);
    const String file = mount + QStringLiteral("/shared.qxd");
    const std::string old(1 << 20, 'o');
    TempFolder::Put(file, old);
    ASSERT_TRUE(GiveTo(file, kOtherMember, kSharedGroup));
    ASSERT_EQ(::chmod(Native(file).constData(), 0620), 0);
    struct statvfs room {};
    ASSERT_EQ(::statvfs(Native(mount).constData(), &room), 0);
    const std::size_t free = std::size_t(room.f_bavail) * room.f_frsize;
    const std::size_t kept = std::size_t(3) << 19;  // 1.5 MiB left free
    ASSERT_GT(free, kept);
    TempFolder::Put(mount + QStringLiteral("/filler"), std::string(free - kept, 'f'));
    const struct {
        const char* what;
        std::size_t size;
        int error;
    } cases[] = {
        {"3 MiB, which cannot fit", std::size_t(3) << 20, ENOSPC},
        {"1.25 MiB, which fits", std::size_t(5) << 18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fresh(c.size, 'n');
        const int answer = AsGroupMember([&] {
            const String message =
                MessageOf<EFCreateError>([&] { WriteFileAtomically(file, fresh); });
            const String expected =
                c.error == 0
                    ? String("<no exception>")
                    : String("Cannot create file \"%1\". %2").arg(file, FileErrorText(c.error));
            return message == expected ? 0 : 1;
        });
        EXPECT_EQ(answer, 0);
        EXPECT_TRUE(TempFolder::Bytes(file) == (c.error == 0 ? fresh : old));
    }
}

}  // namespace in_place_save_test
