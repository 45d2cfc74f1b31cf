// The ribbon's page scroll button: construction, hover, the repeat timer under the fake clock,
// and its face, arrow and corners pixel by pixel.
#include "office/ribbon/PageScrollButton.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowAppearance.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/VistaButtonFace.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/FlatGlowColors.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

namespace AdvToolBar {
namespace {

using UiPixels::PixelAt;

// Drives one scroll button of 12 x 21 pixels on a shown form with simulated mouse input, moves a
// fake clock by hand and compares rendered pixels with known colours. The parent and the face and
// border of each button state have a colour of their own, so one pixel tells which state was
// drawn. Clicks are stored as milliseconds since the form was shown, which turns the repeat timer
// into a list of numbers to compare. The corner tests build on the same fixture and run once for
// each button position.
constexpr TColor kScrollParent = TColor(0x0000C000);
constexpr TColor kScrollFace = TColor(0x00F0E0D0);
constexpr TColor kScrollBorder = TColor(0x00806040);
constexpr TColor kScrollHotFace = TColor(0x0080F0F0);
constexpr TColor kScrollHotBorder = TColor(0x000080C0);
constexpr TColor kScrollDownFace = TColor(0x004080F0);
constexpr TColor kScrollDownBorder = TColor(0x00000080);
constexpr TColor kScrollDisabledFace = TColor(0x00D0D0D0);
constexpr TColor kScrollDisabledBorder = TColor(0x00A0A0A0);

// The clock and the GDI+ session are declared before the form, so they are built ahead of it and
// would outlive it even if the form were left to the destructor.
class PageScrollButton : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        // The glass flag lies outside the button and outlives a test, so SetUp and TearDown both
        // switch it off; a test that turns it on then cannot change how the next one draws.
        SetGlassTabsFlag(false);
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 200, 100);
        form_->SetColor(kScrollParent);
        button_ = new TAdvPageScrollButton(form_.get());
        button_->SetParent(form_.get());
        // The pixel tests rely on this size: at 12 x 21 the arrow is centred on (6, 10) and the
        // outer corners lie at x 0 and 11, y 0 and 20.
        button_->SetBounds(20, 20, 12, 21);
        TGlowButtonAppearance& appearance = *button_->Appearance();
        appearance.SetSet(GlowSet::Normal, FlatGlowColors(kScrollFace, kScrollBorder));
        appearance.SetSet(GlowSet::Hot, FlatGlowColors(kScrollHotFace, kScrollHotBorder));
        appearance.SetSet(GlowSet::Down, FlatGlowColors(kScrollDownFace, kScrollDownBorder));
        appearance.SetSet(GlowSet::Disabled,
                          FlatGlowColors(kScrollDisabledFace, kScrollDisabledBorder));
        button_->OnClick = [this](TObject*) {
            // Keeping the time of each click instead of a count lets a test check when the repeats
            // came as well as how many there were.
            clicksAt_.push_back(int(clock_.TickCount() - start_));
        };
        UiInput::ShowForm(form_.get());
        // Taken once the form is shown, so clock time spent in the set-up would not shift the
        // recorded click times.
        start_ = clock_.TickCount();
    }
    void TearDown() override {
        // Frees the button while the application of the base fixture still stands and while the
        // members its OnClick handler uses are alive.
        form_.reset();
        SetGlassTabsFlag(false);
        ApplicationFixture::TearDown();
    }
    QImage Render() { return UiPixels::Render(button_); }
    // The point (3, 4) lies inside the border and clear of the arrow, which covers x 5 to 7 and y
    // 8 to 12, so it shows the plain face whichever arrow is set.
    TColor Center(const QImage& Image) { return PixelAt(Image, 3, 4); }

    FakeClock clock_;
    GdiplusSession gdiplus_;
    std::unique_ptr<TForm> form_;
    TAdvPageScrollButton* button_ = nullptr;
    std::uint64_t start_ = 0;
    std::vector<int> clicksAt_;
};

TEST_F(PageScrollButton, StartsAsTheTabStripNeedsIt) {
    TAdvPageScrollButton fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 22);
    EXPECT_EQ(fresh.Height(), 23);
    // Compares the whole set, so a style added to the button later fails here too.
    EXPECT_EQ(fresh.ControlStyle(), TControlStyle(csCaptureMouse | csDoubleClicks));
    EXPECT_TRUE(fresh.ParentFont());
    EXPECT_EQ(fresh.Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_FALSE(fresh.ShowHint());
    EXPECT_EQ(fresh.ButtonPosition(), bpStandalone);
    EXPECT_EQ(fresh.ScrollArrow(), saLeft);
    EXPECT_FALSE(fresh.MouseInside());
    EXPECT_FALSE(fresh.LeftPressed());
    // Answering 1 tells Windows that the background is dealt with, so it is not filled before the
    // button paints itself.
    EXPECT_EQ(fresh.Perform(WM_ERASEBKGND, 0), 1);
}

TEST_F(PageScrollButton, EnterAndLeaveFireOncePerChangeAndShowTheHotFace) {
    std::vector<const char*> events;
    button_->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
    button_->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
    button_->Perform(CM_MOUSEENTER);
    // The second enter, like the second leave below, changes nothing about the hover state and so
    // must not fire its event again.
    button_->Perform(CM_MOUSEENTER);
    EXPECT_TRUE(button_->MouseInside());
    EXPECT_EQ(Center(Render()), kScrollHotFace);
    button_->Perform(CM_MOUSELEAVE);
    button_->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(button_->MouseInside());
    EXPECT_EQ(Center(Render()), kScrollFace);
    EXPECT_EQ(events, (std::vector<const char*>{"enter", "leave"}));
}

TEST_F(PageScrollButton, AHeldLeftPressRepeatsAndTheReleaseClicksOnceMore) {
    UiInput::MousePress(button_, mbLeft, 5, 10);
    EXPECT_TRUE(button_->LeftPressed());
    EXPECT_EQ(Center(Render()), kScrollDownFace);
    clock_.Advance(1000);
    // The press itself does not click. The first repeat comes after 400 ms and the others 100 ms
    // apart, so 1000 ms give 7 clicks.
    EXPECT_EQ(clicksAt_, (std::vector<int>{400, 500, 600, 700, 800, 900, 1000}));
    UiInput::MouseRelease(button_, mbLeft, 5, 10);
    // The release adds its own click to the 7 repeats, even after a long hold.
    EXPECT_EQ(clicksAt_.size(), 8u);
    EXPECT_FALSE(button_->LeftPressed());
    clock_.Advance(1000);
    EXPECT_EQ(clicksAt_.size(), 8u) << "the timer stopped with the release";
}

TEST_F(PageScrollButton, RepeatsOnlyWhileHoldingTheCapture) {
    UiInput::MousePress(button_, mbLeft, 5, 10);
    clock_.Advance(400);
    ASSERT_EQ(clicksAt_.size(), 1u);
    // Takes the capture away without a release, as happens when a modal window opens during the
    // press; the click at 400 ms must stay the only one.
    button_->Perform(CM_CANCELMODE);
    ASSERT_FALSE(button_->MouseCapture());
    clock_.Advance(1000);
    EXPECT_EQ(clicksAt_.size(), 1u);
    UiInput::MouseRelease(button_, mbLeft, 5, 10);
}

TEST_F(PageScrollButton, ReleasesClickOnceWhateverTheButtonAndWherever) {
    struct Case {
        const char* what;
        TMouseButton button;
        int releaseX;
    };
    for (const Case& c :
         {Case{"a short left click", mbLeft, 5}, Case{"a right click, without repeat", mbRight, 5},
          Case{"a left release outside the button", mbLeft, 60}}) {
        // The cases share one button, so the clicks of the case before must go.
        clicksAt_.clear();
        UiInput::MousePress(button_, c.button, 5, 10);
        // 100 ms ends before the first repeat at 400 ms, leaving just the click of the release.
        // The right button is held for 1000 ms, long enough for 7 repeats if it had them.
        clock_.Advance(c.button == mbRight ? 1000 : 100);
        UiInput::MouseRelease(button_, c.button, c.releaseX, 10);
        EXPECT_EQ(clicksAt_.size(), 1u) << c.what;
    }
}

TEST_F(PageScrollButton, ADisabledButtonNeverClicksAndDrawsTheDisabledColours) {
    button_->SetEnabled(false);
    UiInput::MousePress(button_, mbLeft, 5, 10);
    clock_.Advance(1000);
    UiInput::MouseRelease(button_, mbLeft, 5, 10);
    EXPECT_TRUE(clicksAt_.empty());
    const QImage image = Render();
    EXPECT_EQ(Center(image), kScrollDisabledFace);
    // (6, 10) is the centre of the arrow's middle column, so it carries the arrow's ink in either
    // direction.
    EXPECT_EQ(PixelAt(image, 6, 10), BlendColor(clBlack, kScrollDisabledBorder, 50));
}

TEST_F(PageScrollButton, AnExceptionFromOnClickStopsTheRepeat) {
    button_->OnClick = [this](TObject*) {
        clicksAt_.push_back(int(clock_.TickCount() - start_));
        throw Exception(QStringLiteral("cannot scroll"));
    };
    UiInput::MousePress(button_, mbLeft, 5, 10);
    clock_.Advance(1000);
    // Without the stop, the clicks at 500, 600 and so on up to 1000 would follow, each throwing
    // again.
    EXPECT_EQ(clicksAt_, std::vector<int>{400});
    EXPECT_EQ(shown_, QStringList{QStringLiteral("cannot scroll")})
        << "the exception reached the application's handler";
    // A left release clicks even outside the button, so the throwing handler has to be replaced
    // before the button is let go.
    button_->OnClick = [](TObject*) {};
    UiInput::MouseRelease(button_, mbLeft, 60, 10);
}

// The arrow's pixels of a 12 x 21 button: columns of 1, 3 and 5 pixels centred on (6, 10).
std::set<std::pair<int, int>> ArrowPixels(TScrollArrow Arrow) {
    std::set<std::pair<int, int>> pixels;
    // The tip is the column of one pixel at 6 - step. For saLeft the columns at x 5, 6 and 7 are
    // 1, 3 and 5 pixels high; for saRight the same heights stand at x 7, 6 and 5.
    const int step = Arrow == saLeft ? 1 : -1;
    for (int column = 0; column < 3; ++column) {
        for (int y = 10 - column; y <= 10 + column; ++y) {
            pixels.insert({6 - step + column * step, y});
        }
    }
    return pixels;
}

TEST_F(PageScrollButton, DrawsAThreeColumnArrowInTheBlendedBorderColour) {
    const TColor ink = BlendColor(clBlack, kScrollBorder, 50);
    for (const TScrollArrow arrow : {saLeft, saRight}) {
        button_->SetScrollArrow(arrow);
        const QImage image = Render();
        const auto expected = ArrowPixels(arrow);
        // The scanned area is wider and higher than the arrow, so ink that strays next to it is
        // found as well.
        for (int x = 3; x <= 9; ++x) {
            for (int y = 6; y <= 14; ++y) {
                // Comparing the two conditions checks both ways: the 9 arrow pixels must have the
                // ink and the other 54 must not.
                EXPECT_EQ(PixelAt(image, x, y) == ink, expected.count({x, y}) == 1)
                    << (arrow == saLeft ? "saLeft" : "saRight") << " at " << x << ", " << y;
            }
        }
    }
    button_->SetScrollArrow(saNone);
    EXPECT_EQ(UiPixels::CountPixels(Render(), TRect(0, 0, 12, 21), ink), 0);
}

// Which of the outer corner pixels (top left, bottom left, top right, bottom right) show the
// parent.
struct CornerCase {
    TButtonPosition position;
    // One flag stands for both corners of its side, the top and the bottom one.
    bool left;
    bool right;
};

class PageScrollButtonCorners : public PageScrollButton,
                                public ::testing::WithParamInterface<CornerCase> {
protected:
    void ExpectCorners(const QImage& Image) {
        const CornerCase& c = GetParam();
        for (const auto& [x, y, parent] :
             {std::tuple{0, 0, c.left}, std::tuple{0, 20, c.left}, std::tuple{11, 0, c.right},
              std::tuple{11, 20, c.right}}) {
            // A corner that is not rounded must differ from the parent colour, so a missing border
            // pixel fails just as a wrongly rounded one does.
            EXPECT_EQ(PixelAt(Image, x, y) == kScrollParent, parent)
                << "position " << int(c.position) << " corner " << x << ", " << y;
        }
    }
};

TEST_P(PageScrollButtonCorners, ShowTheParentWhereThePositionRoundsTheBorder) {
    button_->SetButtonPosition(GetParam().position);
    ExpectCorners(Render());
}

TEST_P(PageScrollButtonCorners, OnGlassTheFaceIsSquareAndStandAloneButTheCornersKeepThePosition) {
    button_->SetButtonPosition(GetParam().position);
    SetGlassTabsFlag(true);
    // The face drawn directly below has no arrow, so the button must not draw one either.
    button_->SetScrollArrow(saNone);
    const QImage image = Render();
    ExpectCorners(image);

    TBitmap direct(12, 21);
    TFont font;
    TVistaButtonFace face;
    face.Canvas = direct.Canvas();
    face.R = TRect(0, 0, 12, 21);
    // With the same colour at both ends of each gradient the face is flat, matching the normal
    // colours the fixture gave the button.
    face.Color = face.ColorTo = face.ColorMirror = face.ColorMirrorTo = kScrollFace;
    face.BorderColor = kScrollBorder;
    face.Font = &font;
    face.AntiAlias = aaNone;
    // Stays bpStandalone whatever position the test runs with: on glass the position may show in
    // the corner pixels alone.
    face.ButtonPosition = bpStandalone;
    face.Rounded = false;
    DrawVistaButtonFace(face);
    const QImage expected = direct.ToImage();
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The corners depend on the position and were checked by ExpectCorners above; the
            // remaining 248 pixels must equal the direct drawing.
            if ((x == 0 || x == 11) && (y == 0 || y == 20)) {
                continue;
            }
            EXPECT_EQ(PixelAt(image, x, y), PixelAt(expected, x, y)) << x << ", " << y;
        }
    }
}

// A side is rounded where no neighbour joins it: bpLeft keeps its left corners round and is square
// on the right, and bpMiddle is square on both sides.
INSTANTIATE_TEST_SUITE_P(Positions, PageScrollButtonCorners,
                         ::testing::Values(CornerCase{bpStandalone, true, true},
                                           CornerCase{bpLeft, true, false},
                                           CornerCase{bpRight, false, true},
                                           CornerCase{bpMiddle, false, false}));

}  // namespace
}  // namespace AdvToolBar
