// The "Office menus" demo as a user meets it: File opened by a click on the bar shows the
// Office look (side bar with its caption, icon column, framed selection, the frame joined to
// the bar item); a right click opens the same look in a popup, and a choice is named.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/OfficeMenusDemo.h"

#include "office/menus/GradientBars.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/FreeWatch.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using UiPixels::PixelIs;
using OfficeMenusDriver = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Where a menu window's client area starts in its window, and the side bar's room.
constexpr int kMenuFrame = 3;
constexpr int kSideBarRoom = 25;

int CountOf(const QImage& Image, const TRect& R, TColor Color) {
    int count = 0;
    for (int y = R.Top; y < R.Bottom; ++y) {
        for (int x = R.Left; x < R.Right; ++x) {
            count += PixelIs(Image, x, y, Color) ? 1 : 0;
        }
    }
    return count;
}

class OfficeMenusDemo : public ::testing::Test {
protected:
    OfficeMenusDemo() : form(CreateOfficeMenusDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        UiInput::ProcessEvents();
    }

    // The look of the first menu window once it has painted, with item 0 under the mouse.
    void Capture(TMenuLoop& Loop) {
        TMenuWindow* const window = Loop.Window(0);
        UiInput::ProcessEvents();
        const TRect first = window->ItemRect(0);
        UiInput::MouseMove(window, first.Left + kSideBarRoom + 40, first.Top + 5);
        UiInput::ProcessEvents();
        UiInput::ProcessEvents();
        image = UiPixels::Render(window);
        items = {first, window->ItemRect(1)};
        GetWindowRect(window->Handle(), &windowRect);
    }

    void ExpectOfficeLook(TCustomAdvMenuStyler& Styler) {
        ASSERT_FALSE(image.isNull());
        const int h = image.height();
        EXPECT_TRUE(PixelIs(image, 1, h / 2, OfficeMenusLook::kMenuBorder)) << "the frame";
        EXPECT_TRUE(PixelIs(image, 2, h / 2, Styler.Background()->Color())) << "its inner line";
        const TRect open = items[1];
        EXPECT_TRUE(PixelIs(image, kMenuFrame + open.Left + kSideBarRoom,
                            kMenuFrame + (open.Top + open.Bottom) / 2, Styler.IconBar()->Color()))
            << "the icon column";
        const TRect hot = items[0];
        EXPECT_TRUE(PixelIs(image, kMenuFrame + hot.Left + kSideBarRoom + 60, kMenuFrame + hot.Top,
                            Styler.SelectedItem()->BorderColor()))
            << "the selected item's border";
        EXPECT_GT(CountOf(image, TRect(kMenuFrame, h / 3, kMenuFrame + 24, h - kMenuFrame),
                          OfficeMenusLook::kSideBarCaption),
                  10)
            << "the side bar's caption";
    }

    FakeClock clock;
    const TWorkAreaHookScope workArea{TRect(0, 0, 1024, 768)};
    std::unique_ptr<TForm> form;
    QImage image;
    std::vector<TRect> items;
    TRect windowRect;
};

TEST_F(OfficeMenusDemo, IsListed) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& demo) {
        return demo.name == QStringLiteral("Office menus");
    }));
}

TEST_F(OfficeMenusDemo, FileOpensInTheOfficeLookJoinedToTheBar) {
    TRect barItem;
    const OfficeMenusDriver driver([&](TMenuLoop& Loop) {
        Capture(Loop);
        GetMenuItemRect(form->Handle(), OfficeMenusBarOf(form.get())->Items()->Handle(), 0,
                        &barItem);
    });
    const TRect at = form->MenuBar().ItemRect(0);
    const TPoint client = form->ClientToScreen(TPoint());
    UiInput::Click(form.get(), (at.Left + at.Right) / 2 - (client.X - form->Left()),
                   (at.Top + at.Bottom) / 2 - (client.Y - form->Top()));
    UiInput::ProcessEvents();
    TCustomAdvMenuStyler& styler = *OfficeMenusBarOf(form.get())->CurrentMenuStyler();
    ExpectOfficeLook(styler);
    const int joinMiddle = (barItem.Left + barItem.Right) / 2 - windowRect.Left;
    EXPECT_TRUE(PixelIs(image, joinMiddle, 1, styler.Background()->Color())) << "the join line";
    EXPECT_TRUE(
        PixelIs(image, barItem.Right - windowRect.Left + 3, 1, OfficeMenusLook::kMenuBorder));
}

TEST_F(OfficeMenusDemo, TheRightClickPopupHasTheLookAndNamesTheChoice) {
    const OfficeMenusDriver driver([&](TMenuLoop& Loop) {
        Capture(Loop);
        const TRect first = Loop.Window(0)->ItemRect(0);
        UiInput::Click(Loop.Window(0), first.Left + kSideBarRoom + 40, first.Top + 5);
    });
    UiInput::Click(form.get(), 200, 150, mbRight);
    UiInput::ProcessEvents();
    ExpectOfficeLook(*OfficeMenusPopupOf(form.get())->CurrentMenuStyler());
    EXPECT_TRUE(PixelIs(image, image.width() / 3, 1, OfficeMenusLook::kMenuBorder))
        << "no join line";
    EXPECT_EQ(OfficeMenusChoiceOf(form.get())->Caption(), QStringLiteral("Chosen: New"));
}

// The window system closes the form while its right-click popup is open (what a taskbar or a
// logout does): the popup ends first, and the form, which frees itself on closing, goes once the
// code that opened the popup has returned.
TEST_F(OfficeMenusDemo, ClosingTheFormWithItsPopupOpenEndsThePopupAndThenFreesTheForm) {
    TForm* const shown = form.release();
    shown->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    const TFreeWatch watch(shown);
    bool openAfterClose = true;
    bool freedInsideTheMenu = true;
    const OfficeMenusDriver driver([&](TMenuLoop& Loop) {
        QCloseEvent close;
        QCoreApplication::sendEvent(shown->Widget(), &close);
        openAfterClose = Loop.Running();
        UiInput::ProcessEvents();
        freedInsideTheMenu = watch.Freed();
    });
    UiInput::Click(shown, 200, 150, mbRight);
    EXPECT_FALSE(openAfterClose);
    EXPECT_FALSE(freedInsideTheMenu);
    UiInput::ProcessEvents();
    EXPECT_TRUE(watch.Freed());
}

}  // namespace
