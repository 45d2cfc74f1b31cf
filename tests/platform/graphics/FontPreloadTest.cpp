// The start-up font preload: it never keeps the program waiting on itself, whichever way the
// start goes.
#include "platform/graphics/FontPreload.h"

#include <QtGui/QFontDatabase>

#include <gtest/gtest.h>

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
