// The start-up font preload: it never keeps the program waiting on itself, whichever way the
// start goes.
#include "platform/graphics/FontPreload.h"

#include <QtGui/QFontDatabase>

#include <gtest/gtest.h>

#include <atomic>

TEST(FontPreload, WaitsForNothingUntilTheApplicationIsReady) {
    // The thread waits for the application here: waiting for the thread would never end.
    const FontPreload preload;
    AwaitFontPreload();
}

TEST(FontPreload, EndsWhenTheApplicationNeverBecameReady) {
    { const FontPreload preload; }
    AwaitFontPreload();
}

TEST(FontPreload, AwaitReturnsWithTheFamiliesRead) {
    FontPreload preload;
    preload.ApplicationReady();
    preload.ApplicationReady();
    AwaitFontPreload();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

// The family list a preload reads may take long; whoever awaits it finds it read.
TEST(FontPreload, AwaitWaitsUntilTheFamiliesAreRead) {
    std::promise<void> mayRead;
    std::atomic<bool> read = false;
    FontPreload preload([&read, allowed = mayRead.get_future().share()] {
        allowed.wait();
        read = true;
    });
    preload.ApplicationReady();
    mayRead.set_value();
    AwaitFontPreload();
    EXPECT_TRUE(read);
}
