// TAdvSmoothToggleButton's painting (bevel widths, badge room and place, the arrow), styles and
// tones, and its drop-down window: placement in a fixed work area, region, closing triggers,
// the corner resize and the activation rule.
#include "platform/gdip/Recorder.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/PopupWindow.h"
#include "platform/ui/WorkAreaHook.h"
#include "smooth/AdvSmoothToggleButton.h"
#include "tests/smooth/SmoothForm.h"

#include <QtWidgets/QWidget>

using UiPixels::ColorsNear;
using UiPixels::PixelAt;

namespace {

// Pure blue and pure red share no colour channel, so a bevel pixel or fill cannot be mistaken for
// one of the face.
constexpr TColor kBevel = RGB(0, 0, 255);
constexpr TColor kFace = RGB(255, 0, 0);

class ToggleLookTest : public SmoothForm {
protected:
    // Borders and the focus mark are switched off so that they cannot add drawing over the fills
    // and pixels the tests look at.
    void SetUp() override {
        SmoothForm::SetUp();
        button = Place<TAdvSmoothToggleButton>(20, 20);
        button->SetColor(kFace);
        button->SetBevelColor(kBevel);
        button->SetBorderColor(clNone);
        button->SetBorderInnerColor(clNone);
        button->SetShowFocus(false);
    }
    // The calls of one paint (the pending one is finished first).
    std::vector<GdipRecord> RecordPaint() {
        // Events are drained before the recorder exists. A paint still queued could otherwise be
        // recorded together with the rendered one, and the exact fill counts in the tests would
        // come out too high.
        UiInput::ProcessEvents();
        const ScopedGdipRecorder recorder;
        UiPixels::Render(button);
        return recorder.Records();
    }
    // The fills in the bevel colour or its 60 % shade.
    static std::vector<QRectF> FillsOf(const std::vector<GdipRecord>& records, TColor color) {
        std::vector<QRectF> rects;
        for (const GdipRecord& r : records) {
            // Type 0 is a solid brush in GDI+, hence the single colour. Only the bounding box of
            // the path is kept, so a rounded shape compares equal to its enclosing rectangle.
            if (r.operation == "GdipFillPath" && r.brushType == 0 && r.colors.size() == 1 &&
                r.colors[0] == ColorToOpaqueARGB(color))
                rects.push_back(r.geometry.boundingRect());
        }
        return rects;
    }
    // Counts path fills made with a path gradient brush, type 3 in GDI+. FillsOf takes type 0, so
    // no fill is counted by both.
    static int GlowFills(const std::vector<GdipRecord>& records) {
        int n = 0;
        for (const GdipRecord& r : records)
            n += r.operation == "GdipFillPath" && r.brushType == 3 ? 1 : 0;
        return n;
    }
    TAdvSmoothToggleButton* button = nullptr;
};

// Width 0 gives neither bevel nor glow, width 3 one fill in the plain bevel colour, width 4 four
// darker bars plus four glow fills. The button is 160 x 35 and the bevel path spans one pixel less
// each way, hence 159 x 34.
TEST_F(ToggleLookTest, BevelWidthsZeroThreeAndFour) {
    Show();
    button->SetBevelWidth(0);
    auto records = RecordPaint();
    EXPECT_TRUE(FillsOf(records, kBevel).empty());
    EXPECT_EQ(GlowFills(records), 0);

    button->SetBevelWidth(3);
    records = RecordPaint();
    const auto ring = FillsOf(records, kBevel);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0], QRectF(0, 0, 159, 34));
    const QImage three = Render(button);
    // Row 17 is half of 34 and so clear of the rounded corners. Column 1 lies within the 3-pixel
    // bevel and column 6 beyond it. The wide tolerance makes the negative check stricter, as even
    // a bluish mix would fail it.
    EXPECT_TRUE(ColorsNear(PixelAt(three, 1, 17), kBevel, 8));
    EXPECT_FALSE(ColorsNear(PixelAt(three, 6, 17), kBevel, 60)) << "the face is 3 px inside";

    button->SetBevelWidth(4);
    records = RecordPaint();
    const TColor shade = ScaleColorValue(kBevel, 0.6);
    const auto bars = FillsOf(records, shade);
    // The fills are compared in drawing order: top, left, bottom, right. The side bars start at 3
    // and are 34 - 2 * 3 = 28 high, and the right one starts at 159 - 4 = 155.
    ASSERT_EQ(bars.size(), 4u);
    // The top and bottom bars' corner arcs (radius 7) reach past their 4-pixel height.
    EXPECT_EQ(bars[0].topLeft(), QPointF(0, 0));
    EXPECT_EQ(bars[0].width(), 159);
    EXPECT_EQ(bars[1], QRectF(0, 3, 4, 28));
    EXPECT_EQ(bars[2].bottomLeft(), QPointF(0, 34));
    EXPECT_EQ(bars[2].width(), 159);
    EXPECT_EQ(bars[3], QRectF(155, 3, 4, 28));
    EXPECT_EQ(GlowFills(records), 4);
}

TEST_F(ToggleLookTest, BadgeTakesRoomOnlyWithACaptionAndSitsTopRight) {
    button->SetBevelWidth(3);
    button->Status()->SetVisible(true);
    Show();
    EXPECT_EQ(FillsOf(RecordPaint(), kBevel)[0], QRectF(0, 0, 159, 34)) << "no caption, no room";
    button->Status()->SetCaption(QStringLiteral("7"));
    const auto records = RecordPaint();
    // With a caption the bevel moves in by 5 pixels on all four sides: 159 - 2 * 5 = 149 wide and
    // 34 - 2 * 5 = 24 high.
    EXPECT_EQ(FillsOf(records, kBevel)[0], QRectF(5, 5, 149, 24));
    // The badge is laid out from the full button width, so its right edge is 160 and not the 159
    // where the unshrunk bevel ends.
    const TRect badge = button->Status()->Bounds(button->Width());
    EXPECT_EQ(badge.Right, button->Width());
    EXPECT_EQ(badge.Top, 0);
    const QImage image = Render(button);
    EXPECT_FALSE(
        ColorsNear(PixelAt(image, badge.Left + badge.Width() / 2, badge.Top + 2), kBevel, 60));
}

TEST_F(ToggleLookTest, DropDownArrowIsDrawnInPlainPixels) {
    button->SetBevelWidth(0);
    button->SetDropDownButton(true);
    button->SetDropDownArrowColor(clLime);
    Show();
    const QImage image = Render(button);
    // Face 0..159 x 0..34 without caption: arrow at ((159 - 5) / 2, (34 - 5) / 2 + 1).
    const int left = 77;
    // 29 / 2 is cut to 14, and the added 1 gives 15; the column is 154 / 2 = 77.
    const int top = 15;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(UiPixels::PixelIs(image, left + i, top, clLime)) << i;
    // Three rows down the middle pixel is still set but the left one is not: the arrow starts five
    // pixels wide and narrows downwards.
    EXPECT_TRUE(UiPixels::PixelIs(image, left + 2, top + 3, clLime));
    EXPECT_FALSE(UiPixels::PixelIs(image, left, top + 3, clLime));
}

TEST_F(ToggleLookTest, StylesAndTones) {
    struct Case {
        TAdvStyle style;
        TColor color;
        TColor down;
        TColor disabled;
        int rounding;
    };
    // One button takes the styles in turn, so each must overwrite what the previous one left. The
    // last case also matters for the tsCustom check below, which expects its 229 grey to survive.
    for (const Case c :
         {Case{tsOffice2003Blue, RGB(141, 178, 227), RGB(255, 217, 170), RGB(242, 242, 242), 8},
          Case{tsTerminal, clBtnFace, clHighlight, clWhite, 8},
          Case{tsOffice2013Gray, RGB(229, 229, 229), RGB(200, 226, 252), RGB(238, 238, 238), 0}}) {
        button->SetComponentStyle(c.style);
        EXPECT_EQ(button->Color(), c.color) << c.style;
        EXPECT_EQ(button->ColorDown(), c.down);
        EXPECT_EQ(button->ColorDisabled(), c.disabled);
        EXPECT_EQ(button->BevelColor(), c.color);
        EXPECT_EQ(button->BevelColorDown(), c.down);
        EXPECT_EQ(button->BevelColorDisabled(), c.disabled);
        EXPECT_EQ(button->Appearance()->Rounding(), c.rounding);
        EXPECT_EQ(button->Appearance()->SimpleLayout(), c.rounding == 0);
        EXPECT_EQ(button->BevelWidth(), 2);
    }
    button->SetComponentStyle(tsCustom);
    EXPECT_EQ(button->Color(), RGB(229, 229, 229)) << "custom keeps the colours";

    // Each tone written here has a colour of its own, so a property fed from the wrong tone shows
    // up. The face comes from Foreground, the down colour and the font from Selected, the borders
    // and the arrow from Background.
    TColorTones tones;
    tones.Foreground.BrushColor = clRed;
    tones.Selected.BrushColor = clLime;
    tones.Selected.TextColor = clYellow;
    tones.Disabled.BrushColor = clGray;
    tones.Background.BorderColor = clNavy;
    tones.Background.TextColor = clMaroon;
    button->SetColorTones(tones);
    EXPECT_EQ(button->Color(), clRed);
    EXPECT_EQ(button->ColorDown(), clLime);
    EXPECT_EQ(button->ColorDisabled(), clGray);
    EXPECT_EQ(button->BorderColor(), clNavy);
    EXPECT_EQ(button->BorderInnerColor(), clNavy);
    EXPECT_EQ(button->DropDownArrowColor(), clMaroon);
    EXPECT_EQ(button->Appearance()->Font()->Color(), clYellow);
    EXPECT_EQ(button->BevelWidth(), 0);
    EXPECT_TRUE(button->Appearance()->SimpleLayout());
}

class ToggleDropDownTest : public ToggleLookTest {
protected:
    // The base SetUp has to run first because it creates the button. The 100 x 60 content leads to
    // a 102 x 62 window, one extra pixel per side, which the placement and mask tests count on.
    void SetUp() override {
        ToggleLookTest::SetUp();
        content = Place<TPanelLike>(0, 0);
        content->SetBounds(0, 0, 100, 60);
        button->SetDropDownControl(content);
        Show();
    }
    using TPanelLike = TCustomControl;
    TWinControl* content = nullptr;
};

// The window goes below and left-aligned if 4 pixels remain past its edge, while with 3 it flips.
// Without room on the right its left edge becomes p.X + 160 - 102 = p.X + 58; without room below
// its top becomes p.Y - 35 - 62 = p.Y - 97. A visible badge moves the window 5 pixels towards the
// button in both directions.
TEST_F(ToggleDropDownTest, PlacementKeepsTheWindowInTheWorkArea) {
    const TPoint p = button->ClientToScreen(TPoint(0, button->Height()));
    const int w = 102;
    const int h = 62;
    struct Case {
        bool below;
        bool right;
        bool badge;
        int left;
        int top;
    };
    for (const Case c :
         {Case{true, true, false, p.X, p.Y}, Case{true, false, false, p.X + 160 - w, p.Y},
          Case{false, true, false, p.X, p.Y - 35 - h},
          Case{false, false, false, p.X + 160 - w, p.Y - 35 - h},
          Case{true, true, true, p.X + 5, p.Y - 5},
          Case{false, false, true, p.X + 160 - w - 5, p.Y - 35 - h + 5}}) {
        const TRect area(0, 0, c.right ? p.X + w + 4 : p.X + w + 3,
                         c.below ? p.Y + h + 4 : p.Y + h + 3);
        // The fixed area holds for one pass of the loop, so the result does not depend on the real
        // screen and the next case can set its own.
        const TWorkAreaHookScope fixed(area);
        button->Status()->SetVisible(c.badge);
        button->DoDropDown();
        ASSERT_TRUE(button->DroppedDown());
        const auto* window = button->DropDownForm();
        EXPECT_EQ(window->Left(), c.left) << c.below << c.right << c.badge;
        EXPECT_EQ(window->Top(), c.top) << c.below << c.right << c.badge;
        EXPECT_EQ(window->Width(), w);
        EXPECT_EQ(window->Height(), h);
        // Closing lets the next pass drop down again and be placed anew in its own area.
        button->CloseDropDown();
    }
}

TEST_F(ToggleDropDownTest, WindowIsATopMostPopupHoldingTheControl) {
    button->SetDropDownRounding(12);
    int dropped = 0;
    button->OnDropDown = [&dropped](TObject*) { ++dropped; };
    EXPECT_FALSE(content->Visible()) << "hidden until dropped down";
    UiInput::Click(button, 30, 15);
    auto* window = button->DropDownForm();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(content->Visible());
    EXPECT_EQ(content->Parent(), window);
    EXPECT_EQ(window->Control(), content);
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(IsTopMostWindow(window->Handle()));
    // The rounding of 12 was set before the drop-down opened and must show in the window's mask:
    // the corner pixel is cut off, while (51, 31), the middle of 102 x 62, stays in.
    const QRegion mask = window->Widget()->mask();
    EXPECT_FALSE(mask.isEmpty());
    EXPECT_FALSE(mask.contains(QPoint(0, 0))) << "rounded corner cut";
    EXPECT_TRUE(mask.contains(QPoint(51, 31)));
}

TEST_F(ToggleDropDownTest, ClosesOnASecondPressCancelModeAndFocusLoss) {
    UiInput::Click(button, 30, 15);
    ASSERT_TRUE(button->DroppedDown());
    UiInput::Click(button, 30, 15);
    EXPECT_FALSE(button->DroppedDown());
    // The window object outlives the closing and is just hidden, so DropDownForm() can still be
    // asked here.
    EXPECT_FALSE(button->DropDownForm()->Visible());

    button->SetDroppedDown(true);
    ASSERT_TRUE(button->DropDownForm()->Visible());
    button->Perform(WM_CANCELMODE);
    EXPECT_FALSE(button->DropDownForm()->Visible());

    button->SetDroppedDown(true);
    // WM_KILLFOCUS carries the handle of the window that receives the focus. If that is the
    // drop-down itself, closing would take the content away as soon as the user enters it; 0 names
    // no window, and the button closes.
    button->Perform(WM_KILLFOCUS, WPARAM(button->DropDownForm()->Handle()));
    EXPECT_TRUE(button->DroppedDown()) << "the focus went into the drop-down";
    button->Perform(WM_KILLFOCUS, 0);
    EXPECT_FALSE(button->DroppedDown());

    button->SetDroppedDown(true);
    form_->BeginLoading();
    button->Perform(WM_KILLFOCUS, 0);
    EXPECT_TRUE(button->DroppedDown()) << "focus messages are ignored while loading";
    form_->EndLoading();

    // The drop-down is still open from the loading step, so this message, sent to the window and
    // not to the button, is what hides it.
    button->DropDownForm()->Perform(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_FALSE(button->DropDownForm()->Visible()) << "hides when deactivated";
}

TEST_F(ToggleDropDownTest, CornerHitTestAndResizeDrag) {
    TAdvSmoothToggleButtonDropDownWindow window(nullptr);
    window.SetBounds(50, 50, 120, 80);
    window.Show();
    UiInput::ProcessEvents();
    // WM_NCHITTEST carries screen coordinates, so the client point is converted first.
    const auto hit = [&](int x, int y) {
        const TPoint at = window.ClientToScreen(TPoint(x, y));
        return window.Perform(WM_NCHITTEST, 0, MakeMousePos(at.X, at.Y));
    };
    // In the 120 x 80 window (115, 75) is 5 pixels from both edges and counts as the corner. A
    // point 15 pixels from either edge does not, so both distances must be small.
    EXPECT_EQ(hit(115, 75), HTBOTTOMRIGHT);
    EXPECT_NE(hit(105, 75), HTBOTTOMRIGHT);
    EXPECT_NE(hit(115, 65), HTBOTTOMRIGHT);
    UiInput::MousePress(&window, mbLeft, 115, 75);
    UiInput::MouseMove(&window, 135, 85);
    UiInput::MouseRelease(&window, mbLeft, 135, 85);
    // The size grows by the pointer's path: 135 - 115 = 20 more in width and 85 - 75 = 10 more in
    // height.
    EXPECT_EQ(window.Width(), 140);
    EXPECT_EQ(window.Height(), 90);
    UiInput::MousePress(&window, mbLeft, 20, 20);
    UiInput::MouseMove(&window, 40, 40);
    UiInput::MouseRelease(&window, mbLeft, 40, 40);
    EXPECT_EQ(window.Width(), 140) << "no resize from the middle";
}

class RecordingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    // Records the requested screen position instead of opening a menu, so the test can count the
    // calls and compare the place.
    void Popup(int X, int Y) override { shownAt.push_back(TPoint(X, Y)); }
    std::vector<TPoint> shownAt;
};

// The menu is asked to open at the button's lower left corner in screen coordinates. Once a
// control is set as well, a click opens neither and OnDropDown stays at one call.
TEST_F(ToggleLookTest, DropDownMenuPopsUpUnderTheButtonOnlyWithoutAControl) {
    auto* menu = new RecordingMenu(form_.get());
    button->SetDropDownMenu(menu);
    int dropped = 0;
    button->OnDropDown = [&dropped](TObject*) { ++dropped; };
    Show();
    UiInput::Click(button, 30, 15);
    ASSERT_EQ(menu->shownAt.size(), 1u);
    EXPECT_EQ(menu->shownAt[0], button->ClientToScreen(TPoint(0, button->Height())));
    EXPECT_EQ(dropped, 1);

    auto* content = Place<TCustomControl>(0, 0);
    button->SetDropDownControl(content);
    UiInput::Click(button, 30, 15);
    EXPECT_EQ(menu->shownAt.size(), 1u) << "with both, neither drops down";
    EXPECT_FALSE(button->DroppedDown());
    EXPECT_EQ(dropped, 1);
}

}  // namespace
