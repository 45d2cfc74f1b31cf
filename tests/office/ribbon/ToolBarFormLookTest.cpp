// The ribbon form's looks as its pixels show them: the flat look colour tones give it (border,
// size grip), the single and thick borders, the maximized frame; the way back from the tones,
// whether a maximized form fills its work area, and the swap of ribbon and dock panel.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeTones.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Gdi.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/GlassSystem.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/ribbon/ToneRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using UiPixels::CountPixels;
using UiPixels::PixelAt;

// TColor keeps red in the low byte, so this is pure red and the grip below pure blue. Both differ
// from white and from the grey of the plain border, so a pixel count cannot mix them up.
constexpr TColor kToneBorder = TColor(0x000000FF);
constexpr TColor kGrip = TColor(0x00FF0000);
constexpr TColor kPlainBorder = TColor(0x00808080);

// Starts from fifteen different colours, so a border painted from the wrong slot shows up. The
// selected brush, seventh in the count and 0x101016 at first, is then replaced by red, and the
// background by white.
TColorTones BorderTones() {
    TColorTones tones = ToneRecords::DistinctTones(0x101010);
    tones.Background.BrushColor = clWhite;
    tones.Selected.BrushColor = kToneBorder;
    return tones;
}

// Records the activations posted to it.
class TActivationLogForm : public AdvToolBar::TAdvToolBarForm {
public:
    using TAdvToolBarForm::TAdvToolBarForm;
    // Logs the message before the form acts on it, then passes it on in every case, as the form
    // still needs its activations. Sent and posted messages both arrive here.
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_ACTIVATE) {
            activations.emplace_back(Message.WParam, Message.LParam);
        }
        TAdvToolBarForm::WndProc(Message);
    }
    // Pairs of WParam and LParam in order of arrival.
    std::vector<std::pair<WPARAM, LPARAM>> activations;
};

// Keeps one shown form at a time, and a further ShowNewForm replaces it. The form is a
// TActivationLogForm whichever way it is made, which the downcast in the activation test relies
// on.
class ToolBarFormLook : public RibbonFixture {
protected:
    // A shown ribbon form of 300 x 200; Dummy: made by CreateNew.
    AdvToolBar::TAdvToolBarForm& ShowNewForm(bool CreateNew = true) {
        ribbonForm_ = CreateNew ? std::make_unique<TActivationLogForm>(nullptr, 0)
                                : std::make_unique<TActivationLogForm>(nullptr);
        ribbonForm_->SetBounds(20, 20, 300, 200);
        // White, so that pixels no border or grip has painted can be recognised.
        ribbonForm_->SetColor(clWhite);
        UiInput::ShowForm(ribbonForm_.get());
        return *ribbonForm_;
    }
    // The form is destroyed before the base fixture takes down its own part.
    void TearDown() override {
        ribbonForm_.reset();
        RibbonFixture::TearDown();
    }
    // How many pixels of the colour the middle row has within Width of the left edge.
    static int LeftEdgePixels(const QImage& Image, TColor Color, int Width = 10) {
        // A strip one pixel high. Halfway down it stays clear of the top and bottom borders and of
        // the grip, so the count equals the width of the left border.
        const int row = Image.height() / 2;
        return CountPixels(Image, TRect(0, row, Width, row + 1), Color);
    }
    // The mirror of the left count: the strip ends at the last column of the image.
    static int RightEdgePixels(const QImage& Image, TColor Color, int Width = 10) {
        const int row = Image.height() / 2;
        return CountPixels(Image, TRect(Image.width() - Width, row, Image.width(), row + 1), Color);
    }

    std::unique_ptr<AdvToolBar::TAdvToolBarForm> ribbonForm_;
};

// The way the form was made decides the width of the drawn border: 2 pixels for the plain
// constructor, 1 for CreateNew. In both cases the classic frame is gone and the inside keeps its
// white.
TEST_F(ToolBarFormLook, TonesGiveABorderlessFormTheSelectedColourAsItsBorder) {
    const struct {
        const char* name;
        bool createNew;
        int width;
    } cases[] = {{"Create", false, 2}, {"CreateNew", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdvToolBar::TAdvToolBarForm& form = ShowNewForm(c.createNew);
        form.SetColorTones(BorderTones());
        EXPECT_TRUE(form.TonesLook());
        EXPECT_EQ(form.BorderStyle(), bsNone);
        const QImage image = UiPixels::Render(&form);
        EXPECT_EQ(LeftEdgePixels(image, kToneBorder), c.width);
        EXPECT_EQ(RightEdgePixels(image, kToneBorder), c.width);
        EXPECT_EQ(PixelAt(image, 150, image.height() - 1), kToneBorder);
        EXPECT_EQ(PixelAt(image, 150, 0), kToneBorder);
        // A width of 300 stretches the strip over the form's whole row, so grey would be found
        // anywhere in it.
        EXPECT_EQ(LeftEdgePixels(image, kPlainBorder, 300), 0) << "no classic frame";
        EXPECT_EQ(PixelAt(image, 150, 100), clWhite);
    }
}

// Here the tones are given to the ribbon alone and must arrive at its parent form. The Office
// tones then replace them: the border takes the application button's colour and its pen goes from
// 2 to 1.
TEST_F(ToolBarFormLook, TheRibbonsTonesReachItsForm) {
    AdvToolBar::TAdvToolBarForm& form = ShowNewForm();
    auto* const pager = new AdvToolBar::TAdvToolBarPager(&form);
    pager->SetParent(&form);
    pager->SetColorTones(BorderTones());
    EXPECT_TRUE(form.TonesLook());
    EXPECT_EQ(form.BorderPenWidth(), 2);
    EXPECT_EQ(form.BorderColor(), kToneBorder);

    AdvToolBar::TAppColor app;
    app.SetAppButtonColor(TColor(0x00123456));
    AdvToolBar::TOfficeTones officeTones;
    // The three records start far apart and none of them contains 0x123456, so a border of that
    // colour can only come from the application colour.
    officeTones.Buttons = ToneRecords::DistinctTones(0x010000);
    officeTones.Tab = ToneRecords::DistinctTones(0x020000);
    officeTones.Pager = ToneRecords::DistinctTones(0x030000);
    // Passed by address, so app has to live until SetOfficeTones has returned.
    officeTones.App = &app;
    // Switched on beforehand so that the Office tones have a thick border to switch off.
    form.SetThickBorder(true);
    pager->SetOfficeTones(officeTones, AdvToolBar::gsOffice2013);
    EXPECT_FALSE(form.ThickBorder());
    EXPECT_EQ(form.BorderColor(), TColor(0x00123456));
    EXPECT_EQ(form.BorderPenWidth(), 1);
    EXPECT_TRUE(form.Office2013());
}

// The grip is a triangle of squares, 2 x 2 pixels each. With a step of 3 that leaves a gap of one
// pixel.
TEST_F(ToolBarFormLook, TheSizeGripStandsInTheBottomRightCorner) {
    AdvToolBar::TAdvToolBarForm& form = ShowNewForm();
    form.SetColorTones(BorderTones());
    form.SetSizeGrip(true);
    form.SetSizeGripColor(kGrip);
    const QImage image = UiPixels::Render(&form);
    // With a client width of 300 this is 297: the first square covers columns 295 and 296, and 294
    // is the gap.
    const int right = form.ClientWidth() - 3;
    const int bottom = form.ClientHeight() - 3;
    // Rows of 4, 3, 2, 1 squares from the bottom up, right-aligned, 3 pixels apart.
    for (int row = 0; row < 4; ++row) {
        const int y = bottom - 3 * row - 1;
        for (int i = 0; i < 4; ++i) {
            const int x = right - 3 * i - 1;
            // Row 0 has all four squares, row 3 only the rightmost. Where a square is missing the
            // white must show, which proves the triangle and not just the squares.
            const TColor expected = i < 4 - row ? kGrip : clWhite;
            EXPECT_EQ(PixelAt(image, x, y), expected) << "row " << row << ", square " << i;
            // The opposite corner of the square; together the two pixels show its size in both
            // directions.
            EXPECT_EQ(PixelAt(image, x - 1, y - 1), expected);
        }
        EXPECT_EQ(PixelAt(image, right - 3, y), clWhite) << "the gap between squares";
    }
    // 4 + 3 + 2 + 1 squares of 4 pixels make 40, so nothing of the grip's colour is painted
    // elsewhere.
    EXPECT_EQ(CountPixels(image, TRect(0, 0, image.width(), image.height()), kGrip), 40);

    form.SetWindowState(wsMaximized);
    const QImage maximized = UiPixels::Render(&form);
    EXPECT_EQ(CountPixels(maximized, TRect(0, 0, maximized.width(), maximized.height()), kGrip), 0);
}

// Tones set during loading are only remembered, with DoSetMetro as the mark that they are pending.
// After EndLoading the events have to run before the look is checked; by then the mark is cleared
// and the tones are in force.
TEST_F(ToolBarFormLook, TonesArrivingWhileLoadingAreAppliedOnceLoaded) {
    auto form = std::make_unique<AdvToolBar::TAdvToolBarForm>(nullptr, 0);
    form->BeginLoading();
    form->SetColorTones(BorderTones());
    EXPECT_FALSE(form->TonesLook());
    EXPECT_TRUE(form->DoSetMetro());
    form->EndLoading();
    UiInput::ProcessEvents();
    EXPECT_FALSE(form->DoSetMetro());
    EXPECT_TRUE(form->TonesLook());
    EXPECT_EQ(form->BorderColor(), kToneBorder);
}

TEST_F(ToolBarFormLook, LeavingTheTonesRestoresTheFrameAndActivatesAnew) {
    AdvToolBar::TAdvToolBarForm& form = ShowNewForm();
    const TFormBorderStyle border = form.BorderStyle();
    // A border width of 3 and an enabled glass frame are set before the tones, so the checks can
    // tell a restored value from a plain reset.
    form.SetBorderWidth(3);
    form.GlassFrame()->SetEnabled(true);
    const bool ctl3D = form.Ctl3D();
    form.SetColorTones(BorderTones());
    form.SetOffice2013(true);  // as the Office 2013 look of its ribbon leaves it
    EXPECT_EQ(form.BorderWidth(), 0);
    EXPECT_FALSE(form.GlassFrame()->Enabled());
    EXPECT_FALSE(form.Ctl3D());
    auto& log = static_cast<TActivationLogForm&>(form).activations;
    // Showing the form may already have logged activations; only those caused by leaving the tones
    // are to count.
    log.clear();

    form.DisableMetro();
    EXPECT_FALSE(form.TonesLook());
    EXPECT_FALSE(form.Office2013()) << "no window caption comes back with the frame";
    EXPECT_EQ(form.BorderStyle(), border);
    EXPECT_EQ(form.BorderWidth(), 3);
    EXPECT_EQ(form.Ctl3D(), ctl3D);
    EXPECT_TRUE(form.GlassFrame()->Enabled());
    // The activations are posted, so they reach the log only when events run. A deactivation (0,
    // 0) has to come before the activation (1, 1).
    UiInput::ProcessEvents();
    const std::vector<std::pair<WPARAM, LPARAM>> expected{{0, 0}, {1, 1}};
    EXPECT_EQ(log, expected);
}

// The single border stays switched on when the thick one is added, yet the edge is 6 grey pixels
// and not 7: the thick border takes the place of the single one. Column 5 is the last grey one,
// column 6 is white.
TEST_F(ToolBarFormLook, SingleAndThickBordersByPixels) {
    AdvToolBar::TAdvToolBarForm& form = ShowNewForm();
    form.SetSingleBorder(true);
    ASSERT_TRUE(form.IsSingleBorderActive());
    QImage image = UiPixels::Render(&form);
    EXPECT_EQ(LeftEdgePixels(image, kPlainBorder), 1);
    EXPECT_EQ(RightEdgePixels(image, kPlainBorder), 1);
    EXPECT_EQ(PixelAt(image, 0, 100), kPlainBorder);
    EXPECT_EQ(PixelAt(image, 150, 0), kPlainBorder);
    EXPECT_EQ(PixelAt(image, 150, image.height() - 1), kPlainBorder);

    form.SetThickBorder(true);
    image = UiPixels::Render(&form);
    EXPECT_EQ(LeftEdgePixels(image, kPlainBorder), 6);
    EXPECT_EQ(PixelAt(image, 0, 100), kPlainBorder);
    EXPECT_EQ(PixelAt(image, 5, 100), kPlainBorder);
    EXPECT_EQ(PixelAt(image, 6, 100), clWhite);
}

// The right and bottom lines lie 6 pixels inside the form's bounds: on a form 800 wide the line is
// at column 793, and the last column, 799, is not grey. The left line stays at column 0.
TEST_F(ToolBarFormLook, AMaximizedFormFillingItsWorkAreaIsFramedShort) {
    AdvToolBar::TAdvToolBarForm& form = ShowNewForm();
    ASSERT_NE(form.BorderStyle(), bsNone);
    form.SetWindowState(wsMaximized);
    // The maximizing has to be worked through before the form is asked about its work area.
    UiInput::ProcessEvents();
    ASSERT_TRUE(form.FillsWorkArea());
    const QImage image = UiPixels::Render(&form);
    const int w = form.Width();
    const int h = form.Height();
    EXPECT_EQ(PixelAt(image, w - 7, h / 2), kPlainBorder);
    EXPECT_EQ(PixelAt(image, w / 2, h - 7), kPlainBorder);
    EXPECT_EQ(PixelAt(image, 0, h / 2), kPlainBorder);
    EXPECT_NE(PixelAt(image, w - 1, h / 2), kPlainBorder);
}

TEST_F(ToolBarFormLook, AutoScaleStopsAFormOfItsOwnResolutionScaling) {
    AdvToolBar::TAdvToolBarForm form(nullptr, 0);
    form.SetPixelsPerInch(120);
    // Scaled has to be on at first, or switching it off would prove nothing.
    ASSERT_TRUE(form.Scaled());
    form.SetAutoScale(true);
    EXPECT_TRUE(form.AutoScale());
    EXPECT_FALSE(form.Scaled());
}

// Without size limits a maximized form counts as filling the area, whatever its size. With limits
// its size is compared, with 10 pixels of slack in width and 30 in height: for 800 x 560 that
// makes 790 x 530 the smallest that passes.
TEST_F(ToolBarFormLook, WhetherAMaximizedFormFillsItsWorkArea) {
    const TWorkAreaHookScope workArea(TRect(0, 0, 800, 560));
    const struct {
        const char* name;
        bool maximized;
        bool limited;
        int width, height;
        bool fills;
    } cases[] = {
        {"not maximized", false, false, 800, 560, false},
        {"no limits", true, false, 300, 200, true},
        {"limited, large enough", true, true, 790, 530, true},
        {"limited, too narrow", true, true, 789, 530, false},
        {"limited, too low", true, true, 790, 529, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdvToolBar::TAdvToolBarForm form(nullptr, 0);
        if (c.limited) {
            // The limit lies far above the work area and never cuts the form down. Having a limit
            // at all is what brings the size comparison in.
            form.Constraints()->SetMaxWidth(2000);
        }
        form.SetBounds(0, 0, c.width, c.height);
        form.SetWindowState(c.maximized ? wsMaximized : wsNormal);
        EXPECT_EQ(form.FillsWorkArea(), c.fills);
    }
}

// Dock panel and ribbon are both owned by the form, so the one taken out loses its parent but
// stays alive for the next switch. The older system is set up first because the rounded window
// region belongs to the classic look.
TEST_F(ToolBarFormLook, TheRibbonAndADockPanelTakeTurns) {
    winapi::ScopedVersionProfile profile;
    RibbonGlass::UseWindowsXP(profile);
    AdvToolBar::TAdvToolBarForm& form = ShowNewForm();
    auto* const pager = new AdvToolBar::TAdvToolBarPager(&form);
    auto* const dock = new AdvToolBar::TAdvDockPanel(&form);
    const auto hasRegion = [&form] {
        // GetWindowRgn copies into a region that must already exist and returns ERROR when the
        // window has none. The copy belongs to the caller, so it is deleted in either case.
        HRGN const region = CreateRectRgn(0, 0, 0, 0);
        const bool has = GetWindowRgn(form.Handle(), region) != ERROR;
        DeleteObject(region);
        return has;
    };

    form.InitDockPanelAndRibbon(dock, pager);
    EXPECT_EQ(dock->Parent(), &form);
    EXPECT_EQ(pager->Parent(), nullptr) << "owned by the form, it leaves it";
    EXPECT_FALSE(form.SubclassAsRibbon());
    EXPECT_TRUE(form.DoNotSizeWindow());
    // A change of width gives the form the occasion to set its region, which it must not take
    // while DoNotSizeWindow is on.
    form.SetWidth(310);
    EXPECT_FALSE(hasRegion()) << "no region while the dock panel is in";

    form.SwitchFromDockPanelToRibbon(dock, pager);
    EXPECT_EQ(pager->Parent(), &form);
    EXPECT_EQ(dock->Parent(), nullptr);
    EXPECT_TRUE(form.SubclassAsRibbon());
    EXPECT_FALSE(form.DoNotSizeWindow());
    EXPECT_TRUE(pager->PropertiesLoaded()) << "the ribbon was updated";
    // The same occasion once the ribbon is back; this time the region has to appear.
    form.SetWidth(300);
    EXPECT_TRUE(hasRegion()) << "the classic look's rounded region";

    form.SwitchFromRibbonToDockPanel(pager, dock);
    EXPECT_EQ(dock->Parent(), &form);
    EXPECT_EQ(pager->Parent(), nullptr);
    // No resize comes before this check, so the switch itself must have removed the region.
    EXPECT_FALSE(hasRegion());
}

}  // namespace
