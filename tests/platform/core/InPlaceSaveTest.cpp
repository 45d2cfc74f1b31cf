// A save by a member of a shared file's group, who cannot give a new file the file's owner, writes
// the file in place: the new content must fit before anything is touched, the old content is
// copied beside the file first, a failure is reported with the old content written back, and a
// process ended at any moment leaves the old content whole in the file or in the copy.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>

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
    QStringList Others() const {
        QStringList names = QDir(dir_.Path("")).entryList(QDir::Files | QDir::Hidden);
        names.removeOne("shared.qxd");
        return names;
    }
    // Runs Save as the saver, a member of the file's group.
    static int AsGroupMember(const std::function<int()>& Save) {
        return RunAsOrdinaryUser(Save, {kSharedGroup});
    }
    String Expected(int error) const {
        return String("Cannot create file \"%1\". %2").arg(path_, SysErrorMessage(error));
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

}  // namespace in_place_save_test
