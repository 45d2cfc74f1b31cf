// The glow button's key-tip badge: placement around the button, reuse, the position event,
// its colours, minimum width, hiding and its life with the button.
#include "office/glow/GlowKeyTip.h"
#include "platform/graphics/Font.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>
#include <QtGui/QFontMetrics>

namespace {

using UiPixels::PixelIs;

// Calls the placement function directly, with no form or window, so each expected point can be
// worked out by hand from the sizes in the next line.
TEST(GlowKeyTipPlace, EveryPosition) {
    // A 100 x 41 button at (200, 100), a 20 x 16 badge.
    struct Case {
        TShortCutHintPos position;
        int left, top;
    };
    // Centred places halve the spare room: left is 200 + (100 - 20) / 2 = 240 and top is 100 + (41
    // - 16) / 2 = 112, with the half dropped. The plain top and bottom places straddle the edge by
    // half the badge, 100 - 8 = 92 and 141 - 8 = 133, while the above and below places clear it,
    // 100 - 16 = 84 and 100 + 41 = 141.
    const Case cases[] = {
        {shpLeft, 206, 112},
        {shpTop, 240, 92},
        {shpRight, 290, 112},
        {shpBottom, 240, 133},
        {shpCenter, 240, 112},
        {shpAuto, 240, 92},
        {shpTopLeft, 206, 92},
        {shpTopRight, 281, 92},
        {shpAboveTop, 240, 84},
        {shpAboveTopLeft, 206, 84},
        {shpAboveTopRight, 281, 84},
        {shpBottomLeft, 206, 133},
        {shpBottomRight, 281, 133},
        {shpBelowBottom, 240, 141},
        {shpBelowBottomLeft, 206, 141},
        {shpBelowBottomRight, 281, 141},
        {shpBelowBottomCenter, 240, 141},
    };
    // A row lost from the table fails here instead of quietly narrowing the test.
    ASSERT_EQ(std::size(cases), 17u);
    for (const Case& c : cases) {
        EXPECT_EQ(ShortCutHintPlace(c.position, TPoint(200, 100), 100, 41, 20, 16),
                  TPoint(c.left, c.top))
            << int(c.position);
    }
}

// Gives each test a shown form with one button whose hint is "P"; no badge has been asked for yet.
class GlowKeyTip : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        button = Place(40, 60);
        button->SetShortCutHint(QStringLiteral("P"));
        Show();
    }
    // The badge is placed in screen coordinates, so expected positions start from the button's
    // corner on the screen, worked out afresh on each call.
    TPoint Corner() const { return button->ClientToScreen(TPoint(0, 0)); }
    RecordingGlowButton* button = nullptr;
};

TEST_F(GlowKeyTip, ShownAboveTheButtonAndReused) {
    // The badge is made on the first showing, so there is none to find before it.
    EXPECT_EQ(button->ShortCutHintWindow(), nullptr);
    button->ShowShortCutHint();
    TShortCutHintWindow* badge = button->ShortCutHintWindow();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->Visible());
    EXPECT_EQ(badge->Caption(), QStringLiteral("P"));
    EXPECT_EQ(badge->Owner(), button);
    // The badge's own width and height go in, which keeps the expected point right whatever font
    // it is measured with. The 100 and 41 have to match the size Place gives the button.
    const TPoint at = ShortCutHintPlace(shpTop, Corner(), 100, 41, badge->Width(), badge->Height());
    EXPECT_EQ(TPoint(badge->Left(), badge->Top()), at);

    button->SetShortCutHint(QStringLiteral("PX"));
    button->SetShortCutHintPos(shpBelowBottom);
    // The new text and position are checked after a second showing, which must update the same
    // window.
    button->ShowShortCutHint();
    EXPECT_EQ(button->ShortCutHintWindow(), badge) << "one badge per button";
    EXPECT_EQ(badge->Caption(), QStringLiteral("PX"));
    EXPECT_EQ(badge->Top(), Corner().Y + 41);

    // Hiding keeps the window alive, so the pointer can still be read afterwards.
    button->HideShortCutHint();
    EXPECT_FALSE(badge->Visible());
}

TEST_F(GlowKeyTip, PositionEventOverridesAndSeesTheSizeState) {
    // Starts at a value other than the expected bsLarge, so the check below also proves that the
    // handler ran.
    TButtonSizeState seen = bsGlyph;
    button->OnGetShortCutHintPos = [&seen](TObject*, TButtonSizeState state,
                                           TShortCutHintPos& position) {
        seen = state;
        position = shpLeft;
    };
    button->ShowShortCutHint();
    EXPECT_EQ(seen, bsLarge);
    // The handler's shpLeft wins over the button's own position: that place lies 6 pixels in from
    // the left edge.
    EXPECT_EQ(button->ShortCutHintWindow()->Left(), Corner().X + 6);
}

TEST_F(GlowKeyTip, BadgeFadesFromWhiteToTheAppearanceColour) {
    button->ShowShortCutHint();
    TShortCutHintWindow* badge = button->ShortCutHintWindow();
    EXPECT_EQ(badge->Color(), clWhite);
    EXPECT_EQ(badge->ColorTo(), button->Appearance()->Color());
    // The badge is already up here, so a change of style, and then of the single colour, must
    // reach an existing badge without another showing.
    button->SetComponentStyle(tsOffice2010Black);
    EXPECT_EQ(badge->ColorTo(), 0xBFBFBF);
    button->Appearance()->SetColor(0x3060C0);
    EXPECT_EQ(badge->ColorTo(), 0x3060C0);
    // A height of 32 makes each of the 16 bands exactly two rows, so row 30 falls in the last one.
    badge->SetBounds(badge->Left(), badge->Top(), 40, 32);
    UiInput::ProcessEvents();
    const QImage image = UiPixels::Render(badge);
    // 16 bands of two rows: white first, 15/16 of the way to the colour last.
    EXPECT_TRUE(PixelIs(image, 3, 1, clWhite)) << "white at the top";
    // TColor keeps red in the low byte, so 0x3060C0 is red 192, green 96, blue 48. Red goes 15/16
    // of the way from 255: 255 - 63 * 15 / 16 is about 196; green and blue give 106 and 61
    // likewise. The tolerance of 1 absorbs rounding.
    EXPECT_TRUE(PixelIs(image, 3, 30, TColor(RGB(196, 106, 61)), 1)) << "the colour below";
    EXPECT_TRUE(PixelIs(image, 20, 0, 0x808080)) << "the grey outline";
}

TEST_F(GlowKeyTip, NeverNarrowerThanAnOPlusEight) {
    button->SetShortCutHint(String());
    button->ShowShortCutHint();
    TShortCutHintWindow* badge = button->ShortCutHintWindow();
    // Measured with the badge's own font, so the limit holds on machines with different fonts.
    const int minimum =
        QFontMetrics(badge->Font()->ToQFont()).horizontalAdvance(QStringLiteral("O")) + 8;
    EXPECT_GE(badge->Width(), minimum);
    // An explicit width is held to the same minimum as one fitted to an empty text.
    badge->SetWidth(2);
    EXPECT_EQ(badge->Width(), minimum);
}

// Notes when a component it watches goes.
class FreeWatcher : public TComponent {
public:
    using TComponent::TComponent;
    bool freed = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // Latches on a removal notice from whatever component sends it, without looking at
        // AComponent, so give a watcher just one component to watch.
        freed = freed || Operation == TOperation::opRemove;
    }
};

// The badge is a window of its own: a form that closes or hides takes it from the screen.
TEST_F(GlowKeyTip, HidesWithTheForm) {
    for (const char* const how : {"closed", "hidden"}) {
        SCOPED_TRACE(how);
        button->ShowShortCutHint();
        ASSERT_TRUE(button->ShortCutHintWindow()->Visible());
        // The first letter picks the way: "closed" sends WM_CLOSE, the other name hides the form
        // directly.
        if (how[0] == 'c') {
            form_->Perform(WM_CLOSE);
        } else {
            form_->Hide();
        }
        EXPECT_FALSE(button->ShortCutHintWindow()->Visible());
        // The next round needs a visible form again to show its badge on.
        Show();
    }
}

TEST_F(GlowKeyTip, GoesWithTheButton) {
    button->ShowShortCutHint();
    FreeWatcher watcher(nullptr);
    button->ShortCutHintWindow()->FreeNotification(&watcher);
    // Deleted by hand while the form lives on, so the notice must come from the button's own end.
    // Both button and badge pointers are dead after this; only the watcher may be read.
    delete button;
    EXPECT_TRUE(watcher.freed);
}

}  // namespace
