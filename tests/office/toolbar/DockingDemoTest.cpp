// The "Docking" form of the demo program, as a user opens it and resizes it.
#include "tools/office-demo/DockingDemo.h"
#include "tools/office-demo/OfficeDemos.h"

#include "office/stylers/RibbonAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using UiPixels::PixelIs;

class DockingDemo : public ::testing::Test {
protected:
    DockingDemo() : form(CreateDockingDemo(nullptr)) { UiInput::ShowForm(form.get()); }

    AdvToolBar::TRowCollectionItem* TopRow(int Index) const {
        return DockPanelOf(form.get(), AdvToolBar::daTop)->Rows()->Items(Index);
    }

    // Start and length of the toolbars of the top dock's first row.
    std::vector<std::pair<int, int>> FullSpans() const {
        std::vector<std::pair<int, int>> spans;
        const AdvToolBar::TRowCollectionItem* const row = TopRow(0);
        for (int i = 0; i < row->ToolBarCount(); ++i) {
            spans.emplace_back(row->ToolBars(i)->Left(), row->ToolBars(i)->Width());
        }
        return spans;
    }

    TemporaryRegistry config;  // the form keeps its layout in the configuration folder
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
};

TEST_F(DockingDemo, IsListedWithToolBarsInRowsOnThreeEdges) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Docking");
    }));
    AdvToolBar::TAdvDockPanel* const top = DockPanelOf(form.get(), AdvToolBar::daTop);
    AdvToolBar::TAdvDockPanel* const left = DockPanelOf(form.get(), AdvToolBar::daLeft);
    AdvToolBar::TAdvDockPanel* const bottom = DockPanelOf(form.get(), AdvToolBar::daBottom);
    ASSERT_EQ(top->RowCount(), 2);
    EXPECT_EQ(top->Height(), 55);
    EXPECT_EQ(TopRow(0)->ToolBarCount(), 3);
    EXPECT_EQ(TopRow(1)->ToolBars(0)->Top(), 28);
    for (const auto& [start, length] : FullSpans()) {
        EXPECT_GT(length, 0);
        EXPECT_GE(start, 3);
    }
    AdvToolBar::TAdvCustomToolBar* const column = left->Rows()->Items(0)->ToolBars(0);
    EXPECT_FALSE(column->IsHorizontal());
    EXPECT_EQ(column->Top() + column->Height(), left->Height() - 1 - 2);
    EXPECT_EQ(bottom->Top() + bottom->Height(), form->ClientHeight());
    EXPECT_EQ(bottom->Height(), 28);
}

// Narrowing the form narrows the top dock: the row's toolbars give up length from the last
// one back, down to their least length, and stay inside the row; widening gives it back.
TEST_F(DockingDemo, NarrowingAndWideningTheFormReArrangesTheRows) {
    const std::vector<std::pair<int, int>> wide = FullSpans();
    AdvToolBar::TAdvDockPanel* const top = DockPanelOf(form.get(), AdvToolBar::daTop);
    form->SetWidth(DockingDemoLayout::kFormWidth - 220);
    AdvToolBar::TRowCollectionItem* const row = TopRow(0);
    const int rowEnd = row->RowRect().Right;
    EXPECT_EQ(rowEnd, top->Width() - 1);
    AdvToolBar::TAdvCustomToolBar* const last = row->ToolBars(2);
    EXPECT_EQ(last->Left() + last->Width(), rowEnd - 2) << "packed up to the row end";
    EXPECT_EQ(row->ToolBars(0)->Left(), 3);
    for (int i = 0; i < 3; ++i) {
        AdvToolBar::TAdvCustomToolBar* const toolBar = row->ToolBars(i);
        EXPECT_LT(toolBar->Width(), wide[std::size_t(i)].second) << i;
        if (i > 0) {
            const AdvToolBar::TAdvCustomToolBar* const before = row->ToolBars(i - 1);
            EXPECT_EQ(toolBar->Left(), before->Left() + before->Width() + 2) << i;
        }
    }
    EXPECT_EQ(last->GetShrinkableLength(), 0) << "the last one gave up all it could";
    const QImage narrow = UiPixels::Render(form.get());
    // Right of the last toolbar the dock background shows, as the dock painted it.
    const TPoint free(last->Left() + last->Width() + 1, 10);
    EXPECT_TRUE(
        PixelIs(narrow, free.X, free.Y, top->GetDockImage()->Canvas()->Pixels(free.X, free.Y)));
    EXPECT_FALSE(
        PixelIs(narrow, last->Left() + last->Width() - 10, 10,
                top->GetDockImage()->Canvas()->Pixels(last->Left() + last->Width() - 10, 10)))
        << "the toolbar covers the dock";

    form->SetWidth(DockingDemoLayout::kFormWidth);
    EXPECT_EQ(FullSpans(), wide);
}

// The toolbar floating on the first run shows its caption whole: left of the caption bar's
// buttons, as many pixels differ from the bar's colour as the text changes when written alone
// on that colour.
TEST_F(DockingDemo, TheFloatingToolBarShowsItsWholeCaption) {
    auto* const toolBar = dynamic_cast<AdvToolBar::TAdvCustomToolBar*>(
        form->FindComponent(QString::fromLatin1(DockingDemoLayout::kFloatingName)));
    ASSERT_NE(toolBar, nullptr);
    ASSERT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
    const AdvToolBar::TCaptionAppearance& look =
        *toolBar->CurrentToolBarStyler()->CaptionAppearance();
    ASSERT_EQ(look.CaptionColorTo(), clNone) << "a solid bar";
    const TColor bar = TColor(ColorToRGB(look.CaptionColor()));
    // Inside the bar's frame, the text's rows.
    TRect caption = toolBar->GetCaptionRect();
    caption.Top += 1;
    caption.Bottom -= 1;
    const auto inked = [bar](const QImage& Image, const TRect& R) {
        return R.Width() * R.Height() - UiPixels::CountPixels(Image, R, bar);
    };

    TBitmap alone(200, caption.Height());
    TCanvas& canvas = *alone.Canvas();
    canvas.Brush()->SetColor(bar);
    canvas.FillRect(TRect(0, 0, alone.Width(), alone.Height()));
    canvas.Font()->Assign(toolBar->CurrentToolBarStyler()->CaptionFont());
    canvas.Font()->SetColor(look.CaptionTextColor());
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(0, 0, toolBar->Caption());
    const int whole = inked(alone.ToImage(), TRect(0, 0, alone.Width(), alone.Height()));
    ASSERT_GT(whole, 0);

    const TRect text(caption.Left + 1, caption.Top, toolBar->GetOptionButtonRect().Left,
                     caption.Bottom);
    EXPECT_EQ(inked(UiPixels::Render(toolBar), text), whole);
}

}  // namespace
