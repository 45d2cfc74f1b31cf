// The check-list popup menu: its geometry with fake text metrics, check toggling, painting of
// the check box and image bar, sub-menus on hover and hiding on deactivation.
#include "office/menus/AdvMenuStyler.h"
#include "office/toolbar/CheckListPopup.h"
#include "platform/core/Exception.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarForm.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

namespace {

// The fake metrics give characters one fixed width, so the expected widths can be written as a
// number of characters.
constexpr int kChar = FakeTextMetrics::kCharWidth;

class CheckListPopup : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        styler = new TAdvMenuStyler(form_.get());
        // The second argument makes the difference between this window and the bare one in the
        // last test, which has no panel. The form owns both the styler and the window, so the
        // fixture keeps plain pointers.
        window = new AdvToolBar::TATBPopupWindow(form_.get(), 0);
        AdvToolBar::SetUpDropDownForm(*window);
        // CreateItems comes before the tests use Items(), the root under which they add their
        // entries.
        window->CreateItems();
        panel = window->PopupPanel();
        panel->SetAdvMenuStyler(styler);
    }
    // Arranges, sizes and shows the window at (X, Y) on the screen.
    void ShowAt(int X, int Y) {
        // The order matters: arranging gives the items their BoundRect and the panel its size, the
        // window then takes its size from the panel, and SetBounds passes that size on while it
        // sets the position.
        panel->ArrangeItems();
        window->SetWindowSize();
        window->SetBounds(X, Y, window->Width(), window->Height());
        UiInput::ShowForm(window);
    }
    static TPoint Middle(const TRect& R) {
        return TPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }
    // Needs arranged items, so ShowAt has to run first; the point is in the panel's own
    // coordinates.
    void Hover(int Index) {
        const TPoint at = Middle(window->Items()->GetItem(Index)->BoundRect);
        UiInput::MouseMove(panel, at.X, at.Y);
    }

    // Declared before metrics, which refers to it, so that it is destroyed after it.
    FakeTextMetrics fake;
    ScopedTextMetrics metrics{fake};
    TAdvMenuStyler* styler = nullptr;
    AdvToolBar::TATBPopupWindow* window = nullptr;
    AdvToolBar::TATBPopupPanel* panel = nullptr;
};

TEST_F(CheckListPopup, ArrangeItemsGeometry) {
    // Taken from the styler and not written as a number, so the expected width follows the
    // styler's setting.
    const int iconBar = styler->IconBar()->Size();
    struct Case {
        const char* name;
        std::vector<const char*> captions;
        bool withChildren;
        bool iconBar;
        int width;
        int height;
    };
    // Each item is 26 px high below a top margin of 2: one gives 28, two give 54 and five give
    // 132. The width has 2 px on either side of the widest item, which is at least 70. The icon
    // bar counts within that least width, as the five short items show.
    const Case cases[] = {
        {"one caption item with its sub-menu",
         {"Standard"},
         true,
         true,
         2 + std::max(70, 8 * kChar + 7 + 30 + iconBar) + 2,
         28},
        {"a short item keeps the least width", {"A"}, false, false, 2 + 70 + 2, 28},
        {"five items", {"a", "b", "c", "d", "e"}, false, true, 2 + 70 + 2, 132},
        {"two items with children: the widest alone counts",
         {"Abc", "Abcdefghij"},
         true,
         false,
         2 + 10 * kChar + 7 + 30 + 2,
         2 + 2 * 26},
    };
    for (const Case& c : cases) {
        // The cases share one window, so the entries of the case before must go first.
        window->Items()->Clear();
        for (const char* caption : c.captions) {
            AdvToolBar::TATBMenuItem* const item = window->Items()->Add();
            item->Caption = QString::fromLatin1(caption);
            if (c.withChildren) {
                // An empty child is enough to make the entry one with a sub-menu.
                item->Add();
            }
        }
        panel->SetShowIconBar(c.iconBar);
        panel->ArrangeItems();
        EXPECT_EQ(panel->Width(), c.width) << c.name;
        EXPECT_EQ(panel->Height(), c.height) << c.name;
        EXPECT_EQ(window->Items()->GetItem(0)->BoundRect.TopLeft(), TPoint(2, 2)) << c.name;
    }
}

TEST_F(CheckListPopup, ItemTreeReadsPastItsEndRaise) {
    AdvToolBar::TATBMenuItem* const child = window->Items()->Add();
    EXPECT_EQ(child->ParentItem(), window->Items());
    EXPECT_EQ(window->Items()->Count(), 1);
    // With one child the only valid index is 0.
    EXPECT_THROW(window->Items()->GetItem(1), EListError);
    window->Items()->RemoveItem(0);
    EXPECT_EQ(window->Items()->Count(), 1) << "RemoveItem leaves the tree as it is";
}

TEST_F(CheckListPopup, ClickTogglesTheControlAndTheMark) {
    TToolBarItemDouble* const control = AddItem(form_.get(), 0, 20);
    AdvToolBar::TATBMenuItem* const checked = window->Items()->Add();
    checked->Caption = QStringLiteral("Checked");
    checked->AutoCheck = true;
    checked->Checked = true;
    // Ties the entry to the control whose visibility a click on it switches.
    checked->Objects = control;
    TToolBarItemDouble* const other = AddItem(form_.get(), 30, 20);
    AdvToolBar::TATBMenuItem* const plain = window->Items()->Add();
    plain->Caption = QStringLiteral("Plain");
    plain->Objects = other;
    ShowAt(100, 100);

    // Read after ShowAt, because the rectangle is set when the items are arranged.
    const TPoint at = Middle(checked->BoundRect);
    // The mark and the control change together: the first click takes both from true to false, the
    // second brings both back.
    UiInput::Click(panel, at.X, at.Y);
    EXPECT_FALSE(control->Visible());
    EXPECT_FALSE(checked->Checked);
    UiInput::Click(panel, at.X, at.Y);
    EXPECT_TRUE(control->Visible());
    EXPECT_TRUE(checked->Checked);

    const TPoint plainAt = Middle(plain->BoundRect);
    UiInput::Click(panel, plainAt.X, plainAt.Y);
    EXPECT_TRUE(other->Visible()) << "an item without AutoCheck ignores clicks";
}

TEST_F(CheckListPopup, CheckBoxOnlyForCheckedEnabledItems) {
    const TColor checkColor = 0x0000C000;
    styler->IconBar()->SetCheckColor(0, checkColor);
    // With no second colour there is a single box colour to look for.
    styler->IconBar()->SetCheckColor(1, clNone);
    struct Case {
        bool checked;
        bool enabled;
        bool box;
    };
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        window->Items()->Clear();
        AdvToolBar::TATBMenuItem* const item = window->Items()->Add();
        item->AutoCheck = true;
        item->Checked = c.checked;
        item->Enabled = c.enabled;
        panel->SetShowIconBar(true);
        panel->ArrangeItems();
        const QImage image = UiPixels::PaintIntoMemory(panel);
        // Half way across the icon bar and 3 px below the top of the item.
        const TPoint middle(item->BoundRect.Left + styler->IconBar()->Size() / 2,
                            item->BoundRect.Top + 3);
        // Compared with the expected flag, so the same line also proves that the box is absent for
        // a disabled or an unchecked item.
        EXPECT_EQ(UiPixels::ColorsNear(UiPixels::PixelAt(image, middle.X, middle.Y), checkColor),
                  c.box)
            << c.checked << c.enabled;
    }
}

TEST_F(CheckListPopup, ImageBarWithoutIconBarStartsAtTheItemsLeftEdge) {
    styler->IconBar()->SetColor(0x00102030);
    styler->IconBar()->SetColorTo(clNone);
    window->Items()->Add()->Caption = QStringLiteral("Item");
    panel->SetShowImageBar(true);
    panel->ArrangeItems();
    const QImage image = UiPixels::PaintIntoMemory(panel);
    const TRect bounds = window->Items()->GetItem(0)->BoundRect;
    EXPECT_TRUE(UiPixels::PixelIs(image, bounds.Left, bounds.Top + 5, 0x00102030));
    // The bar covers ImageBarSize columns from the item's left edge, so the last one is at size -
    // 1. For a size of 24 that is column 23, and the check after this one looks at column 25.
    EXPECT_TRUE(UiPixels::PixelIs(image, bounds.Left + panel->ImageBarSize() - 1, bounds.Top + 5,
                                  0x00102030));
    EXPECT_FALSE(UiPixels::PixelIs(image, bounds.Left + panel->ImageBarSize() + 1, bounds.Top + 5,
                                   0x00102030));
}

TEST_F(CheckListPopup, HoverOpensTheSubMenuBesideTheItem) {
    // Fixes the screen's work area, so that the right edge at 1000 does not depend on the machine.
    const TWorkAreaHookScope workArea(TRect(0, 0, 1000, 700));
    AdvToolBar::TATBMenuItem* const caption = window->Items()->Add();
    caption->Caption = QStringLiteral("Tools");
    caption->Add()->Caption = QStringLiteral("One");
    caption->Add()->Caption = QStringLiteral("Two");
    struct Case {
        int left;
        bool toTheRight;
    };
    // The window is at least 2 + 70 + 2 = 74 wide. From 930 it reaches 1004, past the work area's
    // edge, so the sub-menu has to open on the left; from 100 there is room on the right.
    for (const Case c : {Case{100, true}, Case{930, false}}) {
        ShowAt(c.left, 100);
        Hover(0);
        AdvToolBar::TATBPopupWindow* const sub = panel->ItemPopup();
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(sub->Visible());
        EXPECT_EQ(panel->HotItem(), 0);
        EXPECT_EQ(panel->PopupItem(), 0);
        // The sub-menu's panel lists the children of the entry itself; the entry serves as its
        // root.
        EXPECT_EQ(sub->PopupPanel()->Items(), caption);
        EXPECT_FALSE(window->HideOnDeActivate()) << "the parent waits for its sub-menu";
        const TPoint origin = panel->ClientToScreen(TPoint(0, 0));
        // On the right there is a gap of 2 px after the item; on the left the sub-menu ends
        // exactly where the item begins.
        const int expectedLeft = c.toTheRight ? origin.X + caption->BoundRect.Right + 2
                                              : origin.X + caption->BoundRect.Left - sub->Width();
        EXPECT_EQ(sub->Left(), expectedLeft) << c.left;
        EXPECT_EQ(sub->Top(), origin.Y + caption->BoundRect.Top);
        // Hiding also puts the state back for the second pass, which shows the same window again.
        window->Hide();
        EXPECT_FALSE(sub->Visible()) << "hiding drops the hot item and closes the sub-menu";
        EXPECT_EQ(panel->HotItem(), -1);
        EXPECT_TRUE(window->HideOnDeActivate());
    }
}

TEST_F(CheckListPopup, LeavingKeepsTheHighlightOnlyWhileTheSubMenuIsOpen) {
    AdvToolBar::TATBMenuItem* const caption = window->Items()->Add();
    caption->Caption = QStringLiteral("Tools");
    caption->Add();
    window->Items()->Add()->Caption = QStringLiteral("Leaf");
    ShowAt(100, 100);
    Hover(0);
    // The pointer may be on its way into the sub-menu, so the entry that opened it stays lit.
    UiInput::LeaveWindow(panel);
    EXPECT_EQ(panel->HotItem(), 0);
    // Moving to an entry without children closes the sub-menu but keeps its window object, so
    // ItemPopup can still be asked.
    Hover(1);
    EXPECT_FALSE(panel->ItemPopup()->Visible());
    UiInput::LeaveWindow(panel);
    EXPECT_EQ(panel->HotItem(), -1);
}

TEST_F(CheckListPopup, HoverWithTheLeftButtonHeldChangesNothing) {
    window->Items()->Add()->Caption = QStringLiteral("Leaf");
    ShowAt(100, 100);
    const TPoint at = Middle(window->Items()->GetItem(0)->BoundRect);
    // Pressed at (0, 0), outside the first item, which starts at (2, 2); only the move then enters
    // the item.
    UiInput::MousePress(panel, mbLeft, 0, 0);
    UiInput::MouseMove(panel, at.X, at.Y);
    EXPECT_EQ(panel->HotItem(), -1);
    UiInput::MouseRelease(panel, mbLeft, 0, 0);
}

TEST_F(CheckListPopup, SubMenuLosingActivationClosesTheChain) {
    FakeClock clock;
    AdvToolBar::TATBMenuItem* const caption = window->Items()->Add();
    caption->Caption = QStringLiteral("Tools");
    caption->Add()->Caption = QStringLiteral("One");
    int rootDeActivateHides = 0;
    window->OnDeActivateHide = [&](TObject*) { ++rootDeActivateHides; };
    ShowAt(100, 100);
    Hover(0);
    AdvToolBar::TATBPopupWindow* const sub = panel->ItemPopup();
    ASSERT_TRUE(sub->Visible());

    // The root has lost the activation to its own sub-menu here, which must not close the menu.
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_TRUE(window->Visible()) << "not while its sub-menu is up";

    sub->Perform(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_TRUE(sub->Visible()) << "only at the next tick";
    // Hiding is put off to a tick of the clock, which the fake clock runs on demand. The
    // sub-menu's loss then takes the root with it.
    clock.Advance(20);
    EXPECT_FALSE(sub->Visible());
    EXPECT_FALSE(window->Visible());
    // Exactly once, although the root was told of a lost activation earlier as well.
    EXPECT_EQ(rootDeActivateHides, 1);
}

// The program loses the activation while the window system last reported another of its
// windows active: the drop-down hears of it only as the program's loss, and goes at the tick.
TEST_F(CheckListPopup, TheProgramLosingTheActivationHidesItWhicheverWindowWasActive) {
    FakeClock clock;
    window->Items()->Add()->Caption = QStringLiteral("Item");
    ShowAt(100, 100);
    // A wParam of 0 means that the program is being deactivated.
    window->Perform(WM_ACTIVATEAPP, 0);
    EXPECT_TRUE(window->Visible()) << "only at the next tick";
    clock.Advance(20);
    EXPECT_FALSE(window->Visible());
}

TEST_F(CheckListPopup, CornerAnswersTheSizingHitTest) {
    window->Items()->Add()->Caption = QStringLiteral("Item");
    ShowAt(100, 100);
    const auto hitAt = [&](int X, int Y) {
        const TPoint screen = window->ClientToScreen(TPoint(X, Y));
        // The message carries the screen point in one number, y in the high word and x in the low
        // one: (300, 200) becomes 0x00C8012C. The mask keeps the sign bits of a negative x out of
        // y.
        return window->Perform(WM_NCHITTEST, 0, LPARAM((screen.Y << 16) | (screen.X & 0xFFFF)));
    };
    EXPECT_EQ(hitAt(window->Width() - 5, window->Height() - 5), HTBOTTOMRIGHT);
    // Being near one edge is not enough: the sizing answer needs both the right and the bottom
    // edge close by.
    EXPECT_EQ(hitAt(window->Width() - 5, 5), 0);
    EXPECT_EQ(hitAt(5, window->Height() - 5), 0);
}

TEST_F(CheckListPopup, FormMadeWithoutPanelOnlyHides) {
    FakeClock clock;
    // Without the second argument the window has no panel, and the calls below must cope with
    // that.
    auto* const bare = new AdvToolBar::TATBPopupWindow(form_.get());
    EXPECT_EQ(bare->PopupPanel(), nullptr);
    bare->SetBounds(50, 50, 40, 30);
    UiInput::ShowForm(bare);
    bare->Perform(WM_ACTIVATE, WA_ACTIVE);
    bare->SetWindowSize();
    // SetWindowSize has no panel to measure, so the width set by SetBounds stays.
    EXPECT_EQ(bare->Width(), 40);
    bare->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_FALSE(bare->Visible());
    bare->Show();
    bare->Hide();
    EXPECT_FALSE(bare->Visible());
}

}  // namespace
