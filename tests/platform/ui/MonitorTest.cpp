/*
 * Checks what Screen and the Win32-style monitor calls report about a desktop whose layout the
 * tests make up. A TWorkAreaHookScope puts the made-up layout in force for as long as it lives, so
 * the expected rectangles don't depend on the machine. The fixture holds such a scope with two
 * monitors, while the last two tests create their own to check nesting and the return to the
 * earlier answer.
 */
#include "platform/core/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemParameters.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Primary 1024 x 768 with a task bar at the bottom; a second 800 x 600 monitor to its right,
// 100 pixels further down, with a gap of 200 pixels between them.
const TMonitorLayout kPrimaryMonitor{TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 728)};
// The work area starts 30 pixels below the top of the bounds, so a test that got one rectangle in
// place of the other would fail.
const TMonitorLayout kSecondMonitor{TRect(1224, 100, 2024, 700), TRect(1224, 130, 2024, 700)};

class MonitorTest : public ::testing::Test {
protected:
    // As a member, the hook is set up with the fixture object before each test body and ends with
    // it.
    TWorkAreaHookScope layout_{std::vector<TMonitorLayout>{kPrimaryMonitor, kSecondMonitor}};
};

TEST_F(MonitorTest, ScreenListsTheMonitorsPrimaryFirst) {
    ASSERT_EQ(Screen->MonitorCount(), 2);
    EXPECT_TRUE(Screen->Monitors(0)->Primary());
    EXPECT_FALSE(Screen->Monitors(1)->Primary());
    EXPECT_EQ(Screen->Monitors(1)->BoundsRect(), kSecondMonitor.Bounds);
    EXPECT_EQ(Screen->Monitors(1)->WorkareaRect(), kSecondMonitor.WorkArea);
    EXPECT_EQ(Screen->Monitors(1)->MonitorNum(), 1);
    // The screen-wide figures are those of the primary alone: the width is 1024, not the 2024 that
    // both monitors span.
    EXPECT_EQ(Screen->WorkAreaRect(), kPrimaryMonitor.WorkArea);
    EXPECT_EQ(Screen->Width(), 1024);
    EXPECT_THROW(Screen->Monitors(2), EListError);
}

TEST_F(MonitorTest, MonitorFromPointByPlaceAndDefault) {
    struct Case {
        TPoint point;
        TMonitorDefaultTo fallBack;
        int expected;  // -1: none
        const char* why;
    };
    // Right and bottom edges are exclusive, so the gap is columns 1024 to 1223. Column 1100 is 77
    // from the primary's last column and 124 from the second monitor; column 1150 is 127 and 74
    // away, so the nearest one changes.
    const Case cases[] = {
        {TPoint(10, 10), mdNull, 0, "on the primary"},
        {TPoint(1023, 767), mdNull, 0, "the primary's last pixel"},
        {TPoint(1024, 300), mdNull, -1, "just right of the primary, in the gap"},
        {TPoint(1300, 650), mdNull, 1, "on the second"},
        {TPoint(1100, 300), mdNearest, 0, "in the gap, nearer the primary"},
        {TPoint(1150, 300), mdNearest, 1, "in the gap, nearer the second"},
        {TPoint(1500, 50), mdNearest, 1, "above the second"},
        {TPoint(1500, 50), mdPrimary, 0, "above the second, falling back to the primary"},
        {TPoint(-50, -50), mdNull, -1, "off every monitor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TMonitor* const monitor = Screen->MonitorFromPoint(c.point, c.fallBack);
        if (c.expected < 0) {
            EXPECT_EQ(monitor, nullptr);
            EXPECT_EQ(MonitorFromPoint(c.point, MONITOR_DEFAULTTONULL), nullptr);
        } else {
            // A fatal check, because the next line dereferences the pointer.
            ASSERT_NE(monitor, nullptr);
            EXPECT_EQ(monitor->MonitorNum(), c.expected);
        }
    }
}

TEST_F(MonitorTest, GetMonitorInfoGivesBoundsWorkAreaAndThePrimaryFlag) {
    struct Case {
        TPoint point;
        TMonitorLayout expected;
        std::uint32_t flags;
    };
    for (const Case& c : {Case{TPoint(5, 5), kPrimaryMonitor, MONITORINFOF_PRIMARY},
                          Case{TPoint(1500, 500), kSecondMonitor, 0}}) {
        MONITORINFO info;
        ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(c.point, MONITOR_DEFAULTTONULL), &info));
        EXPECT_EQ(info.rcMonitor, c.expected.Bounds);
        EXPECT_EQ(info.rcWork, c.expected.WorkArea);
        EXPECT_EQ(info.dwFlags, c.flags);
    }
    // Each failing call has one thing wrong: first the handle is null, then the handle is valid
    // but the size is too small.
    MONITORINFO info;
    EXPECT_FALSE(GetMonitorInfo(nullptr, &info));
    info.cbSize = 8;  // too small a structure
    EXPECT_FALSE(GetMonitorInfo(Screen->Monitors(0)->Handle(), &info));
}

TEST_F(MonitorTest, MonitorFromWindowTakesTheMonitorWithMostOfTheWindow) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(1400, 200, 300, 200);
    UiInput::ShowForm(form.get());
    TMonitor* const monitor = Screen->MonitorFromWindow(form->Handle());
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->MonitorNum(), 1);
    EXPECT_EQ(MonitorFromWindow(form->Handle(), MONITOR_DEFAULTTONULL), monitor->Handle());

    // Mostly on the primary, partly in the gap.
    form->SetBounds(900, 200, 200, 100);
    // The form spans columns 900 to 1099: 124 of them on the primary and 76 in the gap, none on
    // the second monitor.
    EXPECT_EQ(Screen->MonitorFromWindow(form->Handle())->MonitorNum(), 0);
    EXPECT_EQ(Screen->MonitorFromWindow(nullptr, mdNull), nullptr);
}

TEST(MonitorHookTest, OneRectangleHookFixesThePrimaryWorkAreaAndEnds) {
    // No fixture layout is in force here, so the real work area is saved for the comparison after
    // the scope ends.
    const TRect before = Screen->WorkAreaRect();
    const TRect area(0, 0, 640, 400);
    {
        const TWorkAreaHookScope fixed(area);
        EXPECT_EQ(Screen->WorkAreaRect(), area);
        EXPECT_EQ(Screen->PrimaryMonitor()->WorkareaRect(), area);
        RECT answer;
        ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &answer, 0));
        EXPECT_EQ(answer, area);
    }
    EXPECT_EQ(Screen->WorkAreaRect(), before);
}

TEST(MonitorHookTest, HooksNestAndAnEmptyListKeepsTheOuterLayout) {
    const TRect area(0, 0, 640, 400);
    const TWorkAreaHookScope outer(area);
    {
        const TWorkAreaHookScope inner(
            std::vector<TMonitorLayout>{kPrimaryMonitor, kSecondMonitor});
        EXPECT_EQ(Screen->MonitorCount(), 2);
        // The empty list changes nothing, so the two monitors of the inner hook still count. At
        // the brace the scopes end in reverse order, which leaves the outer one in force.
        const TWorkAreaHookScope none(std::vector<TMonitorLayout>{});
        EXPECT_EQ(Screen->MonitorCount(), 2);
    }
    EXPECT_EQ(Screen->WorkAreaRect(), area);
}

}  // namespace
