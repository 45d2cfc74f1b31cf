// The toolbar unit's start: the seven registered messages and the two tone records.
#include "office/toolbar/ToolBarUnit.h"

#include "platform/ui/Messages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace AdvToolBar;

// The message variables with their names, in the order the unit registers them.
std::vector<std::pair<const std::uint16_t*, const char*>> ToolBarMessages() {
    // The order is part of the check: the first test compares each number with the one before it,
    // so a moved entry fails there. Pointers are kept instead of values, so each read sees the
    // variable as it stands at that moment.
    return {{&WM_TBCOMPACTWINHIDE, "TBCompactWinHide"},
            {&WM_TBSETAEROVISTA, "TBSetAeroVista"},
            {&WM_TBPSETIGNOREALT, "TBPSetIgnoreALT"},
            {&WM_TBFUPDATECONTEXTMENU, "TBFUpdateContextMenu"},
            {&WM_TBSETMETRO, "TBSetMetro"},
            {&WM_TBSETOFFICE2013, "TBSetOffice2013"},
            {&WM_TBSHOWSHORTCUTHINT, "TBShowShortCutHint"}};
}

TEST(ToolBarUnit, StartRegistersTheSevenMessagesInOrderAndClearsTheTones) {
    StartToolBarUnit();
    unsigned previous = 0;
    for (const auto& [number, name] : ToolBarMessages()) {
        // Numbers for registered window messages start at 0xC000; a failed or skipped registration
        // would leave 0.
        EXPECT_GE(*number, 0xC000u) << name;
        // Registering a name a second time returns the number it already has, which ties the
        // variable to its exact name.
        EXPECT_EQ(*number, RegisterWindowMessage(QLatin1String(name))) << name;
        EXPECT_GT(*number, previous) << name << " registered after the one before it";
        previous = *number;
    }
    EXPECT_TRUE(ColorTonesEmpty(CurrentColorTones));
    EXPECT_TRUE(ColorTonesEmpty(AppButtonColorTones));
    EXPECT_EQ(AppButtonColorTones, ClearColorTones());
}

TEST(ToolBarUnit, ASecondStartChangesNothing) {
    StartToolBarUnit();
    std::vector<std::uint16_t> numbers;
    for (const auto& message : ToolBarMessages()) {
        numbers.push_back(*message.first);
    }
    const TColorTones cleared = CurrentColorTones;
    // Red serves as a marker: a second clearing would wipe it out. The tones are global, so the
    // saved value is put back afterwards for the tests that follow.
    CurrentColorTones.Background.BrushColor = clRed;
    StartToolBarUnit();
    EXPECT_EQ(CurrentColorTones.Background.BrushColor, clRed) << "the tones are not cleared again";
    CurrentColorTones = cleared;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        EXPECT_EQ(*ToolBarMessages()[index].first, numbers[index]);
    }
}

}  // namespace
