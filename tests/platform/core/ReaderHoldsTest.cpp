// What another process that holds a file's own lock does to this program's reads and saves of
// it. A user who may only read the file holds no more than a read lock, which keeps no read out
// and an in-place save for the short bound at most; a writer's lock keeps the reads out, and they
// say so, once per bound, rather than answer with defaults. A file that changes under a read is
// read again.
#include "platform/core/AtomicFile.h"
#include "platform/core/ContentLock.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "platform/core/RegularFile.h"
#include "platform/core/StringList.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

namespace reader_holds_test {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

// A user of its own group, who may read the test's files through their bits for others alone.
constexpr uid_t kReaderOnly = 4246;

// A user who may only read the file holds it every way a read-only descriptor allows.
constexpr struct {
    const char* what;
    HeldLock lock;
} kReaderHolds[] = {
    {"flock, exclusive", HeldLock::Exclusive},
    {"flock, shared", HeldLock::Shared},
    {"a record lock for reading", HeldLock::RecordRead},
};

// Reads of the file, INI and whole, while a reader holds it, find its content and wait for
// nothing.
TEST(ReaderHolds, AReaderWhoHoldsTheFileKeepsNoReadWaiting) {
    TempFolder dir;
    const String path = dir.Path("shared.ini");
    TempFolder::Put(path, "[S]\r\nk=v\r\n");
    ::chmod(Native(dir.Path("")).constData(), 0755);
    ::chmod(Native(path).constData(), 0644);
    for (const auto& hold : kReaderHolds) {
        SCOPED_TRACE(hold.what);
        LockHolder reader(Native(path), O_RDONLY, kReaderOnly, hold.lock);
        ASSERT_TRUE(reader.Holds());
        const FakeClock clock;
        const std::uint64_t start = clock.TickCount();
        const TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("S", "k", "default"), "v");
        EXPECT_EQ(ReadWholeFile(path), "[S]\r\nk=v\r\n");
        EXPECT_EQ(clock.TickCount() - start, 0u);
    }
}

// A TIniFile made while a writer holds the file says so at every read, the first after one wait
// of the bound and the others at once, and reads the file once the writer lets go.
TEST(ReaderHolds, AnIniFileMadeWhileAWriterHoldsTheFileRaisesAndWaitsOnce) {
    TempFolder dir;
    const String path = dir.Path("held.ini");
    TempFolder::Put(path, "[S]\r\nk=v\r\n");
    LockHolder writer(Native(path), O_RDWR, 0, HeldLock::RecordWrite);
    ASSERT_TRUE(writer.Holds());
    const TIniFile ini(path);
    const String refused = String("Unable to read %1. Is locked by another process").arg(path);
    TStringList names;
    const std::function<void()> reads[] = {
        [&] { ini.ReadString("S", "k", "default"); },
        [&] { ini.ReadInteger("S", "k", 7); },
        [&] { ini.ValueExists("S", "k"); },
        [&] { ini.SectionExists("S"); },
        [&] { ini.ReadSections(names); },
        [&] { ini.ReadSectionValues("S", names); },
    };
    {
        const FakeClock clock;
        const std::uint64_t start = clock.TickCount();
        for (const auto& read : reads) {
            EXPECT_EQ(MessageOf<EIniFileException>(read), refused);
        }
        const std::uint64_t waited = clock.TickCount() - start;
        EXPECT_GE(waited, kContentWaitLimitMs);
        EXPECT_LE(waited, kContentWaitLimitMs + 50) << "one wait, not one a read";
        EXPECT_EQ(MessageOf<EFOpenError>([&] { ReadWholeFile(path); }),
                  String("Cannot open file \"%1\". Is locked by another process").arg(path));
    }
    writer.LetGo();
    EXPECT_EQ(ini.ReadString("S", "k", "default"), "v");
}

// A file that changes while it is read (a writer that went on past a reader's lock) is read
// again; one that changes at every read is refused with the reason, never taken half written.
TEST(ReaderHolds, AFileChangedWhileItIsReadIsReadAgainOrRefused) {
    TempFolder dir;
    const String path = dir.Path("changing.txt");
    const struct {
        const char* what;
        long changes;  // after that many of the read's fstat calls
        const char* read;
    } cases[] = {
        // The open's check, the lock's and the first read's own fstat before its bytes.
        {"changed during the first read", 3, "abc+++"},
        {"changed during every read", 1000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder::Put(path, "abc");
        {
            const ScopedHook hook([&, seen = 0L](const Site& site) mutable {
                if (site.call == Call::FileStat && site.phase == Phase::After &&
                    ++seen <= c.changes) {
                    const int fd = ::open(Native(path).constData(), O_WRONLY | O_APPEND);
                    EXPECT_EQ(::write(fd, "+", 1), 1);
                    ::close(fd);
                }
                return 0;
            });
            if (c.read != nullptr) {
                EXPECT_EQ(ReadWholeFile(path), c.read);
            } else {
                EXPECT_EQ(MessageOf<EFOpenError>([&] { ReadWholeFile(path); }),
                          String("Cannot open file \"%1\". Was changed by another process while "
                                 "it was read")
                              .arg(path));
            }
        }
    }
}

// The child's answers.
enum SaveOutcome { kSavedInTime = 10, kSavedLate, kRefused };

// In-place saves of a file of another user that a group shares, by a member, while a user who
// may only read it holds it.
class InPlaceUnderReaderHolds : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) {
            GTEST_SKIP() << "the cases need a file of another user that a group shares";
        }
        ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0777), 0);
    }
    void Put(const std::string& Bytes) const {
        QFile::remove(path_);
        TempFolder::Put(path_, Bytes);
        ASSERT_TRUE(GiveTo(path_, kOtherMember, kSharedGroup));
        ASSERT_EQ(::chmod(Native(path_).constData(), 0664), 0);
    }
    // Two saves by a member of the file's group, on the fake clock: whether both were saved
    // within one wait of the bound.
    int SaveTwiceAsMember(const std::string& First, const std::string& Second) const {
        return RunAsOrdinaryUser(
            [&] {
                const FakeClock clock;
                const std::uint64_t start = clock.TickCount();
                if (Raised<EFCreateError>([&] { WriteFileAtomically(path_, First); }) ||
                    Raised<EFCreateError>([&] { WriteFileAtomically(path_, Second); })) {
                    return int(kRefused);
                }
                const std::uint64_t waited = clock.TickCount() - start;
                return int(waited <= kContentWaitLimitMs + 50 ? kSavedInTime : kSavedLate);
            },
            {kSharedGroup});
    }

    TempFolder dir_;
    const String path_ = dir_.Path("shared.qxd");
};

// However the reader holds the file, the saves write it, the first within the bound and the
// second without a wait of its own.
TEST_F(InPlaceUnderReaderHolds, ASaveGoesOnWithinTheBound) {
    for (const auto& hold : kReaderHolds) {
        SCOPED_TRACE(hold.what);
        Put(std::string(2000, 'o'));
        LockHolder reader(Native(path_), O_RDONLY, kReaderOnly, hold.lock);
        ASSERT_TRUE(reader.Holds());
        EXPECT_EQ(SaveTwiceAsMember(std::string(1000, 'a'), std::string(500, 'b')), kSavedInTime);
        EXPECT_EQ(TempFolder::Bytes(path_), std::string(500, 'b'));
        struct stat file {};
        ASSERT_EQ(::stat(Native(path_).constData(), &file), 0);
        EXPECT_EQ(file.st_uid, kOtherMember) << "written in place";
    }
}

// An INI sync that writes the file in place holds the writers' turn at it already: the save it
// makes does not wait on the sync's own lock file.
TEST_F(InPlaceUnderReaderHolds, AnIniSyncWrittenInPlaceDoesNotWaitOnItsOwnTurn) {
    Put("[S]\r\nk=old\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(Native(path_).constData(), &before), 0);
    EXPECT_EQ(RunAsOrdinaryUser(
                  [&] {
                      const FakeClock clock;
                      const std::uint64_t start = clock.TickCount();
                      TIniFile ini(path_);
                      ini.WriteString("S", "k", "new");
                      if (Raised<EIniFileException>([&] { ini.UpdateFile(); })) {
                          return int(kRefused);
                      }
                      return int(clock.TickCount() == start ? kSavedInTime : kSavedLate);
                  },
                  {kSharedGroup}),
              kSavedInTime);
    EXPECT_EQ(TempFolder::Bytes(path_), "[S]\r\nk=new\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(Native(path_).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
}

}  // namespace reader_holds_test
