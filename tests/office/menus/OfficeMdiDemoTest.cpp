// The "Office MDI" demo as a user meets it: the Window menu, opened from the Office bar, lists
// the documents sorted, the active one checked, in the Office look; a document maximised with
// its caption button shows its icon on the bar, over the bar's colour.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/OfficeMdiDemo.h"

#include "office/menus/AdvMainMenu.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/MdiWindowList.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using OfficeMdiDriver = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Where a menu window's client area starts in its window, and the side bar's room.
constexpr int kOfficeMdiMenuFrame = 3;
constexpr int kOfficeMdiSideBarRoom = 25;

class OfficeMdiDemo : public ::testing::Test {
protected:
    OfficeMdiDemo() : frame(CreateOfficeMdiDemo(nullptr)) {
        UiInput::ShowForm(frame.get());
        UiInput::ProcessEvents();
    }
    // Clicks the bar item at Index.
    void ClickBarItem(int Index) {
        const TRect item = frame->MenuBar().ItemRect(Index);
        const TPoint origin = frame->ClientToScreen(TPoint());
        UiInput::Click(frame.get(), item.Left + 5 - (origin.X - frame->Left()),
                       item.Top + 5 - (origin.Y - frame->Top()));
        UiInput::ProcessEvents();
    }
    TCustomAdvMenuStyler& Styler() { return *OfficeMdiMenuOf(frame.get())->CurrentMenuStyler(); }

    FakeClock clock;
    const TWorkAreaHookScope workArea{TRect(0, 0, 1024, 768)};
    std::unique_ptr<TForm> frame;
};

TEST_F(OfficeMdiDemo, IsListedWithItsOfficeMenu) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Office MDI");
    }));
    TAdvMainMenu* const menu = OfficeMdiMenuOf(frame.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->MdiClientWindow(), frame->ClientHandle());
    EXPECT_EQ(frame->ActiveMDIChild()->Caption(), QStringLiteral("Agenda"));
}

TEST_F(OfficeMdiDemo, TheWindowMenuListsTheDocumentsInTheOfficeLook) {
    QStringList shown;
    QImage image;
    std::vector<TRect> rects;
    const OfficeMdiDriver driver([&](TMenuLoop& Loop) {
        TMenuWindow* const window = Loop.Window(0);
        UiInput::ProcessEvents();
        for (int i = 0; i < window->ItemCount(); ++i) {
            const TMenuItem* const item = window->Item(i);
            shown.append(item->Caption() + (item->Checked() ? QStringLiteral(" *") : QString()));
            rects.push_back(window->ItemRect(i));
        }
        image = UiPixels::Render(window);
    });
    ClickBarItem(1);
    EXPECT_EQ(shown, QStringList({"&Cascade", "&Tile", "-", "1 Agenda *", "2 Budget", "3 Report"}));
    ASSERT_EQ(rects.size(), 6u);
    // The icon column beside "2 Budget", and a radio mark in the checked item's column.
    const TRect budget = rects[4];
    EXPECT_TRUE(UiPixels::ColorsNear(
        UiPixels::PixelAt(image, kOfficeMdiMenuFrame + kOfficeMdiSideBarRoom + budget.Left + 1,
                          kOfficeMdiMenuFrame + (budget.Top + budget.Bottom) / 2),
        Styler().IconBar()->Color(), 8));
    const TRect agenda = rects[3];
    const int columnLeft = kOfficeMdiMenuFrame + kOfficeMdiSideBarRoom + agenda.Left;
    const TRect column(columnLeft, kOfficeMdiMenuFrame + agenda.Top,
                       columnLeft + Styler().IconBar()->Size(),
                       kOfficeMdiMenuFrame + agenda.Bottom);
    EXPECT_GT(UiPixels::CountPixels(image, column, Styler().IconBar()->Marks().RadioColor(), 8), 4);
}

TEST_F(OfficeMdiDemo, AMaximisedDocumentShowsItsIconOnTheOfficeBar) {
    TCustomForm* const agenda = frame->ActiveMDIChild();
    const TPoint edge = agenda->FrameOrigin();
    // The maximise button: 16 x 14, between minimise and, 2 pixels apart, close.
    const TPoint maximise(agenda->Width() - edge.X - 2 - 16 - 2 - 8, edge.X + 2 + 7);
    UiInput::Click(agenda, maximise.X - edge.X, maximise.Y - edge.Y);
    UiInput::ProcessEvents();
    ASSERT_EQ(agenda->WindowState(), wsMaximized);

    const QImage image = UiPixels::Render(frame.get());
    const TPoint origin = frame->FrameOrigin();
    const TRect first = frame->MenuBar().ItemRect(0);
    ASSERT_GE(first.Left, 16 + 4);
    const TPoint icon(first.Left - 16 - origin.X, first.Top + 2 - origin.Y);
    EXPECT_TRUE(UiPixels::PixelIs(image, icon.X + 8, icon.Y + 8, kOfficeMdiIconColor, 2));
    EXPECT_TRUE(UiPixels::PixelIs(image, icon.X + 8, first.Top + 1 - origin.Y,
                                  Styler().RootItem()->Color(), 2))
        << "the bar's colour above it";
}

}  // namespace
