// The registry store against other processes that hold its lock: one that may only read it
// (the user made it readable) holds no call; a writer's hold makes the lookups say so, after one
// wait, rather than find keys missing. And a store the program makes is its user's alone.
#include "platform/system/Registry.h"

#include "platform/core/ContentLock.h"
#include "platform/core/Exception.h"
#include "platform/core/FileLock.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>

namespace registry_holds_test {

QByteArray StorePath() {
    return QFile::encodeName(RegistryFileName());
}

mode_t BitsOf(const QByteArray& Path) {
    struct stat file {};
    return ::stat(Path.constData(), &file) == 0 ? file.st_mode & 07777 : 0;
}

class RegistryHolds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.Valid());
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\Software\\Held", true));
        registry.WriteString("Port", "COM3");
    }

private:
    TemporaryRegistry home_;
};

// A store the user made readable to others, held by one of them every way a read-only descriptor
// allows: the lookups and a change go through at once.
TEST_F(RegistryHolds, AReaderWhoHoldsTheStoreHoldsNoCall) {
    for (const QByteArray& folder :
         {QFile::encodeName(QFileInfo(RegistryFileName()).path()),
          QFile::encodeName(QFileInfo(RegistryFileName()).path() + "/..")}) {
        ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
    }
    ASSERT_EQ(::chmod(StorePath().constData(), 0644), 0);
    constexpr struct {
        const char* what;
        HeldLock lock;
    } holds[] = {
        {"flock, exclusive", HeldLock::Exclusive},
        {"flock, shared", HeldLock::Shared},
        {"a record lock for reading", HeldLock::RecordRead},
    };
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.what);
        LockHolder reader(StorePath(), O_RDONLY, kOrdinaryUser, hold.lock);
        ASSERT_TRUE(reader.Holds());
        const FakeClock clock;
        const std::uint64_t start = clock.TickCount();
        TRegistry registry;
        EXPECT_TRUE(registry.OpenKey("\\Software\\Held", false));
        EXPECT_TRUE(registry.ValueExists("Port"));
        EXPECT_EQ(registry.ReadString("Port"), "COM3");
        registry.WriteString("Baud", "9600");
        EXPECT_EQ(clock.TickCount() - start, 0u);
    }
}

// While a writer holds the store, every lookup raises with the store and the reason, the first
// after one wait of the bound and the rest at once; none finds a key missing.
TEST_F(RegistryHolds, AWritersHoldMakesLookupsRaiseAfterOneWait) {
    TRegistry opened;
    ASSERT_TRUE(opened.OpenKey("\\Software\\Held", false));
    LockHolder writer(StorePath(), O_RDWR, 0, HeldLock::RecordWrite);
    ASSERT_TRUE(writer.Holds());
    const String refused =
        String("Cannot open file \"%1\". Is locked by another process").arg(RegistryFileName());
    TRegistry registry;
    const std::function<void()> lookups[] = {
        [&] { registry.OpenKey("\\Software\\Held", false); },
        [&] { registry.KeyExists("\\Software\\Held"); },
        [&] { opened.ValueExists("Port"); },
        [&] { opened.ReadString("Port"); },
    };
    {
        const FakeClock clock;
        const std::uint64_t start = clock.TickCount();
        for (const auto& lookup : lookups) {
            EXPECT_EQ(MessageOf<ERegistryException>(lookup), refused);
        }
        const std::uint64_t waited = clock.TickCount() - start;
        EXPECT_GE(waited, kContentWaitLimitMs);
        EXPECT_LE(waited, kContentWaitLimitMs + 50) << "one wait, not one a call";
    }
    writer.LetGo();
    EXPECT_EQ(opened.ReadString("Port"), "COM3");
}

// The store and its lock file, made by the program, are their user's alone; a store the user
// opened to others keeps its bits through a change.
TEST_F(RegistryHolds, ANewStoreIsItsUsersAloneAndAnOldOneKeepsItsBits) {
    EXPECT_EQ(BitsOf(StorePath()), mode_t(0600));
    EXPECT_EQ(BitsOf(QFile::encodeName(RealFileName(RegistryFileName()) + ".lock")), mode_t(0600));
    ASSERT_EQ(::chmod(StorePath().constData(), 0644), 0);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Held", false));
    registry.WriteString("Port", "COM4");
    EXPECT_EQ(BitsOf(StorePath()), mode_t(0644));
}

}  // namespace registry_holds_test
