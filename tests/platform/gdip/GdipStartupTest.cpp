/*
 * Checks the start-up and shut-down of GDI+, and what flat calls answer outside that span or on
 * null handles. Start-ups are counted across the process, so each test has to balance its own, or
 * a later one would find GDI+ still running. GdiplusSession does this by scope, while the tests of
 * nesting and input checks call GdiplusStartup and GdiplusShutdown themselves. GdipAlloc and
 * GdipFree are expected to work in either state.
 */
#include "tests/platform/gdip/GdipSurface.h"

namespace {

// A few calls of every kind, each with valid arguments where it can have them.
std::vector<std::pair<const char*, Status>> CallsOnEveryKind() {
    GpPath* path = nullptr;
    GpMatrix* matrix = nullptr;
    GpSolidFill* brush = nullptr;
    GpPen* pen = nullptr;
    GpRegion* region = nullptr;
    // Braced initialisers run in written order, so each status is fixed here, when the call is
    // made, and not when the caller loops over the list.
    return {
        {"GdipCreatePath", GdipCreatePath(FillModeAlternate, &path)},
        {"GdipCreateMatrix", GdipCreateMatrix(&matrix)},
        {"GdipCreateSolidFill", GdipCreateSolidFill(kRed, &brush)},
        {"GdipCreatePen1", GdipCreatePen1(kRed, 1, UnitWorld, &pen)},
        {"GdipCreateRegion", GdipCreateRegion(&region)},
    };
}

TEST(GdipStartupTest, EveryCallAnswersNotInitializedBeforeStartUpAndAfterShutDown) {
    for (const auto& [name, status] : CallsOnEveryKind()) {
        EXPECT_EQ(status, GdiplusNotInitialized) << name << " before start-up";
    }
    {
        GdiplusSession session;
        // Declared after the session, so the path is deleted before the session shuts GDI+ down.
        PathHandle path = NewPath();
        EXPECT_EQ(GdipAddPathLine(path.get(), 0, 0, 1, 1), Ok);
    }
    for (const auto& [name, status] : CallsOnEveryKind()) {
        EXPECT_EQ(status, GdiplusNotInitialized) << name << " after shut-down";
    }
}

TEST(GdipStartupTest, StartUpsNestUntilTheLastShutDown) {
    ULONG_PTR outer = 0, inner = 0;
    const GdiplusStartupInput input;
    ASSERT_EQ(GdiplusStartup(&outer, &input, nullptr), Ok);
    ASSERT_EQ(GdiplusStartup(&inner, &input, nullptr), Ok);
    // The first of the two shut-downs leaves GDI+ running; the second, with the other token, stops
    // it.
    GdiplusShutdown(inner);
    EXPECT_TRUE(GdiplusStarted());
    GdiplusShutdown(outer);
    EXPECT_FALSE(GdiplusStarted());
}

TEST(GdipStartupTest, StartUpChecksItsInput) {
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    input.GdiplusVersion = 2;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
    input.GdiplusVersion = 1;
    input.SuppressBackgroundThread = true;
    // Without a background thread the caller needs the hook functions, which come back through the
    // output, so a null output is refused.
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), InvalidParameter);
    GdiplusStartupOutput output;
    ASSERT_EQ(GdiplusStartup(&token, &input, &output), Ok);
    ASSERT_NE(output.NotificationHook, nullptr);
    ULONG_PTR hook = 99;
    EXPECT_EQ(output.NotificationHook(&hook), Ok);
    output.NotificationUnhook(hook);
    GdiplusShutdown(token);
    // The two refused start-ups must not have counted: one shut-down is enough to stop GDI+.
    EXPECT_FALSE(GdiplusStarted());
}

TEST(GdipStartupTest, AllocWorksWhetherOrNotStarted) {
    void* before = GdipAlloc(64);
    ASSERT_NE(before, nullptr);
    GdipFree(before);
    GdiplusSession session;
    void* during = GdipAlloc(64);
    ASSERT_NE(during, nullptr);
    GdipFree(during);
    // Freeing null must do nothing, as with the standard free.
    GdipFree(nullptr);
}

TEST(GdipStartupTest, NullHandlesAnswerInvalidParameter) {
    GdiplusSession session;
    PathHandle path = NewPath();
    PenHandle pen = SolidPen(kRed);
    BrushHandle brush = SolidBrush(kRed);
    const std::pair<const char*, Status> calls[] = {
        {"GdipCreateFromHDC", GdipCreateFromHDC(nullptr, nullptr)},
        {"GdipDeleteGraphics", GdipDeleteGraphics(nullptr)},
        {"GdipFillPath graphics", GdipFillPath(nullptr, brush.get(), path.get())},
        {"GdipFillPath brush", GdipFillPath(nullptr, nullptr, path.get())},
        {"GdipDrawLine", GdipDrawLine(nullptr, pen.get(), 0, 0, 1, 1)},
        {"GdipSetSmoothingMode", GdipSetSmoothingMode(nullptr, 4)},
        {"GdipAddPathLine", GdipAddPathLine(nullptr, 0, 0, 1, 1)},
        {"GdipDeletePen", GdipDeletePen(nullptr)},
        {"GdipDeleteBrush", GdipDeleteBrush(nullptr)},
        {"GdipCreatePen2", GdipCreatePen2(nullptr, 1, UnitWorld, nullptr)},
        {"GdipSetPenDashStyle", GdipSetPenDashStyle(nullptr, DashStyleDot)},
        {"GdipCreatePathGradientFromPath", GdipCreatePathGradientFromPath(nullptr, nullptr)},
        {"GdipSetMatrixElements", GdipSetMatrixElements(nullptr, 1, 0, 0, 1, 0, 0)},
        {"GdipCombineRegionPath", GdipCombineRegionPath(nullptr, path.get(), CombineModeUnion)},
        {"GdipSetClipRect", GdipSetClipRect(nullptr, 0, 0, 1, 1, CombineModeReplace)},
    };
    for (const auto& [name, status] : calls) {
        EXPECT_EQ(status, InvalidParameter) << name;
    }
}

TEST(GdipStartupTest, ASessionHeldByAStaticEndsSafelyWhenTheProgramExits) {
    // In a fresh process (the test program run again), a session held by a static made before
    // the first start-up, as the program holds its own, ends at exit after the start-up's own
    // statics would end: the shut-down must still find them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code is checked from the parent process, so a crash while the child destroys its
    // statics fails the test even though the body reached exit.
    EXPECT_EXIT(
        {
            static std::optional<GdiplusSession> heldToTheEnd;
            heldToTheEnd.emplace();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
