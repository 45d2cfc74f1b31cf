// Window handles and the window calls on them: place, size, parent, region, contexts on the
// window outside and inside its paint, and what a handle answers once its window is gone.
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiAccounting.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/PopupWindow.h"
#include "platform/ui/WindowApi.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Gives each test a shown form with one framed child control, drives the child through its window
// handle, and compares what the calls report with the control's own bounds and with pixels of the
// rendered form. The two colours must differ, because the pixel checks tell control from form by
// them alone. Window coordinates count from the outer corner of the frame and client coordinates
// from inside it, and the tests move between the two. The last two tests destroy or recreate the
// child's window and then ask about the old handle.
constexpr TColor kFace = clLime;
constexpr TColor kFormColor = clNavy;

// A windowed control with the two-pixel sunken frame that fills its client area with kFace,
// notes the window its paint canvas names, and counts the presses it gets.
class FramedControl : public TCustomControl {
public:
    explicit FramedControl(TWinControl* Parent) : TCustomControl(Parent) {
        SetParent(Parent);
        // The outer size, frame included. The tests rely on these numbers: the frame takes two
        // pixels from each side, so the client area is 60 - 4 by 40 - 4, and client (0, 0) is
        // window (2, 2).
        SetBounds(20, 30, 60, 40);
    }
    TWindowFrame WindowFrame() const override { return TWindowFrame::Sunken; }

    HWND windowOfPaintCanvas = nullptr;
    int presses = 0;

protected:
    void Paint() override {
        // Written on each paint, so it stays null until the control has painted once.
        windowOfPaintCanvas = WindowFromDC(Canvas()->Handle());
        Canvas()->Brush()->SetColor(kFace);
        // Fills the client area and leaves the frame alone, so a frame pixel can be told from
        // kFace.
        Canvas()->FillRect(ClientRect());
    }
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        ++presses;
        TCustomControl::MouseDown(Button, Shift, X, Y);
    }
};

// A form that notes the window its paint context names.
class NotingForm : public TForm {
public:
    NotingForm() : TForm(nullptr) {}
    HWND windowOfPaint = nullptr;

protected:
    // Only notes the window and draws nothing itself.
    void PaintWindow(HDC DC) override { windowOfPaint = WindowFromDC(DC); }
};

class WindowHandleTest : public ::testing::Test {
protected:
    // The control is made before the form is shown, so both are on the screen when a test body
    // starts.
    WindowHandleTest() : form(std::make_unique<NotingForm>()) {
        form->SetBounds(100, 100, 320, 200);
        form->SetColor(kFormColor);
        control = new FramedControl(form.get());
        UiInput::ShowForm(form.get());
    }

    // The control's window pixel as the form shows it.
    TColor FormPixelAt(int X, int Y) {
        // Pending events are handled first, so a move or repaint still waiting is in the image. X
        // and Y count from the control's outer corner and its current place is added: with the
        // control at (20, 30), (45, 10) reads image pixel (65, 40).
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(form.get());
        return UiPixels::PixelAt(image, control->Left() + X, control->Top() + Y);
    }

    std::unique_ptr<NotingForm> form;
    // A borrowed pointer that the fixture never deletes; a test that deletes the control sets it
    // to null.
    FramedControl* control = nullptr;
};

TEST_F(WindowHandleTest, PlaceSizeAndParentOfAChildWindow) {
    const HWND window = control->Handle();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_NE(window, form->Handle());

    RECT rect;
    ASSERT_TRUE(GetWindowRect(window, &rect));
    // The control's place is in the form's client coordinates, while GetWindowRect answers in
    // screen coordinates, so the expected corner is converted first.
    const TPoint origin = form->ClientToScreen(TPoint(20, 30));
    EXPECT_EQ(rect, Bounds(origin.X, origin.Y, 60, 40)) << "screen coordinates, frame included";
    ASSERT_TRUE(GetClientRect(window, &rect));
    EXPECT_EQ(rect, TRect(0, 0, 56, 36)) << "inside the two-pixel frame";
    ASSERT_TRUE(GetWindowRect(form->Handle(), &rect));
    EXPECT_EQ(rect, form->BoundsRect());

    EXPECT_EQ(GetParent(window), form->Handle());
    EXPECT_EQ(GetParent(form->Handle()), nullptr);
    EXPECT_TRUE(IsChild(form->Handle(), window));
    EXPECT_FALSE(IsChild(window, form->Handle()));
}

TEST_F(WindowHandleTest, MovesKeepTheSizeAndSizesKeepThePlace) {
    const HWND window = control->Handle();
    // SWP_NOSIZE makes the call ignore the zero width and height, and SWP_NOZORDER makes it ignore
    // HWND_TOP. The next call leaves out the place in the same way.
    ASSERT_TRUE(SetWindowPos(window, HWND_TOP, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    EXPECT_EQ(control->BoundsRect(), Bounds(50, 60, 60, 40));
    ASSERT_TRUE(SetWindowPos(window, HWND_TOP, 0, 0, 80, 30, SWP_NOMOVE | SWP_NOZORDER));
    EXPECT_EQ(control->BoundsRect(), Bounds(50, 60, 80, 30));
    ASSERT_TRUE(MoveWindow(window, 5, 6, 70, 50, true));
    EXPECT_EQ(control->BoundsRect(), Bounds(5, 6, 70, 50));
    // Reads form pixel (15, 16), which lies outside both earlier places, (20, 30) and (50, 60), so
    // only the last move can have coloured it.
    EXPECT_EQ(FormPixelAt(10, 10), kFace) << "shown at the new place";
}

TEST_F(WindowHandleTest, ARegionCutsWhatIsShownAndWhereTheMouseHits) {
    const HWND window = control->Handle();
    ASSERT_EQ(FormPixelAt(45, 10), kFace);

    // The region is in window coordinates and its right edge is exclusive: columns 0 to 29 stay
    // and 30 to 59 are cut. Once the call succeeds the window owns the region, so the test neither
    // keeps nor deletes it.
    ASSERT_TRUE(SetWindowRgn(window, CreateRectRgn(0, 0, 30, 40), true));
    EXPECT_EQ(FormPixelAt(10, 10), kFace);
    EXPECT_EQ(FormPixelAt(45, 10), kFormColor) << "the cut strip shows the form";
    // GetWindowRgn copies into a region that must already exist, so an empty one is made to
    // receive it.
    const GdiHandle copy(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(GetWindowRgn(window, copy.Get()), SIMPLEREGION);
    RECT box;
    GetRgnBox(copy.Get(), &box);
    EXPECT_EQ(box, TRect(0, 0, 30, 40));

    UiInput::Click(control, 41, 8);  // window (43, 10)
    EXPECT_EQ(control->presses, 0) << "a click in the cut strip misses the window";
    // Client (8, 8) is window (10, 10), left of the cut at column 30.
    UiInput::Click(control, 8, 8);
    EXPECT_EQ(control->presses, 1);

    ASSERT_TRUE(SetWindowRgn(window, nullptr, true));
    EXPECT_EQ(GetWindowRgn(window, copy.Get()), ERROR) << "none";
    EXPECT_EQ(FormPixelAt(45, 10), kFace);
    UiInput::Click(control, 41, 8);
    EXPECT_EQ(control->presses, 2);
}

TEST_F(WindowHandleTest, ContextsOutsideAPaintDrawOnTheWindowUntilItRepaints) {
    const HWND window = control->Handle();
    const int liveBefore = LiveGdiObjects().windowDcs;
    // This read also lets any waiting paint run before the test draws, so a late paint can't wipe
    // out the pixels set below.
    const TColor frameCorner = FormPixelAt(1, 1);
    ASSERT_NE(frameCorner, kFace);

    const HDC whole = GetWindowDC(window);
    ASSERT_NE(whole, nullptr);
    SetPixel(whole, 1, 1, clRed);
    const HDC client = GetDC(window);
    ASSERT_NE(client, nullptr);
    SetPixel(client, 0, 0, clYellow);
    // Both contexts are open here. The count is compared with the one taken at the start, so
    // contexts held elsewhere don't matter.
    EXPECT_EQ(LiveGdiObjects().windowDcs, liveBefore + 2);
    EXPECT_EQ(ReleaseDC(window, whole), 1);
    EXPECT_EQ(ReleaseDC(window, client), 1);
    EXPECT_EQ(ReleaseDC(window, client), 0) << "given back once";
    EXPECT_EQ(LiveGdiObjects().windowDcs, liveBefore);

    EXPECT_EQ(FormPixelAt(1, 1), clRed) << "window pixel (1, 1): over the frame";
    EXPECT_EQ(FormPixelAt(2, 2), clYellow) << "client (0, 0) lies inside the frame";
    EXPECT_EQ(FormPixelAt(3, 3), kFace) << "nothing else changed";

    control->Invalidate();
    EXPECT_EQ(FormPixelAt(1, 1), frameCorner) << "a repaint draws the frame again";
    EXPECT_EQ(FormPixelAt(2, 2), kFace);
}

TEST_F(WindowHandleTest, WindowFromDCNamesTheWindowAContextDrawsOn) {
    // Both windows must paint again before the table below is built, since it reads the handles
    // their paint code noted.
    form->Invalidate();
    control->Invalidate();
    UiInput::ProcessEvents();
    UiPixels::Render(form.get());

    TMenuItem menuItems(nullptr);
    menuItems.Add(new TMenuItem(nullptr));
    TMenuWindow menuWindow(&menuItems, nullptr);
    menuWindow.MeasureItems();
    menuWindow.Show();
    UiInput::ProcessEvents();

    const HDC controlClient = GetDC(control->Handle());
    const HDC controlWhole = GetWindowDC(control->Handle());
    const HDC formClient = GetDC(form->Handle());
    const HDC menuClient = GetDC(menuWindow.Handle());
    const HDC menuWhole = GetWindowDC(menuWindow.Handle());
    const HDC memory = CreateCompatibleDC(nullptr);
    // The rows call WindowFromDC as the table is built, so the contexts must still be open then
    // and are released only after the loop.
    struct Case {
        const char* context;
        HWND found;
        HWND expected;
    } const cases[] = {
        {"the control's paint canvas", control->windowOfPaintCanvas, control->Handle()},
        {"the form's paint context", form->windowOfPaint, form->Handle()},
        {"the control's client context", WindowFromDC(controlClient), control->Handle()},
        {"the control's window context", WindowFromDC(controlWhole), control->Handle()},
        {"the form's client context", WindowFromDC(formClient), form->Handle()},
        {"a menu window's client context", WindowFromDC(menuClient), menuWindow.Handle()},
        {"a menu window's window context", WindowFromDC(menuWhole), menuWindow.Handle()},
        {"a memory context", WindowFromDC(memory), nullptr},
        {"no context", WindowFromDC(nullptr), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.context;
    }
    ReleaseDC(control->Handle(), controlClient);
    ReleaseDC(control->Handle(), controlWhole);
    ReleaseDC(form->Handle(), formClient);
    ReleaseDC(menuWindow.Handle(), menuClient);
    ReleaseDC(menuWindow.Handle(), menuWhole);
    // A memory context belongs to no window, so it goes to DeleteDC and not to ReleaseDC.
    DeleteDC(memory);
}

// A real window procedure to pass to SetWindowLongPtr, so that the dead handle is what the call
// has to refuse.
LRESULT PassOn(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return DefWindowProc(Window, Msg, WParam, LParam);
}

TEST_F(WindowHandleTest, AHandleIsRefusedOnceItsWindowIsGoneAndNeverComesBack) {
    const HWND gone = control->Handle();
    delete control;
    control = nullptr;
    // Counted after the control is gone and before the region is made, so the comparison at the
    // end holds only if the refused calls leave no object behind and the region is deleted.
    const GdiObjectCounts before = LiveGdiObjects();

    RECT rect;
    const HRGN region = CreateRectRgn(0, 0, 5, 5);
    PAINTSTRUCT paint;
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_FALSE(GetWindowRect(gone, &rect));
    EXPECT_FALSE(GetClientRect(gone, &rect));
    EXPECT_EQ(GetParent(gone), nullptr);
    EXPECT_FALSE(IsChild(form->Handle(), gone));
    EXPECT_FALSE(SetWindowPos(gone, HWND_TOP, 1, 1, 1, 1, 0));
    EXPECT_FALSE(MoveWindow(gone, 1, 1, 1, 1, true));
    EXPECT_FALSE(SetWindowRgn(gone, region, true));
    EXPECT_EQ(GetWindowRgn(gone, region), ERROR);
    EXPECT_EQ(GetDC(gone), nullptr);
    EXPECT_EQ(GetWindowDC(gone), nullptr);
    EXPECT_EQ(ReleaseDC(gone, nullptr), 0);
    EXPECT_EQ(BeginPaint(gone, &paint), nullptr);
    EXPECT_FALSE(InvalidateRect(gone, nullptr, true));
    EXPECT_FALSE(ShowWindow(gone, SW_SHOW));
    EXPECT_EQ(GetWindowLongPtr(gone, GWLP_USERDATA), 0);
    EXPECT_EQ(SetWindowLongPtr(gone, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PassOn)), 0);
    EXPECT_EQ(GetClassLongPtr(gone, GCL_STYLE), 0u);
    EXPECT_EQ(SetTimer(gone, 1, 100), 0u);
    EXPECT_FALSE(IsTopMostWindow(gone));
    DeleteObject(region);  // a failed call leaves the region with its maker
    EXPECT_EQ(LiveGdiObjects(), before);

    // The new windows are all kept alive together, so 50 different handles are in use at once and
    // a reused value would have its chance to turn up. They are destroyed at the end of the test
    // body, before the fixture's form.
    std::vector<std::unique_ptr<FramedControl>> next;
    for (int i = 0; i < 50; ++i) {
        next.push_back(std::make_unique<FramedControl>(form.get()));
        EXPECT_NE(next.back()->Handle(), gone) << "window " << i;
    }
    EXPECT_FALSE(IsWindow(gone));
}

TEST_F(WindowHandleTest, ARecreatedWindowGetsANewHandle) {
    const HWND first = control->Handle();
    // The control object stays the same while its window is replaced, so a handle saved before
    // this call is dead afterwards and must be asked for again.
    control->RecreateWnd();
    EXPECT_NE(control->Handle(), first);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(control->Handle()));
}

}  // namespace
