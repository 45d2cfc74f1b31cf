// Loads that take a file whole and cannot: a file that calls itself regular but whose read would
// wait for data, and a file larger than the process could hold. Each ends at once in a message
// that names the file, not in a wait or in "std::bad_alloc".
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/RegularFile.h"
#include "platform/core/StringList.h"
#include "tests/kit/TestLimits.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/klog.h>
#include <unistd.h>

namespace whole_file_loads_test {

// What a load came to: its message, or "loaded" with what it took.
using Load = std::function<std::string(const String& Path)>;
std::string Outcome(const Load& Run, const String& Path) {
    try {
        return Run(Path);
    } catch (const Exception& e) {
        return e.Message().toStdString();
    } catch (const std::exception& e) {
        return std::string("raised ") + e.what();
    }
}

struct WholeLoad {
    const char* name;
    Load load;
};
const WholeLoad kWholeLoads[] = {
    {"ReadWholeFile", [](const String& Path) { return "loaded " + ReadWholeFile(Path); }},
    {"a string list",
     [](const String& Path) {
         TStringList list;
         list.LoadFromFile(Path);
         return "loaded " + list.Text().toStdString();
     }},
    {"a stream",
     [](const String& Path) {
         TMemoryStream stream;
         stream.LoadFromFile(Path);
         return "loaded " + std::to_string(stream.Size()) + " bytes";
     }},
};

// A sparse file of a tebibyte: its size is known before a byte is read, and no process here
// holds it.
TEST(WholeFileLoads, AFileLargerThanTheProcessCanHoldIsNamedWithItsSize) {
    const TempFolder dir;
    const String path = dir.Path("huge.txt");
    constexpr std::int64_t kTebibyte = std::int64_t(1) << 40;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (::ftruncate(file.handle(), off_t(kTebibyte)) != 0) {
            GTEST_SKIP() << "this file system makes no sparse file of 1 TiB: " << strerror(errno);
        }
    }
    for (const WholeLoad& load : kWholeLoads) {
        SCOPED_TRACE(load.name);
        EXPECT_EQ(Outcome(load.load, path), "Cannot open file \"" + path.toStdString() + "\". " +
                                                std::to_string(kTebibyte) +
                                                " bytes is more than this program can hold");
    }
}

// The guard against files too large to hold, at its bounds: a file one byte under the machine's
// memory, or under the address space the process may have, is read; one of that size is refused
// before a byte is read, naming its size. The limits are given through the guard's seam.
TEST(WholeFileLoads, TheSizeGuardRefusesAFileOfTheMemoryOrAddressSpaceItWouldNeed) {
    const TempFolder dir;
    constexpr std::uint64_t kBound = 4096;
    const struct {
        const char* what;
        HoldLimits limits;
    } bounds[] = {{"the machine's memory", {kBound, 0}},
                  {"the process's address space", {0, kBound}}};
    for (const auto& bound : bounds) {
        for (const std::uint64_t size : {kBound - 1, kBound}) {
            const String path = dir.Path("sized.txt");
            TempFolder::Put(path, std::string(size, 'x'));
            const ScopedHoldLimits limits(bound.limits);
            for (const WholeLoad& load : kWholeLoads) {
                SCOPED_TRACE(testing::Message()
                             << bound.what << ", " << size << " bytes, " << load.name);
                const std::string outcome = Outcome(load.load, path);
                if (size < kBound) {
                    EXPECT_EQ(outcome.rfind("loaded", 0), 0u) << outcome;
                } else {
                    EXPECT_EQ(outcome, "Cannot open file \"" + path.toStdString() + "\". " +
                                           std::to_string(size) +
                                           " bytes is more than this program can hold");
                }
            }
        }
    }
}

// A read that finds no data yet (EAGAIN, as /proc/kmsg gives it below) ends the load with its
// reason, whether it comes first or after some of the file: taking it for the end of the file
// would load part of it, or nothing, as the whole. The error comes through the file system
// calls' seam, so that this holds wherever the tests run.
TEST(WholeFileLoads, AReadThatWouldWaitIsNotTakenForTheEndOfTheFile) {
    const TempFolder dir;
    const String path = dir.Path("settings.ini");
    // Longer than one read, so that a second read comes.
    TempFolder::Put(path, "[S]\r\nK=stored\r\nPad=" + std::string(200 * 1024, 'p') + "\r\n");
    std::vector<WholeLoad> loads(std::begin(kWholeLoads), std::end(kWholeLoads));
    loads.push_back({"an INI file", [](const String& Path) {
                         return "read " +
                                TIniFile(Path).ReadString("S", "K", "the default").toStdString();
                     }});
    const std::string refused = "Cannot open file \"" + path.toStdString() +
                                "\". Would wait for data, as no regular file does";
    const std::string expected[] = {refused, refused, refused, "read the default"};
    for (const int waitingRead : {1, 2}) {
        for (std::size_t k = 0; k < loads.size(); ++k) {
            SCOPED_TRACE(testing::Message() << loads[k].name << ", read " << waitingRead);
            const FileSystemCalls::ScopedHook noDataYet(
                [&, reads = 0](const FileSystemCalls::Site& site) mutable {
                    const bool read = site.call == FileSystemCalls::Call::Read &&
                                      site.phase == FileSystemCalls::Phase::Before;
                    return read && ++reads == waitingRead ? EAGAIN : 0;
                });
            EXPECT_EQ(Outcome(loads[k].load, path), expected[k]);
        }
    }
}

// The descriptors this process has open on Path (their targets in /proc/self/fd).
std::vector<int> DescriptorsOn(const std::string& Path) {
    std::vector<int> found;
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        char target[PATH_MAX];
        const std::string link = "/proc/self/fd/" + name.toStdString();
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
        if (length > 0 && std::string(target, std::size_t(length)) == Path) {
            found.push_back(name.toInt());
        }
    }
    return found;
}

// Every read of a settings or whole file is made with the descriptor still non-blocking: a file
// that calls itself regular may still wait for data (/proc/kmsg below), and a wait there would
// hold the program for ever. Seen at each read, on an ordinary file, so that it holds wherever
// the tests run.
TEST(WholeFileLoads, EveryReadOfAWholeFileIsMadeWithoutWaiting) {
    const TempFolder dir;
    const String path = dir.Path("settings.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write("[S]\r\nK=stored\r\n"), 0);
    }
    const std::string native = QFile::encodeName(path).toStdString();
    std::vector<WholeLoad> loads(std::begin(kWholeLoads), std::end(kWholeLoads));
    loads.push_back({"an INI file", [](const String& Path) {
                         return "read " + TIniFile(Path).ReadString("S", "K", "").toStdString();
                     }});
    for (const WholeLoad& load : loads) {
        SCOPED_TRACE(load.name);
        int reads = 0;
        int blocking = 0;
        {
            const FileSystemCalls::ScopedHook hook([&](const FileSystemCalls::Site& site) {
                if (site.call == FileSystemCalls::Call::Read &&
                    site.phase == FileSystemCalls::Phase::Before) {
                    for (const int fd : DescriptorsOn(native)) {
                        ++reads;
                        blocking += (::fcntl(fd, F_GETFL) & O_NONBLOCK) == 0 ? 1 : 0;
                    }
                }
                return 0;
            });
            const std::string outcome = Outcome(load.load, path);
            EXPECT_TRUE(outcome.rfind("loaded", 0) == 0 || outcome == "read stored") << outcome;
        }
        EXPECT_GT(reads, 0);
        EXPECT_EQ(blocking, 0) << "reads made with a descriptor that waits";
    }
}

// /proc/kmsg is a regular file of no size whose read waits for the kernel's next message (and
// takes the messages it reads out of the log): a load of it, or an INI file of that name, ends at
// once. Each runs in a child process with a time limit, so that a wait fails the test instead of
// holding it; the test runs only while the log holds no unread message, which a read would take.
TEST(WholeFileLoads, AFileWhoseReadWouldWaitEndsAtOnce) {
    const String kmsg = QStringLiteral("/proc/kmsg");
    if (!RunningAsRoot() || !QFile::exists(kmsg)) {
        GTEST_SKIP() << "needs root and /proc/kmsg";
    }
    constexpr int kSizeUnread = 9;  // the syslog action that tells, without reading
    const int unread = ::klogctl(kSizeUnread, nullptr, 0);
    if (unread != 0) {
        GTEST_SKIP() << "the kernel's log holds " << unread
                     << " unread bytes (or cannot tell), which a read would take from it";
    }
    std::vector<WholeLoad> loads(std::begin(kWholeLoads), std::end(kWholeLoads));
    loads.push_back({"an INI file", [](const String& Path) {
                         return "read " +
                                TIniFile(Path).ReadString("S", "K", "the default").toStdString();
                     }});
    const std::string refused =
        "Cannot open file \"/proc/kmsg\". Would wait for data, as no regular file does";
    const std::string expected[] = {refused, refused, refused, "read the default"};
    for (std::size_t k = 0; k < loads.size(); ++k) {
        SCOPED_TRACE(loads[k].name);
        ForkedChild child([&] { return Outcome(loads[k].load, kmsg) == expected[k] ? 0 : 1; });
        ASSERT_TRUE(child.Started());
        const auto limit = std::chrono::steady_clock::now() + ScaledLimit(std::chrono::seconds(5));
        while (child.Running() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (child.Running()) {
            ::kill(child.Pid(), SIGKILL);
            ADD_FAILURE() << "the load waited";
        } else {
            EXPECT_TRUE(child.ExitedWith(0));
        }
    }
}

}  // namespace whole_file_loads_test
