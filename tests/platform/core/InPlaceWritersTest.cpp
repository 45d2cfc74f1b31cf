// Saves that write one file in place at once, and reads of it meanwhile: the in-place writer holds
// the writers' lock file, so that a second one waits for it (or, past the bound, is refused), and
// the file's content lock, so that a read of this program never takes the file half written. The
// first save is held in the middle of its write, before it cuts the file to its new length, where
// the file is neither old nor new.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>

namespace in_place_writers_test {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

// A pipe from the forked savers to the test, closed when it goes.
class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
    ~Pipe() {
        CloseWriting();
        ::close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void Tell() const {
        const char sign = 1;
        while (::write(ends_[1], &sign, 1) < 0 && errno == EINTR) {
        }
    }
    // True when told, false when every writing end has closed untold.
    bool Heard() const {
        char sign = 0;
        ssize_t got = 0;
        do {
            got = ::read(ends_[0], &sign, 1);
        } while (got < 0 && errno == EINTR);
        return got == 1;
    }
    // The test's own writing end, so that the end of the children is heard.
    void CloseWriting() {
        if (ends_[1] >= 0) {
            ::close(ends_[1]);
            ends_[1] = -1;
        }
    }

private:
    int ends_[2] = {-1, -1};
};

// The child's answers.
enum Outcome { kSaved = 10, kBusy, kContentHeld, kRaisedOtherwise, kNotMember };

class InPlaceWriters : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) {
            GTEST_SKIP() << "the cases need a file of another user that a group shares";
        }
        ASSERT_EQ(::chmod(QFile::encodeName(dir_.Path("")).constData(), 0777), 0);
    }
    // The owner's file, 0660, which the savers may write as members of its group.
    void Put(const std::string& Bytes) const {
        QFile::remove(path_);
        TempFolder::Put(path_, Bytes);
        ASSERT_TRUE(GiveTo(path_, kOtherMember, kSharedGroup));
        ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0660), 0);
    }
    // A save of Bytes by a member of the file's group, in a child of its own, as Outcome tells.
    std::unique_ptr<ForkedChild> SaveAsMember(const std::string& Bytes,
                                              const std::function<ScopedHook()>& Hook,
                                              bool FakeTime = false) const {
        return std::make_unique<ForkedChild>([=, this] {
            if (RunningAsRoot() && !BecomeMember()) {
                return int(kNotMember);
            }
            std::optional<FakeClock> clock;
            if (FakeTime) {
                clock.emplace();
            }
            const ScopedHook hook = Hook();
            const String message =
                MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, Bytes); });
            return message == "<no exception>"           ? int(kSaved)
                   : message == BusyMessage()            ? int(kBusy)
                   : message == MessageFor(kContentBusy) ? int(kContentHeld)
                                                         : int(kRaisedOtherwise);
        });
    }
    static bool BecomeMember() {
        const gid_t groups[] = {kOrdinaryGroup, kSharedGroup};
        return ::setgroups(2, groups) == 0 && ::setgid(kOrdinaryGroup) == 0 &&
               ::setuid(kOrdinaryUser) == 0;
    }
    String MessageFor(int Error) const {
        return String("Cannot create file \"%1\". %2").arg(path_, FileErrorText(Error));
    }
    String BusyMessage() const { return MessageFor(kLockHeld); }
    // Holds the save before it cuts the file to its new length, tells the test, and goes on
    // when the test says.
    static ScopedHook HeldBeforeTheCut(const Pipe& Held, const Pipe& Go) {
        return ScopedHook([&](const Site& site) {
            if (site.call == Call::Truncate && site.phase == Phase::Before) {
                Held.Tell();
                Go.Heard();
            }
            return 0;
        });
    }
    QStringList Beside() const {
        QStringList names = QDir(dir_.Path("")).entryList(QDir::Files | QDir::Hidden);
        names.removeOne("shared.qxd");
        return names;
    }

    TempFolder dir_;
    const String path_ = dir_.Path("shared.qxd");
};

// Two members save the file at once, 4 MiB and 1,000 bytes: the second waits for the first and
// the file ends as the second left it, or, where the first holds the file past the bound, the
// second is refused with the reason and the file is the first's. Never a mix.
TEST_F(InPlaceWriters, ASecondInPlaceSaveWaitsForTheFirstOrIsRefused) {
    const std::string large(4 << 20, 'L');
    const std::string small(1000, 's');
    const struct {
        const char* what;
        bool fakeTime;  // the second's wait runs through at once
        Outcome second;
        const std::string* left;
    } cases[] = {
        {"the second waits for the first", false, kSaved, &small},
        {"the first holds the file past the bound", true, kBusy, &large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(std::string(2000, 'o'));
        Pipe held;
        Pipe go;
        const auto first = SaveAsMember(large, [&] { return HeldBeforeTheCut(held, go); });
        ASSERT_TRUE(held.Heard()) << "the first save reached its cut";
        Pipe waiting;  // made after the first save's fork, so that its end is heard
        const auto second = SaveAsMember(
            small,
            [&] {
                return ScopedHook([&](const Site& site) {
                    if (site.call == Call::Lock && site.phase == Phase::Before) {
                        waiting.Tell();
                    }
                    return 0;
                });
            },
            c.fakeTime);
        waiting.CloseWriting();
        // The second tells that it waits for the file, or ends without waiting.
        waiting.Heard();
        if (c.fakeTime) {
            EXPECT_TRUE(second->ExitedWith(c.second));
        }
        go.Tell();
        EXPECT_TRUE(first->ExitedWith(kSaved));
        EXPECT_TRUE(second->ExitedWith(c.second));
        const std::string left = TempFolder::Bytes(path_);
        EXPECT_TRUE(left == *c.left) << left.size() << " bytes, starting " << left.substr(0, 8);
        EXPECT_EQ(Beside(), QStringList{"shared.qxd.lock"}) << "the writers' lock file alone";
    }
}

// Another program that writes the file and holds its write lock (fcntl's, which only a writer of
// the file can take) past the bound: an in-place save is refused with the reason, the file keeps
// its bytes, and no copy of the old content is left beside it. The wait runs on the fake clock.
TEST_F(InPlaceWriters, AnInPlaceSaveIsRefusedWhileAnotherProcessHoldsTheFilesWriteLock) {
    const std::string old(2000, 'o');
    Put(old);
    LockHolder writer(QFile::encodeName(path_), O_RDWR, 0, HeldLock::RecordWrite);
    ASSERT_TRUE(writer.Holds());
    const auto save = SaveAsMember(
        std::string(1000, 'n'), [] { return ScopedHook([](const Site&) { return 0; }); }, true);
    EXPECT_TRUE(save->ExitedWith(kContentHeld));
    EXPECT_EQ(TempFolder::Bytes(path_), old);
    EXPECT_EQ(Beside(), QStringList{"shared.qxd.lock"}) << "the writers' lock file alone";
}

// While a member writes the file in place, the program's whole-file read and its INI reads wait
// for the end of the write: past the bound both are refused with the reason, never given the
// half-written file; once the write is done both find the new content.
TEST_F(InPlaceWriters, AReadNeverTakesAFileHalfWrittenInPlace) {
    const std::string old = "[S]\r\nk=" + std::string(3000, 'o') + "\r\n";
    const std::string fresh = "[S]\r\nk=" + std::string(1000, 'n');
    Put(old);
    TIniFile ini(path_);
    ASSERT_EQ(ini.ReadString("S", "k", "").size(), 3000);
    Pipe held;
    Pipe go;
    const auto writer = SaveAsMember(fresh, [&] { return HeldBeforeTheCut(held, go); });
    ASSERT_TRUE(held.Heard());
    {
        const FakeClock clock;  // the reads' waits run through at once
        EXPECT_EQ(MessageOf<EFOpenError>([&] { ReadWholeFile(path_); }),
                  String("Cannot open file \"%1\". %2").arg(path_, FileErrorText(kContentBusy)));
        EXPECT_EQ(MessageOf<EIniFileException>([&] { ini.ReadString("S", "k", ""); }),
                  String("Unable to read %1. %2").arg(path_, FileErrorText(kContentBusy)));
    }
    go.Tell();
    EXPECT_TRUE(writer->ExitedWith(kSaved));
    EXPECT_EQ(ReadWholeFile(path_), fresh);
    EXPECT_EQ(ini.ReadString("S", "k", ""), QString(1000, 'n'));
}

}  // namespace in_place_writers_test
