// The "Docking" form of the demo program as a user drags its toolbars: one dragged out by its
// grip floats, its window is reshaped by an edge, and dragged by its caption onto the top dock
// it docks there; the floating toolbar beside the form shows with the form.
#include "tools/office-demo/DockingDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <utility>

namespace {

class DockingDemoDrag : public ::testing::Test {
protected:
    DockingDemoDrag() : form(CreateDockingDemo(nullptr)) { UiInput::ShowForm(form.get()); }

    AdvToolBar::TAdvDockPanel* Dock(AdvToolBar::TDockAlign Edge) const {
        return DockPanelOf(form.get(), Edge);
    }
    static void Drag(TControl* Control, TPoint At, std::function<void()> During) {
        MessageQueue::Post(std::move(During));
        UiInput::MousePress(Control, mbLeft, At.X, At.Y);
    }
    void MoveTo(TPoint P) { UiInput::MouseMove(form.get(), P.X, P.Y, ssLeft); }
    void ReleaseAt(TPoint P) { UiInput::MouseRelease(form.get(), mbLeft, P.X, P.Y); }

    TemporaryRegistry config;  // the form keeps its layout in the configuration folder
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
};

TEST_F(DockingDemoDrag, TheFloatingToolBarShowsWithTheForm) {
    auto* const toolBar = dynamic_cast<AdvToolBar::TAdvToolBar*>(
        form->FindComponent(QStringLiteral("FloatingToolBar")));
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(toolBar->FloatingWindow(), nullptr);
    toolBar->Perform(WM_TIMER, 500);
    EXPECT_TRUE(toolBar->FloatingWindow()->Visible());
    EXPECT_EQ(toolBar->FloatingRows(), 2);
    // Over the form's right part, whole on the screen.
    const TRect window = toolBar->FloatingWindow()->BoundsRect();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(
        QRect(window.Left, window.Top, window.Width(), window.Height())));
    EXPECT_GT(window.Left, form->Left() + form->Width() / 2);
    UiPixels::KeepForALook(UiPixels::Render(toolBar->FloatingWindow()),
                           "docking-floating-start.png");
}

TEST_F(DockingDemoDrag, DraggedOutItFloatsIsReshapedAndDocksOnAnotherPanel) {
    AdvToolBar::TAdvDockPanel* const bottom = Dock(AdvToolBar::daBottom);
    AdvToolBar::TAdvDockPanel* const top = Dock(AdvToolBar::daTop);
    AdvToolBar::TAdvCustomToolBar* const toolBar = bottom->Rows()->Items(0)->ToolBars(0);
    const TPoint grip(3, toolBar->Height() / 2);
    const TPoint middle(200, 150);
    Drag(toolBar, grip, [&] {
        MoveTo(middle);
        ReleaseAt(middle);
    });
    ASSERT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
    AdvToolBar::TFloatingWindow* const window = toolBar->FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    const QImage floated = UiPixels::Render(window);
    UiPixels::KeepForALook(floated, "docking-dragged-out.png");
    EXPECT_TRUE(UiPixels::PixelIs(floated, 1, window->Height() / 2, window->BorderColor()))
        << "the frame";

    // The right edge dragged inwards wraps the buttons into a second row.
    const int width = window->Width();
    const int rows = toolBar->FloatingRows();
    window->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(width - 2, 10));
    window->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeMousePos(width - 12, 10));
    window->Perform(WM_LBUTTONUP, 0, MakeMousePos(width - 12, 10));
    EXPECT_EQ(toolBar->FloatingRows(), rows + 1);
    EXPECT_LT(window->Width(), width);
    UiPixels::KeepForALook(UiPixels::Render(window), "docking-reshaped.png");

    // Dragged by its caption onto the top dock, it docks there.
    const TPoint caption(12, 6);
    ASSERT_TRUE(toolBar->PtInFloatingCaption(caption.X, caption.Y));
    const TPoint onTop(250, top->Top() + 5);
    Drag(toolBar, caption, [&] {
        MoveTo(onTop);
        ReleaseAt(onTop);
    });
    EXPECT_EQ(toolBar->Parent(), top);
    EXPECT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsDocked);
    EXPECT_EQ(toolBar->FloatingWindow(), nullptr);
    UiPixels::KeepForALook(UiPixels::Render(form.get()), "docking-docked-on-top.png");
}

}  // namespace
