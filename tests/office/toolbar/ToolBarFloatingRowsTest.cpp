// A floating toolbar wrapping its items into several rows: the row limit, the sizes for a row
// count and where the items land.
#include "platform/graphics/MeasuringCanvas.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

class ToolBarFloatingRows : public ToolBarForm {
protected:
    TAdvToolBar* FloatingToolBar(int Items, int ItemWidth = 30) {
        window = new TFloatingWindow(form_.get());
        TAdvToolBar* const toolBar = NewToolBar(window);
        toolBar->SetFloatingWindow(window);
        window->SetAdvCustomToolBar(toolBar);
        for (int i = 0; i < Items; ++i) {
            AddItem(toolBar, 0, ItemWidth);
        }
        return toolBar;
    }
    TFloatingWindow* window = nullptr;
};

TEST_F(ToolBarFloatingRows, EveryItemWrapsWhenTheLineHoldsOnlyOne) {
    TAdvToolBar* const toolBar = FloatingToolBar(5);
    ASSERT_EQ(toolBar->GetToolBarState(), tsFloating);
    EXPECT_EQ(toolBar->GetMaxFloatingRows(), 5);
    EXPECT_EQ(FloatingToolBar(0)->GetMaxFloatingRows(), 1);
}

TEST_F(ToolBarFloatingRows, SetFloatingRowsIgnoresRowCountsOutOfRange) {
    TAdvToolBar* const toolBar = FloatingToolBar(3);
    for (const int rows : {0, -1, 4}) {
        toolBar->SetFloatingRows(rows);
        EXPECT_EQ(toolBar->FloatingRows(), 1) << rows;
    }
}

TEST_F(ToolBarFloatingRows, LayoutWidensForOneRowAndNarrowsBySlackForMore) {
    TAdvToolBar* const toolBar = FloatingToolBar(5);
    const int thickness = toolBar->SizeAtDock();
    struct Case {
        int rows;
        int width;
        int height;
    };
    // One row: from MinLength 60 in steps of 10 until 2 + 150 + 2 fit. Two rows: 100 holds
    // three items, the first row leaves 6 unused.
    for (const Case c : {Case{1, 160, thickness + 16}, Case{2, 94, 2 * thickness + 16}}) {
        int height = 0;
        int width = 0;
        ASSERT_TRUE(toolBar->CalcFloatingSizeForRows(c.rows, height, width));
        EXPECT_EQ(width, c.width) << c.rows;
        EXPECT_EQ(height, c.height) << c.rows;
        toolBar->SetFloatingRows(c.rows);
        toolBar->CalcFloatingLayout(height, width);
        EXPECT_EQ(width, c.width) << c.rows;
    }
    int height = 0;
    int width = 0;
    EXPECT_FALSE(toolBar->CalcFloatingSizeForRows(0, height, width));
    EXPECT_FALSE(toolBar->CalcFloatingSizeForRows(6, height, width));
}

TEST_F(ToolBarFloatingRows, ThirdItemOpensTheSecondRow) {
    TAdvToolBar* const toolBar = FloatingToolBar(3);
    toolBar->SetFloatingRows(2);
    const int top = toolBar->CaptionHeight() + 2;
    EXPECT_EQ(Origins(toolBar),
              (std::vector<TPoint>{{2, top}, {32, top}, {2, top + toolBar->SizeAtDock()}}));
    EXPECT_EQ(toolBar->Width(), 64);
    EXPECT_EQ(toolBar->Height(), 2 * toolBar->SizeAtDock() + toolBar->CaptionHeight());
    EXPECT_EQ(window->Width(), toolBar->Width() + 2 * window->BorderWidth() + 2)
        << "the window takes the new size";
}

// A caption wider than a row of few items keeps the window wide enough to show it whole beside
// the caption bar's buttons, at every row count; rows that only a narrower window could have are
// not offered.
TEST_F(ToolBarFloatingRows, EveryRowCountLeavesTheCaptionItsRoom) {
    TAdvToolBar* const toolBar = FloatingToolBar(6, 20);
    toolBar->SetCaption(QStringLiteral("Floating tools"));
    const MeasuringCanvas canvas;
    canvas->Font()->Assign(toolBar->CurrentToolBarStyler()->CaptionFont());
    const int text = canvas->TextWidth(toolBar->Caption());
    ASSERT_GT(text, 2 * 20) << "wider than two items";
    ASSERT_TRUE(toolBar->ShowOptionIndicator() && toolBar->ShowClose());
    const int maxRows = toolBar->GetMaxFloatingRows();
    EXPECT_LT(maxRows, 6);
    for (int rows = maxRows; rows >= 1; --rows) {
        toolBar->SetFloatingRows(rows);
        EXPECT_EQ(toolBar->Height(), rows * toolBar->SizeAtDock() + toolBar->CaptionHeight())
            << rows;
        const TRect caption = toolBar->GetCaptionRect();
        EXPECT_GE(toolBar->GetOptionButtonRect().Left - caption.Left, text + 2 * 3) << rows;
    }
}

}  // namespace
}  // namespace AdvToolBar
