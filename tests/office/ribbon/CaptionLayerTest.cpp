// The ribbon on glass in a ribbon form, reached through the fake composition library: the
// caption layer over its caption band (placement, painting, double clicks, the top-edge resize
// and the move of a maximized form), the corner cut out of the ribbon's window, its glass
// predicate and its fixed caption height.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/CaptionLayer.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabSettings.h"
#include "office/ribbon/ToolBarForm.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NonClientHit.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowPlacement.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/GlassSystem.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/ribbon/ToneRecords.h"

#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Fixture for the ribbon on glass. Each test gets a fake system with composition on and style
// services painting, then builds its own ribbon form through NewGlassRibbon, so a test can change
// the system's version before the pager exists.
class CaptionLayer : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        // The third argument stays at its default, so the fake library reports composition but has
        // no function to extend the frame into the client area.
        glass_.emplace(true, true);
    }
    void TearDown() override {
        // The order matters: the form frees the pager it owns while the fake composition library
        // is still in place. Resetting the glass then runs AdvDWM::FinalizeUnit, and the base
        // fixture goes last.
        ribbonForm_.reset();
        glass_.reset();
        RibbonFixture::TearDown();
    }
    // A ribbon form of 600 x 300 with a loaded ribbon on glass (the system's version as the
    // test set it).
    AdvToolBar::TAdvToolBarPager* NewGlassRibbon(int PixelsPerInch = 0) {
        // A second call within one test replaces the earlier form, which takes its pager along, so
        // a pointer from the earlier call is then dangling.
        ribbonForm_ = std::make_unique<AdvToolBar::TAdvToolBarForm>(nullptr, 0);
        ribbonForm_->SetBounds(20, 20, 600, 300);
        // Zero keeps the form's own resolution. Another value is set before the pager is made, so
        // the pager is built on a form that already has it.
        if (PixelsPerInch > 0) {
            ribbonForm_->SetPixelsPerInch(PixelsPerInch);
        }
        auto* const pager = new AdvToolBar::TAdvToolBarPager(ribbonForm_.get());
        pager->SetParent(ribbonForm_.get());
        pager->Update();
        // The window region belongs to a window handle, so the handle is forced here even though
        // the form has not been shown.
        pager->HandleNeeded();
        return pager;
    }
    // The cut (width, height) of the top-right corner the pager's region leaves out.
    static TPoint RegionCut(AdvToolBar::TAdvToolBarPager& Pager) {
        // GetWindowRgn copies into a region that must already exist, hence the empty one. It
        // returns ERROR for a window without a region, which would make the measured cut
        // meaningless.
        HRGN const region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_NE(GetWindowRgn(Pager.Handle(), region), ERROR);
        const int w = Pager.Width();
        int cutWidth = 0;
        // Walks the top row leftwards from the right edge until a pixel lies in the region. With a
        // cut 100 wide, the pixels w - 1 to w - 100 are outside and w - 101 is inside, so the
        // count stops at 100. The bound on w ends the walk if the whole row is cut.
        while (cutWidth < w && !PtInRegion(region, w - cutWidth - 1, 0)) {
            ++cutWidth;
        }
        int cutHeight = 0;
        // The same walk down the rightmost column gives the height of the cut.
        while (cutHeight < Pager.Height() && !PtInRegion(region, w - 1, cutHeight)) {
            ++cutHeight;
        }
        // Guards against a walk that found nothing: with cutWidth equal to w this asks for x = -1,
        // which lies outside. The bottom-left pixel must also belong to the region, so it is a
        // corner that is missing and not the rest of the ribbon.
        EXPECT_TRUE(PtInRegion(region, w - cutWidth - 1, 0));
        EXPECT_TRUE(PtInRegion(region, 0, Pager.Height() - 1));
        DeleteObject(region);
        return TPoint(cutWidth, cutHeight);
    }

    // Declared before the form, so that even plain member destruction would free the form first
    // and the glass after it.
    std::optional<RibbonGlass::GlassSystem> glass_;
    std::unique_ptr<AdvToolBar::TAdvToolBarForm> ribbonForm_;
};

TEST_F(CaptionLayer, TheLayerCoversTheCaptionBand) {
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon();
    ASSERT_TRUE(pager->IsAeroVista());
    pager->Caption()->SetCaption(QStringLiteral("Ribbon title"));
    AdvToolBar::TCaptionLayer* const layer = pager->CaptionLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Parent(), pager);
    EXPECT_EQ(layer->BackColor(), clNone);
    EXPECT_NE(layer->ControlStyle() & csParentBackground, 0u);
    EXPECT_EQ(layer->RefGlowButton()->BoundsRect(), TRect(1, 1, 2, 2));
    // The resize comes before the comparison, so the layer has to follow the caption band to its
    // new width and not just start out on it.
    pager->SetWidth(pager->Width() - 10);
    EXPECT_EQ(layer->BoundsRect(), pager->GetCaptionRect());
    EXPECT_EQ(layer->Text(), QStringLiteral("Ribbon title"));
    EXPECT_TRUE(layer->Visible());

    // Colour tones switch the pager to its flat look, and the layer must hide even though the
    // system still offers glass.
    pager->SetColorTones(ToneRecords::DistinctTones());
    EXPECT_FALSE(layer->Visible()) << "the flat look paints its own caption";
}

TEST_F(CaptionLayer, OnGlassTheCaptionKeepsItsHeightAndTheBackgroundIsNotErased) {
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon();
    pager->Caption()->SetHeight(30);
    // The 30 asked for is not taken: on glass the caption stays 27 high.
    EXPECT_EQ(pager->Caption()->Height(), 27);
    // A result of 1 tells Windows that the background is dealt with, so it does not fill over the
    // glass itself.
    EXPECT_EQ(pager->Perform(WM_ERASEBKGND, 0, 0), 1);
}

// Runs each system through UpdateRegion, measures the cut and clears the region again. The
// expected width is 100 for version 6.0 and 110 for 6.1. At 120 dpi it is 125, so 15 more and not
// 110 scaled by 120/96. Being glass-maximized leaves the width at 110 but deepens the cut from 18
// to 25.
TEST_F(CaptionLayer, TheCornerCutLeavesTheCaptionButtonsInView) {
    const struct {
        const char* name;
        int minor;
        int pixelsPerInch;
        bool glassMaximized;
        TPoint cut;
    } cases[] = {
        {"Vista", 0, 0, false, TPoint(100, 18)},
        {"Windows 7", 1, 0, false, TPoint(110, 18)},
        {"Windows 7 above 96 dpi", 1, 120, false, TPoint(125, 18)},
        {"glass-maximized", 1, 0, true, TPoint(110, 25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the form and pager are made, so both are built under the version of this
        // case.
        glass_->Profile().SetVersion(6, c.minor);
        AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon(c.pixelsPerInch);
        if (c.glassMaximized) {
            // Glass tabs and a maximized form are both needed for the glass-maximized state. The
            // assertion stops the test if that state is not reached, as the deeper cut would then
            // not be expected.
            pager->TabSettings()->SetGlass(true);
            ribbonForm_->SetWindowState(wsMaximized);
            ASSERT_TRUE(pager->IsGlassMaximized());
        }
        pager->UpdateRegion();
        EXPECT_TRUE(pager->RegionSet());
        EXPECT_EQ(RegionCut(*pager), c.cut);
        pager->ClearRegion();
        EXPECT_EQ(GetWindowRgn(pager->Handle(), nullptr), ERROR);
    }
}

// IsGlassRibbon takes a flag that says whether the form's state counts. A maximized form turns the
// answer to false only when the flag is true and the pager is not glass-maximized. Dropping the
// shaded tab background ends the glass-maximized state, which flips the first answer and leaves
// the second alone.
TEST_F(CaptionLayer, AMaximizedFormTakesTheRibbonOffGlassUnlessGlassMaximized) {
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon();
    pager->TabSettings()->SetGlass(true);
    SetWin7ScenicRibbonFlag(true);
    EXPECT_TRUE(pager->IsGlassRibbon(true));
    ribbonForm_->SetWindowState(wsMaximized);
    EXPECT_TRUE(pager->IsGlassRibbon(false)) << "the form is not asked";
    EXPECT_TRUE(pager->IsGlassMaximized()) << "shaded glass tabs from Windows 7 on";
    EXPECT_TRUE(pager->IsGlassRibbon(true));
    pager->SetTabBackGroundShaded(false);
    EXPECT_FALSE(pager->IsGlassRibbon(true));
    EXPECT_TRUE(pager->IsGlassRibbon(false));
}

TEST_F(CaptionLayer, PaintingAndDoubleClicksGoThroughTheEvents) {
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon();
    AdvToolBar::TCaptionLayer* const layer = pager->CaptionLayer();
    UiInput::ShowForm(ribbonForm_.get());
    int painted = 0;
    TRect paintedRect;
    layer->OnTextPaint = [&](TObject*, String& Text, const TRect& R, TAlignment& Alignment) {
        ++painted;
        paintedRect = R;
        EXPECT_EQ(Text, layer->Text());
        EXPECT_EQ(Alignment, taLeftJustify);
    };
    // Repaint paints at once, so the handler has run before the checks. The count is a lower bound
    // because the window may be painted more than once.
    layer->Repaint();
    EXPECT_GE(painted, 1);
    EXPECT_EQ(paintedRect, layer->ClientRect());

    // Starts at a point the click cannot give, so a handler that never ran shows up as a failure.
    // The click at y = 12 lies below the band that resizes the form.
    TPoint clicked(-1, -1);
    layer->OnDoubleClick = [&clicked](TObject*, int X, int Y) { clicked = TPoint(X, Y); };
    UiInput::DoubleClick(layer, 200, 12);
    EXPECT_EQ(clicked, TPoint(200, 12));
}

// The pager listens to the layer it made: a right click on the caption brings the system menu,
// a double click there maximizes the form.
TEST_F(CaptionLayer, ThePagerActsOnTheLayersClicks) {
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon();
    AdvToolBar::TCaptionLayer* const layer = pager->CaptionLayer();
    UiInput::ShowForm(ribbonForm_.get());
    int menus = 0;
    // The driver stands in for showing the menu: it counts the popup and returns, so the test does
    // not wait in an open menu.
    const TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver> driver(
        [&menus](QMenu&) { ++menus; });
    UiInput::MousePress(layer, mbRight, 200, 12);
    UiInput::MouseRelease(layer, mbRight, 200, 12);
    EXPECT_EQ(menus, 1);

    UiInput::DoubleClick(layer, 200, 12);
    EXPECT_EQ(ribbonForm_->WindowState(), wsMaximized);
}

TEST_F(CaptionLayer, TheTopBandSizesTheFormUpwards) {
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon();
    AdvToolBar::TCaptionLayer* const layer = pager->CaptionLayer();
    UiInput::ShowForm(ribbonForm_.get());
    int pressed = 0;
    layer->OnMouseDown = [&pressed](TObject*, TMouseButton, TShiftState, int, int) { ++pressed; };
    const TRect before = ribbonForm_->BoundsRect();

    // The band is probed on both sides: y = 2 shows the sizing cursor, y = 12 the default one.
    UiInput::MouseMove(layer, 200, 2);
    EXPECT_EQ(layer->Cursor(), crSizeNS);
    UiInput::MouseMove(layer, 200, 12);
    EXPECT_EQ(layer->Cursor(), crDefault);

    UiInput::MousePress(layer, mbLeft, 200, 3);
    EXPECT_TRUE(layer->Resizing());
    EXPECT_EQ(pressed, 0) << "a resize is no press on the caption";
    // The form follows the pointer's y within the layer, not the distance from the press. Pressed
    // at 3 and moved to -7, the top rises by 7 and not by 10. The height grows by the same 7, so
    // the bottom edge stays where it was.
    UiInput::MouseMove(layer, 200, -7, ssLeft);
    EXPECT_EQ(ribbonForm_->Top(), before.Top - 7);
    EXPECT_EQ(ribbonForm_->Height(), before.Height() + 7);
    UiInput::MouseRelease(layer, mbLeft, 200, 0);
    EXPECT_FALSE(layer->Resizing());

    // Below the band the press reaches OnMouseDown, which shows that the handler was attached all
    // along and that the resize held the earlier press back.
    UiInput::MousePress(layer, mbLeft, 200, 12);
    UiInput::MouseRelease(layer, mbLeft, 200, 12);
    EXPECT_EQ(pressed, 1);

    ribbonForm_->SetBorderStyle(bsSingle);
    UiInput::MouseMove(layer, 200, 2);
    EXPECT_EQ(layer->Cursor(), crDefault) << "a single border is not sized";
}

TEST_F(CaptionLayer, BelowTheBandAMaximizedFormIsMovedByTheSystem) {
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon();
    AdvToolBar::TCaptionLayer* const layer = pager->CaptionLayer();
    UiInput::ShowForm(ribbonForm_.get());
    ribbonForm_->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    UINT command = 0;
    // Both hooks are global, so the previous ones are kept and put back before the test ends. The
    // lambdas write to locals of this test and must not be called after it.
    const TWindowManagerRequestHook previous =
        SetWindowManagerRequestHook([&command](HWND, UINT Command) { command = Command; });
    LRESULT dragged = 0;
    const NonClientHit::TDragStartHook previousDrag = NonClientHit::SetDragStartHook(
        [&dragged](TWinControl*, LRESULT HitCode) { dragged = HitCode; });
    UiInput::MousePress(layer, mbLeft, 200, 12);
    UiInput::MouseRelease(layer, mbLeft, 200, 12);
    SetWindowManagerRequestHook(previous);
    NonClientHit::SetDragStartHook(previousDrag);
    // The low four bits of a system command are used by Windows itself and are masked off before
    // comparing. A move started from the caption may come as 0xF012, which masks to SC_MOVE,
    // 0xF010.
    EXPECT_EQ(command & 0xFFF0, SC_MOVE);
    EXPECT_EQ(dragged, HTCAPTION);
    EXPECT_FALSE(layer->Resizing());
}

}  // namespace
