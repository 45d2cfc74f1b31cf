// A whole-file save at every step that can fail: the error is raised with the system's text,
// the old file stays byte for byte and nothing is left beside it; a real file size limit and a
// process ended around each call leave the old file or the new one, whole.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>

#include <map>

namespace {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { WriteFileAtomically(path_, old_); }

    QStringList Files() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    String Expected(int error) const {
        return String("Cannot create file \"%1\". %2").arg(path_, SysErrorMessage(error));
    }
    // The old file as it was, and nothing beside it.
    void ExpectOldFileAlone() const {
        EXPECT_EQ(ReadWholeFile(path_), old_);
        EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
    }

    QTemporaryDir dir_;
    const String path_ = dir_.filePath(QStringLiteral("kept.qxd"));
    const AnsiString old_ = AnsiString(9000, 'o');
    const AnsiString new_ = AnsiString(9000, 'n');
};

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

TEST_F(AtomicFileTest, EveryFailingStepKeepsTheOldFileAndSaysWhy) {
    const struct {
        const char* step;
        Call call;
        int nth;
        bool shortFirstWrite;
    } steps[] = {
        {"following a link", Call::ReadLink, 1, false},
        {"making the temporary file", Call::Open, 1, false},
        {"the first write", Call::Write, 1, false},
        {"the write after a short one", Call::Write, 2, true},
        {"the sync", Call::Sync, 1, false},
        {"the close", Call::Close, 1, false},
        {"the rename", Call::Rename, 1, false},
    };
    for (const auto& step : steps) {
        for (const int error : {ENOSPC, EDQUOT, EFBIG, EIO}) {
            SCOPED_TRACE(testing::Message() << step.step << ", errno " << error);
            {
                const ScopedHook hook = FailNth(step.call, step.nth, error, step.shortFirstWrite);
                EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, new_); }),
                          Expected(error));
            }
            ExpectOldFileAlone();
        }
    }
}

TEST_F(AtomicFileTest, AFolderSyncThatFailsIsReportedAfterTheNewContentIsInPlace) {
    {
        // The second sync is the folder's.
        const ScopedHook hook = FailNth(Call::Sync, 2, EIO);
        EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, new_); }),
                  Expected(EIO));
    }
    EXPECT_EQ(ReadWholeFile(path_), new_);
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
    EXPECT_EQ(ReadWholeFile(path_), new_);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
}

TEST_F(AtomicFileTest, AStreamSavedOnAFullDiskKeepsTheOldFile) {
    TMemoryStream stream;
    stream.WriteBuffer(new_.data(), std::int64_t(new_.size()));
    {
        const FullDisk disk(4096);
        EXPECT_EQ(MessageOf<EFCreateError>([&] { stream.SaveToFile(path_); }), Expected(ENOSPC));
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
        EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, new_); }),
                  Expected(EACCES));
    }
    ExpectOldFileAlone();
    {
        const ScopedHook hook = FailNth(Call::Open, 1, EACCES);
        stream.SaveToFile(path_);
    }
    EXPECT_EQ(ReadWholeFile(path_), new_);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
}

// A real limit of the file size, as a full disk makes one: writes past it fail with EFBIG.
TEST_F(AtomicFileTest, AFileSizeLimitBelowTheContentKeepsTheOldFile) {
    enum Outcome { kRaised = 10, kSaved, kOther };
    const String expected = Expected(EFBIG);
    const int status = RunForked([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteFileAtomically(path_, new_);
            return int(kSaved);
        } catch (const EFCreateError& e) {
            return e.Message() == expected ? int(kRaised) : int(kOther);
        }
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kRaised);
    ExpectOldFileAlone();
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
                EXPECT_EQ(ReadWholeFile(path_), new_);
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
            EXPECT_EQ(ReadWholeFile(path_), new_);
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
