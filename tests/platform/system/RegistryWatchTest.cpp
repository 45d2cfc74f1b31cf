/*
 * Exercises change notification on a registry key. The fixture keeps one open watcher key and one
 * event; a test arms the watch on them, changes the store through a separate TRegistry, then asks
 * whether the event is set. An arming serves for one change, so it has to come before the change
 * it should see and be repeated for the next. The last test moves the wait to another thread.
 */
#include "platform/system/RegistryWatch.h"

#include "platform/comm/Events.h"
#include "platform/comm/KernelObjects.h"

#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

const String kWatched = QStringLiteral("Software\\Vendor\\Common");

// A temporary store with the watched key in place and one manual-reset event.
class RegistryWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store_.Valid());
        TRegistry setup;
        // Creating the subkey also creates the watched key above it, which OpenKeyReadOnly below
        // needs to find.
        ASSERT_TRUE(setup.OpenKey(kWatched + "\\General", true));
        setup.WriteInteger("Seed", 1);
        event_ = comm::CreateEventW(nullptr, true, false, u"RegMonitorChange");
        ASSERT_TRUE(watcher_.OpenKeyReadOnly(kWatched));
    }
    void TearDown() override { comm::CloseHandle(event_); }

    // Clears the event first, so that a signal left from an earlier change cannot pass for one of
    // the new arming.
    LONG Arm(std::uint32_t filter = REG_NOTIFY_CHANGE_LAST_SET, bool subtree = true) {
        comm::ResetEvent(event_);
        return RegNotifyChangeKeyValue(watcher_, subtree, filter, event_, true);
    }
    // A zero timeout polls without blocking. The event is manual-reset, so asking does not clear
    // it.
    bool Signalled() const { return comm::WaitForSingleObject(event_, 0) == comm::WAIT_OBJECT_0; }

    static void Write(const String& key, const String& name, int value) {
        TRegistry writer;
        ASSERT_TRUE(writer.OpenKey(key, true));
        writer.WriteInteger(name, value);
    }

    TemporaryRegistry store_;
    TRegistry watcher_{KEY_READ};
    comm::HANDLE event_ = 0;
};

TEST_F(RegistryWatchTest, OneSignalPerArming) {
    ASSERT_EQ(Arm(), ERROR_SUCCESS);
    EXPECT_FALSE(Signalled());
    Write(kWatched, "Theme", 2);
    EXPECT_TRUE(Signalled());

    comm::ResetEvent(event_);
    Write(kWatched, "Theme", 3);  // spent: nothing until armed again
    EXPECT_FALSE(Signalled());

    ASSERT_EQ(Arm(), ERROR_SUCCESS);
    TRegistry deleter;
    ASSERT_TRUE(deleter.OpenKey(kWatched, false));
    ASSERT_TRUE(deleter.DeleteValue("Theme"));
    EXPECT_TRUE(Signalled());
}

TEST_F(RegistryWatchTest, WhichChangesReachTheWatch) {
    // A case pairs one filter and subtree setting with one change and says whether the event must
    // be set. The cases share the store and run in order, so the deletion of the watched key
    // stands last.
    const struct {
        const char* what;
        std::uint32_t filter;
        bool subtree;
        std::function<void()> change;
        bool fires;
    } cases[] = {
        {"value on the key", REG_NOTIFY_CHANGE_LAST_SET, false, [] { Write(kWatched, "Theme", 1); },
         true},
        {"value below, subtree", REG_NOTIFY_CHANGE_LAST_SET, true,
         [] { Write(kWatched + "\\General", "X", 1); }, true},
        {"value below, no subtree", REG_NOTIFY_CHANGE_LAST_SET, false,
         [] { Write(kWatched + "\\General", "X", 1); }, false},
        {"value elsewhere", REG_NOTIFY_CHANGE_LAST_SET, true,
         [] { Write("Software\\Vendor\\CommonOther", "X", 1); }, false},
        {"other root", REG_NOTIFY_CHANGE_LAST_SET, true,
         [] {
             TRegistry writer;
             writer.SetRootKey(HKEY_LOCAL_MACHINE);
             ASSERT_TRUE(writer.OpenKey(kWatched, true));
             writer.WriteInteger("X", 1);
         },
         false},
        {"key created, names watched", REG_NOTIFY_CHANGE_NAME, true,
         [] {
             TRegistry writer;
             ASSERT_TRUE(writer.OpenKey(kWatched + "\\New", true));
         },
         true},
        {"key created, values watched", REG_NOTIFY_CHANGE_LAST_SET, true,
         [] {
             TRegistry writer;
             ASSERT_TRUE(writer.OpenKey(kWatched + "\\New", true));
         },
         false},
        {"watched key deleted", REG_NOTIFY_CHANGE_LAST_SET, false,
         [] {
             TRegistry writer;
             ASSERT_TRUE(writer.DeleteKey(kWatched));
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Arm(c.filter, c.subtree), ERROR_SUCCESS);
        c.change();
        EXPECT_EQ(Signalled(), c.fires);
        // A case that expects no signal leaves its watch pending; it is withdrawn here so that the
        // next case answers for its own arming.
        RegistryWatch::Cancel(&watcher_);
    }
}

TEST_F(RegistryWatchTest, ClosedKeysAndBadArgumentsArmNothing) {
    EXPECT_EQ(RegNotifyChangeKeyValue(watcher_, true, REG_NOTIFY_CHANGE_LAST_SET, event_, false),
              ERROR_INVALID_PARAMETER);
    TRegistry closed;
    EXPECT_EQ(RegNotifyChangeKeyValue(closed, true, REG_NOTIFY_CHANGE_LAST_SET, event_, true),
              ERROR_INVALID_HANDLE);

    ASSERT_EQ(Arm(), ERROR_SUCCESS);
    watcher_.CloseKey();
    Write(kWatched, "Theme", 1);
    EXPECT_FALSE(Signalled());

    {
        // The event is still unset here, so it can show whether the watch outlives the key object
        // that armed it.
        TRegistry shortLived(KEY_READ);
        ASSERT_TRUE(shortLived.OpenKeyReadOnly(kWatched));
        ASSERT_EQ(
            RegNotifyChangeKeyValue(shortLived, true, REG_NOTIFY_CHANGE_LAST_SET, event_, true),
            ERROR_SUCCESS);
    }
    Write(kWatched, "Theme", 2);
    EXPECT_FALSE(Signalled());
}

TEST_F(RegistryWatchTest, WakesAWaiterOnAnotherThread) {
    ASSERT_EQ(Arm(), ERROR_SUCCESS);
    comm::DWORD waited = comm::WAIT_FAILED;
    // The order of wait and write does not matter: if the write comes first, the manual-reset
    // event stays set and the wait returns at once. The join must come before waited is read,
    // since the thread writes it.
    std::thread waiter([&] { waited = comm::WaitForSingleObject(event_, comm::INFINITE); });
    Write(kWatched, "Theme", 1);
    waiter.join();
    EXPECT_EQ(waited, comm::WAIT_OBJECT_0);
}

}  // namespace
