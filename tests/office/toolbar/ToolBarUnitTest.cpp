// The toolbar unit's start: the seven registered messages and the two tone records.
#include "office/toolbar/ToolBarUnit.h"

#include "platform/ui/Messages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The message variables with their names, in the order the unit registers them.
std::vector<std::pair<const std::uint16_t*, const char*>> ToolBarMessages() {
    return {{&AdvToolBar::WM_TBCOMPACTWINHIDE, "TBCompactWinHide"},
            {&AdvToolBar::WM_TBSETAEROVISTA, "TBSetAeroVista"},
            {&AdvToolBar::WM_TBPSETIGNOREALT, "TBPSetIgnoreALT"},
            {&AdvToolBar::WM_TBFUPDATECONTEXTMENU, "TBFUpdateContextMenu"},
            {&AdvToolBar::WM_TBSETMETRO, "TBSetMetro"},
            {&AdvToolBar::WM_TBSETOFFICE2013, "TBSetOffice2013"},
            {&AdvToolBar::WM_TBSHOWSHORTCUTHINT, "TBShowShortCutHint"}};
}

TEST(ToolBarUnit, StartRegistersTheSevenMessagesInOrderAndClearsTheTones) {
    AdvToolBar::StartToolBarUnit();
    unsigned previous = 0;
    for (const auto& [number, name] : ToolBarMessages()) {
        EXPECT_GE(*number, 0xC000u) << name;
        EXPECT_EQ(*number, RegisterWindowMessage(QLatin1String(name))) << name;
        EXPECT_GT(*number, previous) << name << " registered after the one before it";
        previous = *number;
    }
    EXPECT_TRUE(ColorTonesEmpty(AdvToolBar::CurrentColorTones));
    EXPECT_TRUE(ColorTonesEmpty(AdvToolBar::AppButtonColorTones));
    EXPECT_EQ(AdvToolBar::AppButtonColorTones, ClearColorTones());
}

TEST(ToolBarUnit, ASecondStartChangesNothing) {
    AdvToolBar::StartToolBarUnit();
    std::vector<std::uint16_t> numbers;
    for (const auto& message : ToolBarMessages()) {
        numbers.push_back(*message.first);
    }
    const TColorTones cleared = AdvToolBar::CurrentColorTones;
    AdvToolBar::CurrentColorTones.Background.BrushColor = clRed;
    AdvToolBar::StartToolBarUnit();
    EXPECT_EQ(AdvToolBar::CurrentColorTones.Background.BrushColor, clRed)
        << "the tones are not cleared again";
    AdvToolBar::CurrentColorTones = cleared;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        EXPECT_EQ(*ToolBarMessages()[index].first, numbers[index]);
    }
}

}  // namespace
