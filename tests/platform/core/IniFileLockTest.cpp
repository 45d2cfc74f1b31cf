// The lock that INI writers of every process take: one per file, whatever name reaches it, and
// held by no program this one starts.
#include "platform/core/Exception.h"
#include "platform/core/FileLock.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniDocument.h"
#include "platform/core/IniFile.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini_lock_test {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;

bool Exists(const String& Path) {
    struct stat info {};
    return ::lstat(Native(Path).constData(), &info) == 0;
}

bool IsLink(const String& Path) {
    struct stat info {};
    return ::lstat(Native(Path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The names by which a file is reached: through a link to it, a link to where it will be, or a
// linked folder, and a second such name. Writes through any name land in one file under one lock.
struct Names {
    const char* what;
    String target;
    String other;
    String secondOther;
};

class IniFileNames : public ::testing::Test {
protected:
    std::vector<Names> Cases() {
        EXPECT_EQ(::mkdir(Native(dir_.Path("real")).constData(), 0755), 0);
        const std::pair<const char*, const char*> links[] = {
            {"real", "linked"},           {"linked", "linked-again"},
            {"real/a.ini", "a-link.ini"}, {"a.ini", "real/a-link.ini"},
            {"real/b.ini", "b-link.ini"}, {"a-link.ini", "a-link-link.ini"},
            {"b.ini", "real/b-link.ini"}};
        for (const auto& [target, link] : links) {
            EXPECT_EQ(::symlink(target, Native(dir_.Path(link)).constData()), 0) << link;
        }
        TempFolder::Put(dir_.Path("real/a.ini"), "");
        return {{"a link to the file", dir_.Path("real/a.ini"), dir_.Path("a-link.ini"),
                 dir_.Path("real/a-link.ini")},
                {"a link to a link to the file", dir_.Path("real/a.ini"),
                 dir_.Path("a-link-link.ini"), dir_.Path("a-link.ini")},
                {"a link to a file still missing", dir_.Path("real/b.ini"), dir_.Path("b-link.ini"),
                 dir_.Path("real/b-link.ini")},
                {"a missing file in a linked folder", dir_.Path("real/c.ini"),
                 dir_.Path("linked/c.ini"), dir_.Path("linked-again/c.ini")}};
    }

    TempFolder dir_;
};

// Whichever name opens the file first, a TIniFile by any other name shares its values.
TEST_F(IniFileNames, TwoNamesOfOneFileShareItsValuesAndItsLock) {
    int value = 0;
    for (const Names& c : Cases()) {
        const std::pair<const char*, std::pair<String, String>> orders[] = {
            {"the link first", {c.other, c.target}},
            {"the file first", {c.target, c.other}},
            {"two links", {c.other, c.secondOther}}};
        for (const auto& [order, names] : orders) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << order);
            const String written = String::number(++value);  // each a change of the file
            TIniFile first(names.first);
            const TIniFile second(names.second);
            first.WriteString("S", "k", written);
            EXPECT_EQ(second.ReadString("S", "k", "").toStdString(), written.toStdString())
                << "seen at once by the other name";
            first.UpdateFile();
            EXPECT_EQ(TempFolder::Bytes(c.target), "[S]\r\nk=" + written.toStdString() + "\r\n");
            EXPECT_TRUE(Exists(c.target + ".lock"));
            for (const String& name : {c.other, c.secondOther}) {
                EXPECT_FALSE(IsLink(name) && Exists(name + ".lock")) << "no lock beside a link";
            }
        }
    }
}

// Two programs writing one file by its two names take turns: every key of both is in it.
TEST_F(IniFileNames, ProgramsWritingByTwoNamesLoseNoKey) {
    constexpr int kKeys = 60;
    for (const Names& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::pair<String, String> sectionsAndNames[] = {{"ByTarget", c.target},
                                                              {"ByOther", c.other}};
        std::vector<std::unique_ptr<ForkedChild>> writers;
        for (const auto& [section, name] : sectionsAndNames) {
            writers.push_back(std::make_unique<ForkedChild>([&] {
                for (int k = 0; k < kKeys; ++k) {
                    TIniFile ini(name);
                    ini.WriteString(section, QStringLiteral("Key%1").arg(k), "1");
                }
                return 0;
            }));
        }
        for (auto& writer : writers) {
            EXPECT_TRUE(writer->ExitedWith(0));
        }
        const IniDocument found = IniDocument::Parse(
            QString::fromLatin1(QByteArray::fromStdString(TempFolder::Bytes(c.target))));
        EXPECT_EQ(found.Keys("ByTarget").size(), std::size_t(kKeys));
        EXPECT_EQ(found.Keys("ByOther").size(), std::size_t(kKeys));
    }
}

// A program started while the lock is held (a shell command, a helper) gets no copy of its
// descriptor, which would keep the file locked after this process lets go.
TEST(IniFileLock, ProgramsStartedWhileItIsHeldDoNotKeepIt) {
    TempFolder dir;
    const String path = dir.Path("settings.ini");
    auto lock = std::make_unique<ExclusiveFileLock>(Native(path));
    ASSERT_TRUE(lock->Held());
    int started[2];
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    const pid_t program = ::fork();
    if (program == 0) {
        ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(program, 0);
    ::close(started[1]);
    char byte = 0;
    EXPECT_EQ(::read(started[0], &byte, 1), 0) << "the exec closed the pipe";
    ::close(started[0]);
    lock.reset();
    const int again = ::open(Native(path + ".lock").constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(again, 0);
    EXPECT_EQ(::flock(again, LOCK_EX | LOCK_NB), 0) << "free once this process let go";
    ::close(again);
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
}

// Every descriptor the lock opens is closed once, whether the lock is taken or refused: a
// second close could close a descriptor another thread has opened since.
TEST(IniFileLock, EachDescriptorIsClosedOnce) {
    for (const int lockError : {0, ENOLCK}) {
        SCOPED_TRACE(lockError);
        TempFolder dir;
        const String path = dir.Path("settings.ini");
        TempFolder::Put(path, "[S]\r\nk=0\r\n");
        TempFolder::Put(path + ".lock", "");
        int opened = 0;
        int closed = 0;
        {
            const FileSystemCalls::ScopedHook hook([&](const FileSystemCalls::Site& site) {
                if (site.phase == Phase::Before && site.call == Call::Open) {
                    ++opened;
                }
                if (site.phase == Phase::Before && site.call == Call::Close) {
                    ++closed;
                }
                return site.phase == Phase::Before && site.call == Call::Lock ? lockError : 0;
            });
            ExclusiveFileLock lock(Native(path));
            EXPECT_EQ(lock.Held(), lockError == 0);
        }
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(closed, 1);
    }
}

// A lock another process holds past the wait (one stopped in its sync, or a user's `flock` that
// never ends) refuses the sync after kLockWaitLimitMs, naming the lock file and its holder: the
// file stays as it was, the writes wait for the next sync, which goes through once the lock is
// let go. The wait runs on the fake clock, which shows it the whole bound and no more.
TEST(IniFileLock, ALockHeldPastTheWaitRefusesTheSyncAndLosesNoWrite) {
    TempFolder dir;
    const String path = dir.Path("settings.ini");
    const std::string before = "[S]\r\nk=old\r\n";
    TempFolder::Put(path, before);
    TIniFile ini(path);
    ini.WriteString("S", "k", "new");  // which makes the lock file
    LockHolder holder(Native(path + ".lock"), O_RDWR);
    ASSERT_TRUE(holder.Holds());
    FakeClock clock;
    const std::uint64_t start = clock.TickCount();
    EXPECT_EQ(MessageOf<EIniFileException>([&] { ini.UpdateFile(); }),
              String("Unable to write to %1: cannot lock its lock file %1.lock (Held by another "
                     "process)")
                  .arg(path));
    const std::uint64_t waited = clock.TickCount() - start;
    EXPECT_GE(waited, kLockWaitLimitMs);
    EXPECT_LE(waited, kLockWaitLimitMs + 50) << "one pause past the bound at most";
    EXPECT_EQ(TempFolder::Bytes(path), before);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "new") << "the write waits for the next sync";
    holder.LetGo();
    ini.UpdateFile();
    EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\nk=new\r\n");
}

// A lock file that is a link, of the user's own to a regular file of the user's, outside any shared
// folder, is refused as no regular file and named: no lock is taken through it, and the file it
// leads to keeps its bits and bytes.
TEST(IniFileLock, ALockFileThatIsALinkToARegularFileIsRefusedAsNone) {
    TempFolder dir;
    const String path = dir.Path("settings.ini");
    const String target = dir.Path("elsewhere");
    const std::string before = "[S]\r\nk=old\r\n";
    TempFolder::Put(path, before);
    TempFolder::Put(target, "elsewhere\n");
    ASSERT_EQ(::chmod(Native(target).constData(), 0600), 0);
    ASSERT_EQ(::symlink("elsewhere", Native(path + ".lock").constData()), 0);
    TIniFile ini(path);
    EXPECT_EQ(MessageOf<EIniFileException>([&] { ini.WriteString("S", "k", "new"); }),
              String("Unable to write to %1: cannot open its lock file %1.lock (Is not a regular "
                     "file)")
                  .arg(path));
    EXPECT_EQ(TempFolder::Bytes(path), before);
    EXPECT_EQ(TempFolder::Bytes(target), "elsewhere\n");
    struct stat status {};
    ASSERT_EQ(::stat(Native(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// One action that writes a file whose lock file another process holds (a form saving its values
// one by one, then syncing) waits for it once: the first refusal comes after the bound, and every
// write or sync of the file refused for that lock file in the rest of the bound is refused at
// once, with the same message. Writes refused at once are not kept; those kept before wait for a
// sync. The waits run on the fake clock.
TEST(IniFileLock, WritesAndSyncsOfAFileWhoseLockFileIsHeldWaitOnceABound) {
    const struct {
        const char* what;
        bool keptBeforeTheHold;  // a write kept for the sync before the lock file was held
        int refusals;            // of the three writes and the sync
    } cases[] = {
        {"three writes, then a sync", false, 3},
        {"a sync, three writes and a sync", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const String path = dir.Path("settings.ini");
        const std::string before = "[S]\r\nk=old\r\n";
        TempFolder::Put(path, before);
        TIniFile ini(path);
        ASSERT_TRUE(ExclusiveFileLock(Native(path)).Held());  // which makes the lock file
        if (c.keptBeforeTheHold) {
            ini.WriteString("S", "k", "kept");
        }
        LockHolder holder(Native(path + ".lock"), O_RDWR);
        ASSERT_TRUE(holder.Holds());
        const String held =
            String(
                "Unable to write to %1: cannot lock its lock file %1.lock (Held by another "
                "process)")
                .arg(path);
        const FakeClock clock;
        const std::uint64_t start = clock.TickCount();
        std::vector<std::function<void()>> action;
        if (c.keptBeforeTheHold) {
            action.push_back([&] { ini.UpdateFile(); });
        }
        for (const char* key : {"a", "b", "c"}) {
            action.push_back([&ini, key] { ini.WriteString("S", key, "1"); });
        }
        action.push_back([&] { ini.UpdateFile(); });
        int refused = 0;
        for (const auto& step : action) {
            const String message = MessageOf<EIniFileException>(step);
            if (message != "<no exception>") {
                EXPECT_EQ(message, held);
                ++refused;
            }
        }
        EXPECT_EQ(refused, c.refusals);
        const std::uint64_t waited = clock.TickCount() - start;
        EXPECT_GE(waited, kLockWaitLimitMs);
        EXPECT_LE(waited, kLockWaitLimitMs + 50) << "one wait in all";
        EXPECT_EQ(TempFolder::Bytes(path), before);
    }
}

}  // namespace ini_lock_test
