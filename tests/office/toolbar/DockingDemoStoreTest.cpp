// The "Docking" form keeps its layout: a user floats a toolbar, reshapes its window, moves
// another onto another dock panel and closes the form; built again, the form looks the same.
#include "tools/office-demo/DockingDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/system/ConfigPaths.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/ApplicationFixture.h"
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
        // A floating toolbar remembers the row it was last docked in, which is not shown.
        const bool docked = toolBar->GetToolBarState() == AdvToolBar::tsDocked;
        places.push_back({toolBar->Name(), toolBar->GetToolBarState(), docked ? toolBar->Row() : -1,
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

// A user docks the toolbar that floated on the first run, hides toolbars by closing a floating
// window and through the toolbars menu, and gets them back from that menu; a store that cannot
// be written is reported once when the form goes.
class DockingDemoToolBars : public ApplicationFixture {
protected:
    std::unique_ptr<TForm> Open() {
        std::unique_ptr<TForm> form(CreateDockingDemo(nullptr));
        UiInput::ShowForm(form.get());
        return form;
    }
    static AdvToolBar::TAdvToolBar* ToolBar(TForm* Form, const String& Name) {
        return dynamic_cast<AdvToolBar::TAdvToolBar*>(Form->FindComponent(Name));
    }
    static AdvToolBar::TAdvToolBar* Floating(TForm* Form) {
        return ToolBar(Form, QString::fromLatin1(DockingDemoLayout::kFloatingName));
    }
    // The toolbars menu as it opens, and its item for the toolbar.
    static TMenuItem* MenuItemOf(TForm* Form, AdvToolBar::TAdvToolBar* ToolBar) {
        auto* const menu = dynamic_cast<TPopupMenu*>(Form->FindComponent("ToolBarsMenu"));
        EXPECT_EQ(Form->PopupMenu(), menu);
        EXPECT_EQ(DockPanelOf(Form, AdvToolBar::daTop)->PopupMenu(), menu);
        menu->OnPopup(menu);
        return dynamic_cast<TMenuItem*>(menu->FindComponent(ToolBar->Name() + "Item"));
    }

    TemporaryRegistry config;
    GdiplusSession gdiplus;
};

TEST_F(DockingDemoToolBars, TheFirstFloatingToolBarOnceDockedIsKeptDocked) {
    {
        std::unique_ptr<TForm> form = Open();
        ASSERT_EQ(Floating(form.get())->GetToolBarState(), AdvToolBar::tsFloating);
        Floating(form.get())->SetParent(DockPanelOf(form.get(), AdvToolBar::daTop));
        ASSERT_EQ(Floating(form.get())->GetToolBarState(), AdvToolBar::tsDocked);
    }
    {
        std::unique_ptr<TForm> form = Open();
        EXPECT_EQ(Floating(form.get())->GetToolBarState(), AdvToolBar::tsDocked);
        EXPECT_EQ(Floating(form.get())->AdvDockPanel(), DockPanelOf(form.get(), AdvToolBar::daTop));
        Floating(form.get())->MakeFloating(600, 300, true);
    }
    std::unique_ptr<TForm> form = Open();
    EXPECT_EQ(Floating(form.get())->GetToolBarState(), AdvToolBar::tsFloating) << "floated again";
    EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(DockingDemoToolBars, HiddenToolBarsComeBackFromTheToolBarsMenu) {
    String hiddenName;
    {
        std::unique_ptr<TForm> form = Open();
        AdvToolBar::TAdvToolBar* const floating = Floating(form.get());
        TMenuItem* item = MenuItemOf(form.get(), floating);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Checked());
        floating->FloatingWindow()->Perform(WM_CLOSE);
        ASSERT_FALSE(floating->Visible());
        item = MenuItemOf(form.get(), floating);
        EXPECT_FALSE(item->Checked()) << "closed by its window";
        item->Click();
        EXPECT_TRUE(floating->Visible());
        EXPECT_TRUE(floating->FloatingWindow()->Visible());

        AdvToolBar::TAdvCustomToolBar* const docked =
            DockPanelOf(form.get(), AdvToolBar::daBottom)->Rows()->Items(0)->ToolBars(0);
        hiddenName = docked->Name();
        MenuItemOf(form.get(), ToolBar(form.get(), hiddenName))->Click();
        EXPECT_FALSE(docked->Visible()) << "hidden from the menu";
    }
    std::unique_ptr<TForm> form = Open();
    AdvToolBar::TAdvToolBar* const stored = ToolBar(form.get(), hiddenName);
    ASSERT_FALSE(stored->Visible()) << "stored hidden";
    TMenuItem* const item = MenuItemOf(form.get(), stored);
    EXPECT_FALSE(item->Checked());
    item->Click();
    EXPECT_TRUE(stored->Visible());
}

TEST_F(DockingDemoToolBars, AnUnwritableStoreIsReportedOnceWhenTheFormGoes) {
    // A file where the configuration folder should be.
    QFile blocker(config.Path() + QStringLiteral("/qv61"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Open().reset();
    EXPECT_EQ(shown_.size(), 1) << shown_.join(u'\n').toStdString();
}

}  // namespace
