// The main of every test program: a headless application, then GoogleTest.
#include <gtest/gtest.h>
#include <QtWidgets/QApplication>

#include "tests/kit/ScopedConfigHome.h"

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Tests never depend on the machine's locale.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    // Files a test or a demo keeps "per user" go to a folder of the run, never the user's own.
    const ScopedConfigHome configHome;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
