// The "Docking" form keeps its layout: a user floats a toolbar, reshapes its window, moves
// another onto another dock panel and closes the form; built again, the form looks the same.
#include "tools/office-demo/DockingDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/system/ConfigPaths.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <QtCore/QFile>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Where every toolbar of the form is: its dock edge (none when floating), row and bounds, or
// its floating window's place and rows.
struct ToolBarPlace {
    String name;
    AdvToolBar::TToolBarState state;
    int row;
    TRect bounds;
    int floatingRows;
    bool operator==(const ToolBarPlace&) const = default;
};

std::vector<ToolBarPlace> ToolBarLayoutOf(const TForm* Form) {
    std::vector<ToolBarPlace> places;
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        const auto* const toolBar = dynamic_cast<AdvToolBar::TAdvToolBar*>(Form->Components(i));
        if (toolBar == nullptr) {
            continue;
        }
        const TPoint at = toolBar->GetPosition();
        places.push_back({toolBar->Name(), toolBar->GetToolBarState(), toolBar->Row(),
                          TRect(at.X, at.Y, at.X + toolBar->Width(), at.Y + toolBar->Height()),
                          toolBar->FloatingRows()});
    }
    return places;
}

class DockingDemoStore : public ::testing::Test {
protected:
    std::unique_ptr<TForm> Open() {
        std::unique_ptr<TForm> form(CreateDockingDemo(nullptr));
        UiInput::ShowForm(form.get());
        return form;
    }

    TemporaryRegistry config;
    GdiplusSession gdiplus;
};

TEST_F(DockingDemoStore, ClosedAndBuiltAgainTheFormKeepsItsLayout) {
    ASSERT_TRUE(config.Valid());
    std::vector<ToolBarPlace> left;
    QImage looked;
    {
        std::unique_ptr<TForm> form = Open();
        AdvToolBar::TAdvDockPanel* const top = DockPanelOf(form.get(), AdvToolBar::daTop);
        AdvToolBar::TAdvDockPanel* const bottom = DockPanelOf(form.get(), AdvToolBar::daBottom);
        // Torn off the first row (as a drag off the panel does) and reshaped into two rows
        // (as an edge drag of its window does).
        AdvToolBar::TAdvCustomToolBar* const floating = top->Rows()->Items(0)->ToolBars(1);
        floating->MakeFloating(340, 210, true);
        floating->SetFloatingRows(2);
        ASSERT_EQ(floating->FloatingRows(), 2);
        // The toolbar of the second row dragged onto the bottom panel.
        AdvToolBar::TAdvCustomToolBar* const moved = top->Rows()->Items(1)->ToolBars(0);
        moved->SetParent(bottom);
        ASSERT_EQ(moved->AdvDockPanel(), bottom);
        UiInput::ProcessEvents();
        left = ToolBarLayoutOf(form.get());
        looked = UiPixels::Render(form.get());
    }
    ASSERT_TRUE(QFile::exists(UserConfigFile(QString::fromLatin1(DockingDemoLayout::kLayoutFile))));
    std::unique_ptr<TForm> form = Open();
    UiInput::ProcessEvents();
    EXPECT_EQ(ToolBarLayoutOf(form.get()), left);
    const QImage again = UiPixels::Render(form.get());
    EXPECT_EQ(again, looked);
    AdvToolBar::TAdvDockPanel* const top = DockPanelOf(form.get(), AdvToolBar::daTop);
    AdvToolBar::TAdvDockPanel* const bottom = DockPanelOf(form.get(), AdvToolBar::daBottom);
    EXPECT_EQ(top->RowCount(), 1);
    EXPECT_EQ(top->Rows()->Items(0)->ToolBarCount(), 2);
    EXPECT_EQ(bottom->RowCount(), 2);
}

}  // namespace
