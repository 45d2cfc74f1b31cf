// The menu bar painted by the owner-drawn items on a form: rows, the last item of each row,
// one gradient across the bar that reaches the window's right edge, and an MDI child's menu
// on its frame's bar.
#include "office/menus/MenuBarBackground.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/menus/PaintedMenus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 220-pixel-wide form whose bar needs two rows for its six items.
class MenuBarPaint : public ::testing::Test {
protected:
    // The menu is not yet attached to the form, which lets a test set the styler's colours before
    // anything is painted; Show attaches it. The form owns the menu, and items_ holds plain
    // pointers in the order of the captions.
    MenuBarPaint() : form_(std::make_unique<TForm>(nullptr)) {
        form_->SetBorderStyle(bsSingle);
        form_->SetBounds(100, 100, 220, 200);
        menu_ = new PaintedMainMenu(form_.get());
        for (const char* caption : {"File", "Edit", "View", "Insert", "Format", "Help"}) {
            items_.push_back(AddOfficeMenuItem(*menu_, caption));
        }
        AddOfficeMenuItem(*menu_, "New", items_[0]);
    }
    void Show() {
        form_->SetMenu(menu_);
        UiInput::ShowForm(form_.get());
        UiInput::ProcessEvents();
    }
    HWND Window() const { return form_->Handle(); }
    const TFormMenuBar& Bar() const { return form_->MenuBar(); }

    std::unique_ptr<TForm> form_;
    PaintedMainMenu* menu_ = nullptr;
    std::vector<TMenuItem*> items_;
};

TEST_F(MenuBarPaint, TheLastItemOfEachRowAndTheLastOwnerDrawnItem) {
    Show();
    const TFormMenuBar& bar = Bar();
    ASSERT_EQ(bar.ItemCount(), 6);
    ASSERT_NE(bar.ItemRect(0).Top, bar.ItemRect(5).Top) << "two rows";
    int rowEnds = 0;
    for (int i = 0; i < bar.ItemCount(); ++i) {
        // A row ends at the last item or where the next item has another top. With tops 20, 20,
        // 20, 40, 40, 40 the items 2 and 5 end their rows.
        const bool ends =
            i + 1 == bar.ItemCount() || bar.ItemRect(i + 1).Top != bar.ItemRect(i).Top;
        EXPECT_EQ(IsLastBarItemInRow(bar.Item(i), Window()), ends) << i;
        rowEnds += ends ? 1 : 0;
    }
    EXPECT_GE(rowEnds, 2);

    // Without a handler an item is not owner-drawn: the one before it is then the last.
    menu_->SetOwnerDraw(false);
    items_[5]->OnAdvancedDrawItem = nullptr;
    items_[5]->OnMeasureItem = nullptr;
    // Item 5 still follows item 4 on the bar, but without its two handlers it no longer counts, so
    // item 4 is the last and item 5 itself is not.
    EXPECT_TRUE(IsLastBarItemInRow(items_[4], Window()));
    EXPECT_FALSE(IsLastBarItemInRow(items_[5], Window()));
}

TEST_F(MenuBarPaint, OneGradientAcrossTheBarToTheWindowsRightEdge) {
    TRootItem* const root = menu_->CurrentMenuStyler()->RootItem();
    // Black to pure red leaves one channel to check, and its value tells how far along the
    // gradient a pixel lies.
    root->SetColor(0x000000);
    root->SetColorTo(0x0000FF);  // red runs 0 .. 255 across the client width + 100
    Show();
    const QImage image = UiPixels::Render(form_.get());
    const TPoint frame = form_->FrameOrigin();
    const TPoint client = form_->ClientToScreen(TPoint());
    // Distance from the window's left edge to its client area, where the gradient starts; the item
    // rectangles are in window coordinates.
    const int clientLeft = client.X - form_->Left();
    const int width = form_->ClientRect().Width() + 100;
    for (const int index : {0, 5}) {
        const TRect r = Bar().ItemRect(index);
        const int y = r.Bottom - 1;  // below the caption
        // Runs on past the item to the window's inner right edge, because the item that ends a row
        // also paints the rest of that row. For another item the loop stops at the item's own
        // right edge.
        for (int x = r.Left; x < form_->Width() - frame.X; ++x) {
            const bool inItem = x < r.Right;
            const bool lastInRow = IsLastBarItemInRow(items_[index], Window());
            if (!inItem && !lastInRow) {
                break;
            }
            // Each item's part steps from its own ends: truncation may differ by one.
            const int red = 255 * (x - clientLeft) / width;
            EXPECT_TRUE(UiPixels::PixelIs(image, x - frame.X, y - frame.Y, TColor(red), 1))
                << "item " << index << " x " << x;
        }
    }
}

TEST(MenuBarPaintMdi, AChildsMergedMenuPaintsOnItsFramesBarToTheRightEdge) {
    auto frame = std::make_unique<TForm>(nullptr);
    frame->SetBorderStyle(bsSingle);
    frame->SetBounds(100, 100, 400, 300);
    frame->SetFormStyle(fsMDIForm);
    auto* const frameMenu = new PaintedMainMenu(frame.get());
    AddOfficeMenuItem(*frameMenu, "File")->SetGroupIndex(1);
    frame->SetMenu(frameMenu);
    UiInput::ShowForm(frame.get());

    auto* const child = new TForm(frame.get());
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(10, 10, 200, 150);
    auto* const childMenu = new PaintedMainMenu(child);
    // The gradient is set on the child's styler and not on the frame's, so red at the frame's
    // right edge shows that the child's menu painted there.
    TRootItem* const root = childMenu->CurrentMenuStyler()->RootItem();
    root->SetColor(0x000000);
    root->SetColorTo(0x0000FF);
    TMenuItem* const tools = AddOfficeMenuItem(*childMenu, "Tools");
    // A group index other than File's 1 makes the merge add Tools beside File; an equal one would
    // replace File.
    tools->SetGroupIndex(2);
    child->SetMenu(childMenu);
    child->Show();
    UiInput::ProcessEvents();

    EXPECT_EQ(MenuBarWindow(childMenu), frame->Handle()) << "the frame's window is the bar's";
    const TFormMenuBar& bar = frame->MenuBar();
    ASSERT_EQ(bar.ItemCount(), 2);
    EXPECT_EQ(bar.Item(1), tools) << "merged after the frame's File";
    EXPECT_TRUE(IsLastBarItemInRow(tools, frame->Handle()));
    // The child is visible but not yet maximised, so there is none to report.
    EXPECT_EQ(MaximisedMdiChildOnBar(frame.get()), nullptr);

    const QImage image = UiPixels::Render(frame.get());
    const TPoint origin = frame->FrameOrigin();
    const int y = bar.ItemRect(1).Bottom - 1 - origin.Y;
    const TColor atRightEdge = UiPixels::PixelAt(image, image.width() - 1, y);
    // The low byte of a TColor is red. For a client width of 394 the last pixel would be 255 * 393
    // / 494 = 202; a gradient ending at the item, or one sized to the child, would not give this
    // at the edge.
    EXPECT_GT(atRightEdge & 0xFF, 150u) << "the child's gradient reaches the frame's right edge";

    child->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    EXPECT_EQ(MaximisedMdiChildOnBar(frame.get()), child);
    // The child's own form is accepted as well as the frame and gives the same answer.
    EXPECT_EQ(MaximisedMdiChildOnBar(child), child);
}

}  // namespace
