// The "MDI frame" demo as a user meets it: the Window menu opened by a click on the bar lists
// the documents, choosing one brings it to the front, and maximising it puts its buttons on
// the frame's bar.
#include "tools/office-demo/MdiFrameDemo.h"
#include "tools/office-demo/OfficeDemos.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using TMdiDemoPopupScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// A point of the frame's bar (window coordinates) as the frame's client coordinates.
TPoint BarPointAsClient(TForm& Frame, TPoint Window) {
    const TPoint origin = Frame.ClientToScreen(TPoint());
    return TPoint(Window.X - (origin.X - Frame.Left()), Window.Y - (origin.Y - Frame.Top()));
}

TEST(MdiFrameDemo, TheWindowMenuBringsAChildToTheFrontAndAMaximisedOneShowsItsButtons) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("MDI frame");
    }));
    std::unique_ptr<TForm> frame(CreateMdiFrameDemo(nullptr));
    UiInput::ShowForm(frame.get());
    ASSERT_EQ(frame->MDIChildCount(), 3);
    TCustomForm* const third = frame->ActiveMDIChild();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Caption(), QStringLiteral("Document 3"));
    TCustomForm* second = nullptr;
    for (int i = 0; i < 3; ++i) {
        if (frame->MDIChildren(i)->Caption() == QStringLiteral("Document 2")) {
            second = frame->MDIChildren(i);
        }
    }
    ASSERT_NE(second, nullptr);

    // Where the second document shows under the third (cascaded), the third covers it.
    const TPoint probe = second->ClientToScreen(TPoint(second->ClientWidth() - 5, 40));
    const TPoint inClient = frame->MDIClient()->ScreenToClient(probe);
    const int edge = 2;  // the client window's sunken edge
    const auto colourAtProbe = [&] {
        const QImage image = UiPixels::Render(frame->MDIClient());
        return UiPixels::PixelAt(image, inClient.X + edge, inClient.Y + edge);
    };
    EXPECT_EQ(colourAtProbe(), ColorToRGB(third->Color()));

    // Window on the bar opens the list; "&2 Document 2" is chosen in it.
    const TFormMenuBar& bar = frame->MenuBar();
    ASSERT_EQ(bar.ItemCount(), 2);
    QStringList shown;
    const TMdiDemoPopupScope driver([&](QMenu& Menu) {
        for (const QAction* const action : Menu.actions()) {
            shown.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        UiInput::ClickMenuItem(Menu, QStringLiteral("&2 Document 2"));
    });
    const TRect windowItem = bar.ItemRect(1);
    const TPoint at = BarPointAsClient(*frame, TPoint(windowItem.Left + 5, windowItem.Top + 5));
    UiInput::Click(frame.get(), at.X, at.Y);
    UiInput::ProcessEvents();
    EXPECT_EQ(shown, QStringList({"&Cascade", "&Tile", "&Next", "-", "&1 Document 1",
                                  "&2 Document 2", "&3 Document 3"}));
    EXPECT_EQ(frame->ActiveMDIChild(), second);
    EXPECT_EQ(colourAtProbe(), ColorToRGB(second->Color())) << "in front now";

    // Maximised: it fills the client; its icon and three buttons stand on the bar.
    second->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    EXPECT_EQ(frame->WindowTitle(), QStringLiteral("MDI frame - [Document 2]"));
    ASSERT_EQ(bar.ButtonCount(), 3);
    const QImage image = UiPixels::Render(frame.get());
    const TPoint origin = frame->FrameOrigin();
    for (int i = 0; i < 3; ++i) {
        const TRect button = bar.ButtonRect(i);
        EXPECT_TRUE(UiPixels::PixelIs(image, button.Left + 3 - origin.X, button.Top + 3 - origin.Y,
                                      clBtnFace))
            << "button " << i;
        EXPECT_TRUE(
            UiPixels::PixelIs(image, button.Left - origin.X, button.Top - origin.Y, cl3DLight))
            << "the raised edge of button " << i;
    }
    EXPECT_GE(bar.ItemRect(0).Left, origin.X + 19);
    EXPECT_TRUE(UiPixels::PixelIs(image, 20, 60, second->Color())) << "the child fills the client";
}

}  // namespace
