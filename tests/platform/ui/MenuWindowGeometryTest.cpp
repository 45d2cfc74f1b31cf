// Menu windows: their size and item rectangles, where they open, their parent windows and the
// item rectangles the window calls answer.
#include "tests/platform/ui/MenuWindowFixture.h"

#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindowPopupList.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowPlacement.h"

#include "tests/kit/UiPixels.h"

#include <memory>

namespace {

using MenuWindowGeometryTest = MenuWindowFixture;

TEST_F(MenuWindowGeometryTest, ItemsStandInColumnsInsideAThreePixelFrame) {
    TMenuItem* const first = Add(QStringLiteral("First"));
    int measures = 0;
    String measuredFont;
    // Takes the place of the handler Add installed, to count the calls and note the canvas font
    // while giving the same 100 x 20.
    first->OnMeasureItem = [&](TObject*, TCanvas* Canvas, int& Width, int& Height) {
        ++measures;
        measuredFont = Canvas->Font()->Name();
        Width = 100;
        Height = 20;
    };
    Add(QStringLiteral("Second"), 120, 22);
    // Added in the middle so that item indexes and shown positions part: the line is item 3 but
    // position 2, and "Broken" is item 4 but position 3.
    Add(QStringLiteral("Hidden"), 300, 40)->SetVisible(false);
    Add(QStringLiteral("-"), 10, 8);
    Add(QStringLiteral("Broken"), 80, 30)->SetBreak(mbBreak);

    HWND shown = nullptr;
    TRect window;
    std::vector<TRect> client;
    std::vector<TRect> screen;
    PopupWith([&](TMenuLoop& loop) {
        TMenuWindow* const w = loop.Window(0);
        shown = w->Handle();
        GetWindowRect(shown, &window);
        for (int i = 0; i < w->ItemCount(); ++i) {
            client.push_back(w->ItemRect(i));
            RECT rect;
            // The rectangle is in screen coordinates, and passing no window must give the same
            // answer as passing the menu's own window.
            EXPECT_TRUE(GetMenuItemRect(nullptr, menu.Handle(), UINT(i), &rect));
            RECT sameWindow;
            EXPECT_TRUE(GetMenuItemRect(shown, menu.Handle(), UINT(i), &sameWindow));
            EXPECT_EQ(sameWindow, rect);
            screen.push_back(rect);
        }
        RECT beyond;
        // Five items were added but one is hidden, so the valid positions are 0 to 3 and 4 is the
        // first one past the end.
        EXPECT_FALSE(GetMenuItemRect(nullptr, menu.Handle(), 4, &beyond));
    });

    EXPECT_EQ(measures, 1) << "once per showing";
    EXPECT_EQ(measuredFont, Screen->MenuFont()->Name()) << "on a canvas with the menu font";
    // The columns are 120 and 80 wide, together 200. The first is 20 + 22 + 8 = 50 high and the
    // second 30, so the client height is 50. The frame adds 3 pixels on each side, 6 in each
    // direction.
    EXPECT_EQ(window, TRect(100, 100, 100 + 200 + 6, 100 + 50 + 6))
        << "client 200 x 50 and the frame";
    struct Row {
        TRect client;
    } const rows[] = {
        {TRect(0, 0, 120, 20)},    // as wide as the widest of its column
        {TRect(0, 20, 120, 42)},   //
        {TRect(0, 42, 120, 50)},   // the separator; the hidden item takes no room
        {TRect(120, 0, 200, 30)},  // a new column at the first one's width
    };
    // The loop below indexes client and screen by row, so a wrong count has to end the test first.
    // Both lists were filled in the same loop and have equal length.
    ASSERT_EQ(client.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(client[i], rows[i].client) << "position " << i;
        // 103 is the popup point 100 plus the 3-pixel frame, in both directions.
        EXPECT_EQ(screen[i], TRect(rows[i].client.Left + 103, rows[i].client.Top + 103,
                                   rows[i].client.Right + 103, rows[i].client.Bottom + 103))
            << "position " << i;
    }
    RECT rect;
    EXPECT_FALSE(GetMenuItemRect(nullptr, menu.Handle(), 0, &rect)) << "closed";
    EXPECT_FALSE(IsWindow(shown));
}

TEST_F(MenuWindowGeometryTest, ABarBreakDrawsADividerBeforeItsColumn) {
    Add(QStringLiteral("First"), 100, 20);
    Add(QStringLiteral("Second"), 100, 20)->SetBreak(mbBarBreak);
    TRect second;
    int width = 0;
    QImage image;
    PopupWith([&](TMenuLoop& loop) {
        second = loop.Window(0)->ItemRect(1);
        width = loop.Window(0)->Width();
        image = UiPixels::Render(loop.Window(0));
    });
    // The first column ends at 100 and the divider takes two pixels, so the second column runs
    // from 102 to 202.
    EXPECT_EQ(second, TRect(102, 0, 202, 20)) << "after the first column and the divider";
    EXPECT_EQ(width, 202 + 6);
    // The divider's two pixels are client columns 100 and 101, dark then light; the 3 added to
    // each coordinate skips the frame.
    EXPECT_TRUE(UiPixels::PixelIs(image, 3 + 100, 3 + 10, clBtnShadow));
    EXPECT_TRUE(UiPixels::PixelIs(image, 3 + 101, 3 + 10, clBtnHighlight));
}

TEST_F(MenuWindowGeometryTest, TheMouseOverASeparatorLeavesTheHotItem) {
    Add(QStringLiteral("First"), 100, 20);
    Add(QStringLiteral("-"), 100, 8);
    // Starts at a value the expectation cannot accept, so the test fails if the driver never runs.
    int hot = -2;
    PopupWith([&](TMenuLoop& loop) {
        UiInput::MouseMove(loop.Window(0), 10, 10);
        // The line covers y 20 to 28 below the first item. At 24 the mouse is on it whether or not
        // the 3-pixel frame is counted.
        UiInput::MouseMove(loop.Window(0), 10, 24);
        UiInput::Click(loop.Window(0), 10, 24);
        hot = loop.Window(0)->HotPosition();
        EXPECT_TRUE(loop.Running()) << "a click on a separator chooses nothing";
    });
    EXPECT_EQ(hot, 0);
}

// A popup that would cross the right or bottom edge is turned over to the other side of its point,
// not just pushed back. At 904 a width of 151 would end at 1055, so it opens at 904 - 151 = 753,
// and at 700 a height of 80 gives 620. A centred one turns over too: 1000 - 150 = 850. What then
// falls left of or above the area is set to its edge, so 500 - 1100 becomes 0.
TEST(MenuWindowPlacementTest, PopupsOpenByAlignmentAndStayInsideTheWorkArea) {
    const TRect area(0, 0, 1024, 768);
    struct Case {
        const char* name;
        TPoint at;
        TSize size;
        TPopupAlignment alignment;
        TPoint expected;
    } const cases[] = {
        {"left", {100, 100}, {150, 80}, paLeft, {100, 100}},
        {"right", {400, 100}, {150, 80}, paRight, {250, 100}},
        {"center", {400, 100}, {150, 80}, paCenter, {325, 100}},
        {"crossing the right edge", {904, 100}, {151, 80}, paLeft, {753, 100}},
        {"crossing the bottom", {100, 700}, {150, 80}, paLeft, {100, 620}},
        {"centred across the right edge", {1000, 100}, {150, 80}, paCenter, {850, 100}},
        {"right-aligned at the left edge", {50, 100}, {150, 80}, paRight, {0, 100}},
        {"larger than the work area", {500, 400}, {1100, 900}, paLeft, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacePopupMenu(c.at, c.size, c.alignment, area), c.expected) << c.name;
    }
}

TEST(MenuWindowPlacementTest, SubMenusOpenBesideTheirItem) {
    const TRect area(0, 0, 1024, 768);
    const TRect parent(100, 100, 300, 300);
    const TRect item(103, 143, 297, 163);
    // The item's right edge less the frame gives 297 - 3 = 294, and its top less the frame 143 - 3
    // = 140.
    EXPECT_EQ(PlaceSubMenu(parent, item, TSize{150, 80}, 3, area), TPoint(294, 140))
        << "on the right, its frame over the parent's, first item level with the item";
    const TRect nearRight(800, 100, 1000, 300);
    // On the right it would start at 994 and end at 1144, past 1024. On the left it ends where the
    // parent begins: 800 - 150 = 650.
    EXPECT_EQ(PlaceSubMenu(nearRight, TRect(803, 143, 997, 163), TSize{150, 80}, 3, area),
              TPoint(650, 140))
        << "on the left when the right has no room";
    // Level with the item it would run from 740 to 820. Unlike a popup it is not turned over but
    // moved up just far enough: 768 - 80 = 688.
    EXPECT_EQ(PlaceSubMenu(parent, TRect(103, 743, 297, 763), TSize{150, 80}, 3, area),
              TPoint(294, 688))
        << "moved up into the work area";
}

TEST_F(MenuWindowGeometryTest, ASubMenuOpensOnTheLeftWhenTheRightHasNoRoom) {
    TMenuItem* const more = Add(QStringLiteral("&More"), 100, 20);
    Add(QStringLiteral("Inner"), 150, 20, more);
    TRect parent;
    TRect sub;
    PopupWith(
        [&](TMenuLoop& loop) {
            // Down selects the item and Right opens its sub-menu, which becomes window 1. Opened
            // at x = 900, the menu has 124 pixels up to the edge of the work area, fewer than the
            // 156 the sub-menu needs with its frame.
            UiInput::PressKey(loop.Window(0), VK_DOWN);
            UiInput::PressKey(loop.Window(0), VK_RIGHT);
            // Leaves only the driver, not the test, when it fails; its purpose is to keep
            // Window(1) from being asked for when there is none.
            ASSERT_EQ(loop.WindowCount(), 2);
            parent = loop.Window(0)->BoundsRect();
            sub = loop.Window(1)->BoundsRect();
        },
        900, 100);
    EXPECT_EQ(parent.Left, 900);
    EXPECT_EQ(sub.Right, parent.Left) << "left of its parent, frame to frame";
    EXPECT_EQ(sub.Top, parent.Top) << "its first item level with the item";
}

TEST_F(MenuWindowGeometryTest, ParentWindowsOfPopupsSubMenusAndDropDowns) {
    TMenuItem* const more = Add(QStringLiteral("&More"));
    Add(QStringLiteral("Inner"), 100, 20, more);
    HWND popup = nullptr;
    // The expected parent is null, so this starts as something else; otherwise a driver that never
    // ran would pass.
    HWND popupParent = reinterpret_cast<HWND>(1);
    HWND subParent = nullptr;
    PopupWith([&](TMenuLoop& loop) {
        UiInput::PressKey(loop.Window(0), VK_DOWN);
        UiInput::PressKey(loop.Window(0), VK_RIGHT);
        ASSERT_EQ(loop.WindowCount(), 2);
        popup = loop.Window(0)->Handle();
        popupParent = GetParent(popup);
        subParent = GetParent(loop.Window(1)->Handle());
        EXPECT_TRUE(IsChild(popup, loop.Window(1)->Handle()));
    });
    EXPECT_EQ(popupParent, nullptr) << "a popup menu's window has none";
    EXPECT_EQ(subParent, popup) << "a sub-menu's is its parent menu window";

    TForm form(nullptr);
    HWND dropDownParent = nullptr;
    // The scope inside PopupWith has ended by now, so the second menu needs a driver of its own.
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> scope(
        [&](TMenuLoop& loop) { dropDownParent = GetParent(loop.Window(0)->Handle()); });
    TMenuTrack dropDown;
    // Shows the sub-items of more directly, without the popup menu around them. The parent window
    // comes from the track record, not from another menu window.
    dropDown.Items = more;
    dropDown.ParentWindow = form.Handle();
    TrackMenuWindows(dropDown);
    EXPECT_EQ(dropDownParent, form.Handle()) << "a drop-down's is the form of its bar";
}

TEST_F(MenuWindowGeometryTest, ThePopupListWindowMeasuresAnItemByItsCommand) {
    TMenuItem* const plain = Add(QStringLiteral("Plain"));
    // Add gives every item a measuring handler, so it has to be removed to get an item without
    // one.
    plain->OnMeasureItem = nullptr;
    TMenuItem* const wide = Add(QStringLiteral("Wide"));
    wide->OnMeasureItem = [](TObject*, TCanvas*, int& Width, int& Height) {
        // Works on the incoming values, which shows that the handler is given the size from the
        // message: 10 + 90 = 100 and 10 * 2 = 20.
        Width += 90;
        Height *= 2;
    };
    struct Case {
        const char* name;
        UINT type;
        UINT command;
        LRESULT answer;
        UINT width, height;
    } const cases[] = {
        {"a handler starts from the given size", ODT_MENU, wide->Command(), 1, 100, 20},
        {"without a handler the size stays", ODT_MENU, plain->Command(), 1, 10, 10},
        {"another control type", 4, wide->Command(), 0, 10, 10},
        {"no such command", ODT_MENU, 0xFFFF, 0, 10, 10},
    };
    TWinControl* const list = WindowHandles::ControlOf(PopupList::Window());
    // The menu is never opened here: its items are found by command through this one window, so
    // the test cannot go on without it.
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases) {
        MEASUREITEMSTRUCT measure;
        measure.CtlType = c.type;
        measure.itemID = c.command;
        measure.itemWidth = 10;
        measure.itemHeight = 10;
        // The window writes its answer into the structure the message points to. It returns 1 once
        // the item is found, even if that has no handler, and 0 for a foreign control type or an
        // unknown command, with the 10 x 10 left as it was.
        EXPECT_EQ(list->Perform(WM_MEASUREITEM, 0, LPARAM(&measure)), c.answer) << c.name;
        EXPECT_EQ(measure.itemWidth, c.width) << c.name;
        EXPECT_EQ(measure.itemHeight, c.height) << c.name;
    }
}

}  // namespace
