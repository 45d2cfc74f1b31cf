/*
 * Tests the path of an Office theme change from the registry to the windows that registered for
 * it. A watch thread notices a write under the Common key, its message is queued for the main
 * thread, and serving that queue runs the notifier's event and then the registered windows.
 * Everything heard goes into one shared log, whose order the tests compare. A write counts only
 * once the thread has armed its watch, so tests wait for that before they write. The remaining
 * tests cover shutdown, a thread that has ended, ownership and the shared instance.
 */
#include "gdiplus/AdvStyleIFNotifier.h"

#include "platform/system/RegistryWatch.h"
#include "platform/ui/MessageQueue.h"
#include "tests/gdiplus/OfficeRegistry.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/TestLimits.h"
#include "tests/kit/YieldUntil.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// One theme-change message as a receiver saw it.
struct Delivery {
    String receiver;
    // The message's WParam; 0 in entries made by the notifier's event.
    WPARAM rootKey;
    // The text behind the message's LParam. Entries made by the notifier's event hold the outcome
    // of the sender check instead.
    String keyPath;
    bool onMainThread;
};

// A window that records the theme-change messages it receives.
class RecordingWindow : public TMessageTarget {
public:
    // The log is held by reference and has to outlive the window.
    RecordingWindow(String name, std::vector<Delivery>& log) : name_(std::move(name)), log_(log) {}
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_OFFICETHEMECHANGE) {
            // The text is copied while the message is being handled, so the log does not depend on
            // how long the sender keeps the buffer.
            log_.push_back({name_, Message.WParam,
                            QString::fromUtf16(reinterpret_cast<const char16_t*>(Message.LParam)),
                            MessageQueue::InMainThread()});
        }
    }

private:
    String name_;
    std::vector<Delivery>& log_;
};

class ThemeNotifierTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        ASSERT_TRUE(store_.Valid());
    }

    // A notifier for an installed Office 2010 whose event lands in the log.
    std::unique_ptr<TThemeNotifier> WatchingNotifier() {
        // Comes before the construction, because the notifier creates its thread and window only
        // if it finds a new enough Office.
        InstallOffice("14.0");
        auto notifier = std::make_unique<TThemeNotifier>(nullptr);
        // The handler keeps the plain pointer, since the local unique_ptr is moved out to the
        // caller.
        notifier->OnOfficeThemeChange = [this, raw = notifier.get()](TObject* sender) {
            log_.push_back({"notifier", 0, sender == raw ? "sender ok" : "wrong sender",
                            MessageQueue::InMainThread()});
        };
        return notifier;
    }

    // Serves the main thread's queue until the log holds count entries. Waits for another
    // thread's work, not for time to pass: the bound only keeps a broken build from hanging.
    void ServeUntil(std::size_t count) {
        const auto giveUp = std::chrono::steady_clock::now() + ConditionLimit();
        while (log_.size() < count && std::chrono::steady_clock::now() < giveUp) {
            // Queued deliveries run inside this call, on the thread of the test. The wait below
            // ends after 5 ms at the latest, so the loop gets to check its time limit.
            app_->ProcessMessages();
            MessageQueue::WaitForWork(std::chrono::milliseconds(5));
        }
    }

    // Until the watch thread has armed its watch (or ended): before then a write goes unseen.
    static void AwaitArmed(TRegMonitorThread& thread) {
        // Finished ends the wait as well, so a thread that failed to start watching is reported at
        // once by the assertion and not only when the limit runs out.
        YieldUntil([&] { return thread.Watching() || thread.Finished(); });
        ASSERT_TRUE(thread.Watching());
    }

    // Writes one change under the watched key and gives who heard of it, in order.
    QStringList ReceiversOfOneChange(TRegMonitorThread& thread, int theme, std::size_t expected) {
        // Cleared first, so that expected counts the deliveries of this change alone.
        log_.clear();
        AwaitArmed(thread);
        WriteOfficeInteger("14.0", "Theme", theme);
        ServeUntil(expected);
        app_->ProcessMessages();  // a further, unexpected delivery would show up now
        QStringList receivers;
        for (const Delivery& delivery : log_) {
            receivers.append(delivery.receiver);
        }
        return receivers;
    }

    TemporaryRegistry store_;
    std::vector<Delivery> log_;
};

TEST_F(ThemeNotifierTest, WithoutANewerOfficeNothingWatches) {
    // 11.0 does not count as a new enough version, so neither the thread nor the hidden window is
    // created.
    InstallOffice("11.0");
    TThemeNotifier notifier(nullptr);
    EXPECT_EQ(notifier.RegMonitorThread(), nullptr);
    EXPECT_EQ(notifier.NotifierWindow(), nullptr);
    EXPECT_EQ(notifier.ComponentCount(), 0);
    RecordingWindow window("a", log_);
    notifier.RegisterWindow(&window);  // does nothing, raises nothing
    notifier.UnRegisterWindow(&window);
}

TEST_F(ThemeNotifierTest, AChangeReachesEveryWindowOnceInOrderOnTheMainThread) {
    auto notifier = WatchingNotifier();
    ASSERT_NE(notifier->RegMonitorThread(), nullptr);
    TRegMonitorThread& thread = *notifier->RegMonitorThread();
    EXPECT_EQ(thread.Key(), OfficeCommonKey("14.0"));
    // Narrower than the default of a thread created on its own, which is 15.
    EXPECT_EQ(thread.Filter(), REG_NOTIFY_CHANGE_LAST_SET);
    EXPECT_EQ(thread.Wnd(), notifier->NotifierWindow());
    // The window is never shown, yet it needs a handle as the target of the thread's messages.
    EXPECT_FALSE(notifier->NotifierWindow()->Visible());
    EXPECT_TRUE(notifier->NotifierWindow()->HandleAllocated());

    RecordingWindow first("first", log_);
    RecordingWindow second("second", log_);
    notifier->RegisterWindow(&first);
    notifier->RegisterWindow(&second);
    notifier->RegisterWindow(&first);                                       // kept once
    notifier->UnRegisterWindow(reinterpret_cast<TMessageTarget*>(0x1234));  // absent: nothing
    // Four calls leave two entries: the repeated window and the unknown pointer change nothing.
    EXPECT_EQ(thread.WinList().Count(), 2);

    // Three deliveries for one write: the notifier's own event first, then the windows in the
    // order of their registration.
    EXPECT_EQ(ReceiversOfOneChange(thread, 3, 3), QStringList({"notifier", "first", "second"}));
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[0].keyPath, "sender ok");
    for (const Delivery& delivery : log_) {
        EXPECT_TRUE(delivery.onMainThread) << delivery.receiver.toStdString();
    }
    EXPECT_EQ(log_[1].rootKey, WPARAM(HKEY_CURRENT_USER));
    EXPECT_EQ(log_[2].keyPath, OfficeCommonKey("14.0"));

    // Once per change: after an unregistration only the rest hear the next one.
    notifier->UnRegisterWindow(&first);
    EXPECT_EQ(ReceiversOfOneChange(thread, 1, 2), QStringList({"notifier", "second"}));
}

TEST_F(ThemeNotifierTest, DestroyedWhileIdle) {
    auto notifier = WatchingNotifier();
    // Ensures that the destructor meets a thread already waiting on its watch, not one still
    // starting.
    AwaitArmed(*notifier->RegMonitorThread());
    notifier.reset();
    EXPECT_TRUE(log_.empty());
}

TEST_F(ThemeNotifierTest, DestroyedWhileANotificationWaits) {
    auto notifier = WatchingNotifier();
    AwaitArmed(*notifier->RegMonitorThread());
    // From here to the reset nothing serves the queue, so the message is still undelivered when
    // the notifier goes away.
    WriteOfficeInteger("14.0", "Theme", 2);
    // The thread's send is queued for the main thread.
    ASSERT_TRUE(YieldUntil([] { return MessageQueue::Pending(); }));
    notifier.reset();  // joins the thread; the waiting send returns undelivered
    app_->ProcessMessages();
    EXPECT_TRUE(log_.empty());
}

TEST_F(ThemeNotifierTest, ThreadOnAnUnopenableKeyEndsWithItsError) {
    TRegMonitorThread thread;
    // No Office was installed in this test's store, so the key does not exist and opening it
    // fails.
    thread.SetKey("Software\\Microsoft\\Office\\14.0\\Common");
    RecordingWindow window("a", log_);
    thread.SetWnd(&window);
    thread.Start();
    // The stored exception is read only after the thread has ended.
    thread.WaitFor();
    try {
        std::rethrow_exception(thread.FatalException());
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(),
                  "Unable to open registry key Software\\Microsoft\\Office\\14.0\\Common");
    }
    // Both calls are still accepted after the thread has ended, and no message reaches the window.
    thread.AddWindow(WindowHandleOf(&window));
    thread.Stop();
    EXPECT_TRUE(log_.empty());
}

TEST_F(ThemeNotifierTest, NotifierOutlivesItsEndedThread) {
    auto notifier = WatchingNotifier();
    TRegMonitorThread& thread = *notifier->RegMonitorThread();
    // Stopped behind the notifier's back. The notifier still owns the thread object, so the
    // reference stays usable.
    thread.Stop();
    thread.WaitFor();
    RecordingWindow window("a", log_);
    notifier->RegisterWindow(&window);
    // Registering with an ended thread adds nothing to its list.
    EXPECT_EQ(thread.WinList().Count(), 0);
    notifier->UnRegisterWindow(&window);
    WriteOfficeInteger("14.0", "Theme", 2);
    app_->ProcessMessages();
    notifier.reset();
    EXPECT_TRUE(log_.empty());
}

TEST_F(ThemeNotifierTest, PropertiesOfTheWatchThread) {
    TRegMonitorThread thread;
    EXPECT_EQ(thread.Filter(), 15u);
    thread.SetFilter(1);
    EXPECT_EQ(thread.Filter(), 1u);
    EXPECT_EQ(thread.RootKey(), HKEY_CURRENT_USER);
}

TEST_F(ThemeNotifierTest, OwnerMustBeAWindowControl) {
    // With an Office present the constructor gets as far as needing a window control as owner. The
    // count of 0 afterwards shows that the failed notifier did not stay in the owner's list.
    InstallOffice("15.0");
    TComponent plain(nullptr);
    EXPECT_THROW(TThemeNotifier notifier(&plain), EInvalidCast);
    EXPECT_EQ(plain.ComponentCount(), 0);

    TWinControl parent(nullptr);
    auto* owned = new TThemeNotifier(&parent);  // freed by its owner
    EXPECT_EQ(owned->NotifierWindow()->Parent(), &parent);
}

TEST_F(ThemeNotifierTest, SharedNotifierIsCreatedOnceAndClearedWithIt) {
    InstallOffice("12.0");
    TWinControl owner(nullptr);
    TThemeNotifier* const shared = SharedThemeNotifier(&owner);
    EXPECT_EQ(shared->Owner(), &owner);
    // The owner matters only for the call that creates the notifier; later calls return the
    // existing one, even with a null owner.
    EXPECT_EQ(SharedThemeNotifier(nullptr), shared);
    EXPECT_EQ(shared->RegMonitorThread()->Key(), OfficeCommonKey("12.0"));
    // Deleting it also resets the shared pointer, so the next call builds a new notifier. That one
    // is compared with null only, as the allocator may hand out the same address again.
    delete shared;
    TThemeNotifier* const again = SharedThemeNotifier(&owner);
    EXPECT_NE(again, nullptr);
    delete again;
}

}  // namespace
