// A whole-file save at every step that can fail: the error is raised with the system's text,
// the old file stays byte for byte and nothing is left beside it; a real file size limit and a
// process ended around each call leave the old file or the new one, whole. A file its user may
// not write is refused; a file of another user keeps its owner where the saver may keep it.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StringList.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/Savers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { WriteFileAtomically(path_, old_); }

    // Compared without printing: the contents are long.
    bool Holds(const AnsiString& content) const { return ReadWholeFile(path_) == content; }
    QStringList Files() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    std::string Expected(int error) const {
        return String("Cannot create file \"%1\". %2")
            .arg(path_, SysErrorMessage(error))
            .toStdString();
    }
    // The old file as it was, and nothing beside it.
    void ExpectOldFileAlone() const {
        EXPECT_TRUE(Holds(old_));
        EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
    }

    QTemporaryDir dir_;
    const String path_ = dir_.filePath(QStringLiteral("kept.qxd"));
    const AnsiString old_ = AnsiString(9000, 'o');
    const AnsiString new_ = AnsiString(9000, 'n');
};

// A file's owner, group and permission bits.
struct Ownership {
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool operator==(const Ownership&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Ownership& o) {
    return out << o.owner << ':' << o.group << " mode " << std::oct << o.mode << std::dec;
}
Ownership OwnershipOf(const String& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return {status.st_uid, status.st_gid, status.st_mode & 07777};
}

// The folder's entries as the file system holds them, bytes and all.
std::vector<std::string> RawNames(const String& folder) {
    std::vector<std::string> names;
    DIR* const dir = ::opendir(QFile::encodeName(folder).constData());
    for (const dirent* entry = dir ? ::readdir(dir) : nullptr; entry; entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    if (dir) {
        ::closedir(dir);
    }
    return names;
}

// Fails the Nth call of one kind with an errno, after cutting the first write to half its
// length when asked.
ScopedHook FailNth(Call failing, int nth, int error, bool shortFirstWrite = false) {
    return ScopedHook([=, seen = std::map<Call, int>()](const Site& site) mutable {
        if (site.phase != Phase::Before) {
            return 0;
        }
        const int count = ++seen[site.call];
        if (site.call == Call::Write && count == 1 && shortFirstWrite) {
            *site.length /= 2;
        }
        return site.call == failing && count == nth ? error : 0;
    });
}

// Each step of a save that can fail, and the call that fails it.
const struct FailingStep {
    const char* step;
    Call call;
    int nth;
    bool shortFirstWrite;
} kFailingSteps[] = {
    {"following a link", Call::ReadLink, 1, false},
    {"making the temporary file", Call::Open, 1, false},
    {"the first write", Call::Write, 1, false},
    {"the write after a short one", Call::Write, 2, true},
    {"the sync", Call::Sync, 1, false},
    {"the close", Call::Close, 1, false},
    {"the rename", Call::Rename, 1, false},
};

TEST_F(AtomicFileTest, EveryFailingStepKeepsTheOldFileAndSaysWhy) {
    for (const auto& step : kFailingSteps) {
        for (const int error : {ENOSPC, EDQUOT, EFBIG, EIO}) {
            SCOPED_TRACE(testing::Message() << step.step << ", errno " << error);
            {
                const ScopedHook hook = FailNth(step.call, step.nth, error, step.shortFirstWrite);
                EXPECT_EQ(MessageOf<EFCreateError>([&] {
                              WriteFileAtomically(path_, new_);
                          }).toStdString(),
                          Expected(error));
            }
            ExpectOldFileAlone();
        }
    }
}

// A descriptor closed twice could close another thread's file opened in between.
TEST_F(AtomicFileTest, EveryDescriptorIsClosedOnceWhateverStepFails) {
    std::vector<FailingStep> steps(std::begin(kFailingSteps), std::end(kFailingSteps));
    steps.push_back({"the folder's sync", Call::Sync, 2, false});
    steps.push_back({"nothing", Call::Open, 0, false});
    for (const FailingStep& step : steps) {
        SCOPED_TRACE(step.step);
        int opened = 0;
        int closed = 0;
        {
            const ScopedHook hook([&, seen = std::map<Call, int>()](const Site& site) mutable {
                if (site.phase != Phase::Before) {
                    return 0;
                }
                closed += site.call == Call::Close;  // a close that fails closes all the same
                if (site.call == step.call && ++seen[site.call] == step.nth) {
                    return EIO;
                }
                opened += site.call == Call::Open;
                return 0;
            });
            try {
                WriteFileAtomically(path_, new_);
            } catch (const EFCreateError&) {
            }
        }
        EXPECT_EQ(closed, opened);
    }
}

// A failing read raises rather than giving part of the file, and closes the file once.
TEST_F(AtomicFileTest, AFailingReadRaisesAndClosesTheFileOnce) {
    const struct {
        const char* step;
        Call call;
        int nth;
        int error;
    } reads[] = {
        {"the open", Call::Open, 1, EACCES},
        {"the first read", Call::Read, 1, EIO},
        {"the read after the content", Call::Read, 2, EIO},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.step);
        int opened = 0;
        int closed = 0;
        const ScopedHook hook([&, seen = std::map<Call, int>()](const Site& site) mutable {
            if (site.phase != Phase::Before) {
                return 0;
            }
            closed += site.call == Call::Close;
            if (site.call == read.call && ++seen[site.call] == read.nth) {
                return read.error;
            }
            opened += site.call == Call::Open;
            return 0;
        });
        EXPECT_EQ(MessageOf<EFOpenError>([&] { ReadWholeFile(path_); }).toStdString(),
                  String("Cannot open file \"%1\". %2")
                      .arg(path_, SysErrorMessage(read.error))
                      .toStdString());
        EXPECT_EQ(closed, opened);
    }
}

// A read-only file, as the file system or the file's permissions make one, is refused by every
// save with the error it reports for any other refusal, and stays as it was.
TEST_F(AtomicFileTest, EverySaveRefusesAFileItMayNotWrite) {
    for (const Saver& saver : kSavers) {
        for (const int error : {EACCES, EROFS}) {
            SCOPED_TRACE(testing::Message() << saver.name << ", errno " << error);
            const ScopedHook hook([&](const Site& site) {
                return site.call == Call::Access && site.phase == Phase::Before ? error : 0;
            });
            EXPECT_EQ(MessageOf<EFCreateError>([&] { saver.save(path_, new_); }).toStdString(),
                      Expected(error));
        }
        ExpectOldFileAlone();
    }
}

// The same file as its owner meets it: a 0444 file in the owner's folder (root writes anyway).
TEST_F(AtomicFileTest, AnOrdinaryUsersReadOnlyFileIsRefusedAndKept) {
    ASSERT_TRUE(GiveTo(dir_.path()));
    ASSERT_TRUE(GiveTo(path_));
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0444), 0);
    const Ownership before = OwnershipOf(path_);
    enum Outcome { kRefused = 10, kSaved, kOtherError };
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        EXPECT_EQ(RunAsOrdinaryUser([&] {
                      try {
                          saver.save(path_, new_);
                          return int(kSaved);
                      } catch (const EFCreateError& e) {
                          return e.Message().toStdString() == Expected(EACCES) ? int(kRefused)
                                                                               : int(kOtherError);
                      }
                  }),
                  kRefused);
        ExpectOldFileAlone();
        EXPECT_EQ(OwnershipOf(path_), before);
    }
}

// Root saving over a user's file (a program run once under sudo) leaves it the user's.
TEST_F(AtomicFileTest, ASaveByRootKeepsTheOwnerGroupAndModeOfAUsersFile) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root may save over another user's file";
    }
    ASSERT_TRUE(GiveTo(dir_.path()));
    ASSERT_TRUE(GiveTo(path_));
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0600), 0);
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        saver.save(path_, new_);
        EXPECT_EQ(OwnershipOf(path_), (Ownership{kOrdinaryUser, kOrdinaryGroup, 0600}));
        EXPECT_EQ(RunAsOrdinaryUser([&] {
                      const bool read = ReadWholeFile(path_) != old_;
                      WriteFileAtomically(path_, old_);
                      return read ? 0 : 1;
                  }),
                  0)
            << "the user reads and writes the file again";
        ExpectOldFileAlone();
    }
}

// A member of a shared file's group, saving it in a folder open to all, cannot give a new file
// to the file's owner: the content goes into the file itself, which stays the owner's and the
// group's, so that the other members may still write it.
TEST_F(AtomicFileTest, AnotherUsersSaveKeepsTheOwnerAndGroupOfASharedFile) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "the case needs two users";
    }
    constexpr uid_t kFileOwner = 4242;
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0777), 0);
    ASSERT_TRUE(GiveTo(path_, kFileOwner, kSharedGroup));
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0664), 0);
    EXPECT_EQ(RunAsOrdinaryUser(
                  [&] {
                      WriteFileAtomically(path_, new_);
                      return 0;
                  },
                  {kSharedGroup}),
              0);
    EXPECT_TRUE(Holds(new_));
    EXPECT_EQ(OwnershipOf(path_), (Ownership{kFileOwner, kSharedGroup, 0664}));
}

// A name as long as a folder entry may be: the temporary file's name is cut to fit, between
// whole characters, and the save goes through.
TEST_F(AtomicFileTest, ANameOfTheLongestLengthSavesThroughAShortenedTemporaryName) {
    const String name(NAME_MAX / 3, QChar(0x20AC));  // three bytes each in UTF-8
    const QByteArray rawName = QFile::encodeName(name);
    ASSERT_EQ(rawName.size(), NAME_MAX);
    const String path = dir_.filePath(name);
    WriteFileAtomically(path, old_);
    WriteFileAtomically(path, new_);
    EXPECT_EQ(ReadWholeFile(path), new_);

    // A save ended just after it made its temporary file leaves it to be seen.
    const int status = RunForked([&] {
        const ScopedHook hook([](const Site& site) {
            if (site.call == Call::Open && site.phase == Phase::After) {
                ::kill(::getpid(), SIGKILL);
            }
            return 0;
        });
        WriteFileAtomically(path, old_);
        return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadWholeFile(path), new_);
    std::vector<std::string> others = RawNames(dir_.path());
    std::erase_if(others, [&](const std::string& other) {
        return other == rawName.toStdString() || other == "kept.qxd";
    });
    ASSERT_EQ(others.size(), 1u);
    const std::string temporary = others[0];
    EXPECT_LE(temporary.size(), std::size_t(NAME_MAX));
    EXPECT_EQ(QString::fromUtf8(temporary).toUtf8().toStdString(), temporary)
        << "a whole UTF-8 name";
    const std::string base = temporary.substr(0, temporary.size() - std::strlen(".xxxxxx.tmp"));
    EXPECT_TRUE(rawName.startsWith(QByteArray::fromStdString(base))) << temporary;
    EXPECT_GT(base.size(), std::size_t(NAME_MAX) * 9 / 10);
    EXPECT_TRUE(temporary.ends_with(".tmp")) << temporary;
}

TEST_F(AtomicFileTest, AFolderSyncThatFailsIsReportedAfterTheNewContentIsInPlace) {
    {
        // The second sync is the folder's.
        const ScopedHook hook = FailNth(Call::Sync, 2, EIO);
        EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, new_); }).toStdString(),
                  Expected(EIO));
    }
    EXPECT_TRUE(Holds(new_));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
}

TEST_F(AtomicFileTest, ShortAndInterruptedWritesStillWriteTheWholeContent) {
    int writes = 0;
    {
        const ScopedHook hook([&writes, interrupted = false](const Site& site) mutable {
            if (site.phase != Phase::Before || site.call != Call::Write) {
                return 0;
            }
            interrupted = !interrupted;
            if (interrupted) {
                return EINTR;
            }
            ++writes;
            *site.length = std::min<std::size_t>(*site.length, 1000);
            return 0;
        });
        WriteFileAtomically(path_, new_);
    }
    EXPECT_EQ(writes, 9);
    EXPECT_TRUE(Holds(new_));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
}

TEST_F(AtomicFileTest, AStreamSavedOnAFullDiskKeepsTheOldFile) {
    TMemoryStream stream;
    stream.WriteBuffer(new_.data(), std::int64_t(new_.size()));
    {
        const FullDisk disk(4096);
        EXPECT_EQ(MessageOf<EFCreateError>([&] { stream.SaveToFile(path_); }).toStdString(),
                  Expected(ENOSPC));
    }
    ExpectOldFileAlone();
}

// A writable file in a folder where no new file can be made: a stream writes it in place, as it
// always has; every other save refuses it.
TEST_F(AtomicFileTest, OnlyAStreamWritesInPlaceWhereNoFileCanBeMade) {
    TMemoryStream stream;
    stream.WriteBuffer(new_.data(), std::int64_t(new_.size()));
    {
        const ScopedHook hook = FailNth(Call::Open, 1, EACCES);
        EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, new_); }).toStdString(),
                  Expected(EACCES));
    }
    ExpectOldFileAlone();
    {
        const ScopedHook hook = FailNth(Call::Open, 1, EACCES);
        stream.SaveToFile(path_);
    }
    EXPECT_TRUE(Holds(new_));
    // The folder takes the writers' lock file here: the hook refused the save's own file alone.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("kept.qxd"), QStringLiteral("kept.qxd.lock")}));
}

// A stream written in place checks what it opened: a FIFO put in the file's place after the
// file was checked by name takes none of the content (with no reader the open would wait).
TEST_F(AtomicFileTest, AStreamWrittenInPlaceWritesNoFifoPutInTheFilesPlace) {
    const QByteArray path = QFile::encodeName(path_);
    int reader = -1;
    {
        const ScopedHook hook([&, opens = 0](const Site& site) mutable {
            if (site.call != Call::Open || site.phase != Phase::Before) {
                return 0;
            }
            if (++opens == 1) {
                return EACCES;  // no temporary file: the stream writes in place
            }
            ::unlink(path.constData());
            ::mkfifo(path.constData(), 0666);
            reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            return 0;
        });
        TMemoryStream stream;
        stream.WriteBuffer(new_.data(), std::int64_t(new_.size()));
        // The FIFO is another file, or, where it took the removed file's inode number (which a
        // busy file system gives to some other file first), a file of another kind.
        const String message = MessageOf<EFCreateError>([&] { stream.SaveToFile(path_); });
        const String prefix = String("Cannot create file \"%1\". ").arg(path_);
        EXPECT_THAT(message.toStdString(),
                    ::testing::AnyOf(
                        (prefix + "Was replaced by another file while it was saved").toStdString(),
                        (prefix + "Is not a regular file").toStdString()));
    }
    ASSERT_GE(reader, 0);
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing was written to the FIFO";
    ::close(reader);
    struct stat status {};
    ASSERT_EQ(::lstat(path.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A real limit of the file size, as a full disk makes one: writes past it fail with EFBIG, with
// the limit's signal ignored or, as a shell's limit leaves it, not.
TEST_F(AtomicFileTest, AFileSizeLimitBelowTheContentKeepsTheOldFile) {
    enum Outcome { kRaised = 10, kSaved, kOther };
    const String expected = QString::fromStdString(Expected(EFBIG));
    for (const bool ignored : {true, false}) {
        SCOPED_TRACE(ignored ? "SIGXFSZ ignored" : "SIGXFSZ as it comes");
        const int status = RunForked([&] {
            ::signal(SIGXFSZ, ignored ? SIG_IGN : SIG_DFL);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                WriteFileAtomically(path_, new_);
                return int(kSaved);
            } catch (const EFCreateError& e) {
                return e.Message() == expected ? int(kRaised) : int(kOther);
            }
        });
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), kRaised);
        ExpectOldFileAlone();
    }
}

// A process ended just before or just after each file system call of a save leaves the old file
// or the new one, whole, and at most its own temporary file, which the next save passes by.
TEST_F(AtomicFileTest, AProcessEndedAroundAnyCallLeavesAWholeFile) {
    std::map<AnsiString, int> endings;
    for (const Phase phase : {Phase::Before, Phase::After}) {
        for (long call = 1;; ++call) {
            SCOPED_TRACE(testing::Message()
                         << (phase == Phase::Before ? "before" : "after") << " call " << call);
            WriteFileAtomically(path_, old_);
            const int status = RunForked([&] {
                const ScopedHook hook([&](const Site& site) {
                    if (site.phase == phase && site.number == call) {
                        ::kill(::getpid(), SIGKILL);
                    }
                    return 0;
                });
                WriteFileAtomically(path_, new_);
                return 0;
            });
            if (WIFEXITED(status)) {
                ASSERT_EQ(WEXITSTATUS(status), 0);
                EXPECT_TRUE(Holds(new_));
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status));
            const AnsiString left = ReadWholeFile(path_);
            EXPECT_TRUE(left == old_ || left == new_);
            ++endings[left == old_ ? "old" : "new"];
            QStringList others = Files();
            others.removeOne(QStringLiteral("kept.qxd"));
            ASSERT_LE(others.size(), 1);
            if (!others.isEmpty()) {
                EXPECT_TRUE(others[0].startsWith(QStringLiteral("kept.qxd.")) &&
                            others[0].endsWith(QStringLiteral(".tmp")))
                    << others[0].toStdString();
            }
            WriteFileAtomically(path_, new_);
            EXPECT_TRUE(Holds(new_));
            for (const String& other : others) {
                QFile::remove(dir_.filePath(other));
            }
        }
    }
    // The save was ended both before its content took the file's place and after.
    EXPECT_GT(endings["old"], 0);
    EXPECT_GT(endings["new"], 0);
}

}  // namespace
