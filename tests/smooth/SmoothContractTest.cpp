// What the main window relies on: a disabled button ignores clicks, the bar clamps its
// position and shows 100 % for 150, the bar's look on the form, and a demo in which a button
// click steps a bar as a user would see it.
#include "platform/graphics/Font.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "tests/smooth/SmoothForm.h"

using UiPixels::PixelAt;

namespace {

class SmoothContractTest : public SmoothForm {};

// The same point is clicked before and after enabling. The second click counts, which shows that
// the first one was on target and was ignored because the button was disabled.
TEST_F(SmoothContractTest, DisabledButtonIgnoresClicks) {
    auto* read = Place<TAdvSmoothButton>(10, 10);
    read->SetCaption(QStringLiteral("Read from Quorvan"));
    int clicks = 0;
    read->OnClick = [&clicks](TObject*) { ++clicks; };
    read->SetEnabled(false);
    Show();
    UiInput::Click(read, 20, 10);
    EXPECT_EQ(clicks, 0);
    read->SetEnabled(true);
    UiInput::Click(read, 20, 10);
    EXPECT_EQ(clicks, 1);
    read->SetVisible(false);
    EXPECT_FALSE(read->Visible());
}

// 150 is cut to the maximum of 100 and -20 is raised to 0. In the format "%%" prints one percent
// sign, so 100 reads "100%". The clock runs 5 seconds after each write so that a moving bar has
// time to settle.
TEST_F(SmoothContractTest, ConfigBarClampsAndShowsPercent) {
    auto* bar = Place<TAdvSmoothProgressBar>(8, 30);
    bar->SetBounds(8, 30, 284, 22);
    bar->SetMaximum(100);
    bar->SetStep(10);
    bar->Appearance()->SetValueFormat(QStringLiteral("%.0f%%"));
    bar->SetPosition(150);
    clock_.Advance(5000);
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_EQ(bar->Appearance()->ValueText(bar->Minimum(), bar->Maximum(), bar->Position()),
              "100%");
    bar->SetPosition(-20);
    clock_.Advance(5000);
    EXPECT_EQ(bar->Position(), 0);
}

// Equal start and end colours, with glow, overlays and shadows off, give flat areas that a single
// pixel can stand for. One click moves the position to 10, which is 20 of the bar's 200 pixels:
// column 10 is then filled and column 100 is not, both read at mid-height, row 11.
TEST_F(SmoothContractTest, ButtonClickStepsTheBarAsAUserSeesIt) {
    auto* bar = Place<TAdvSmoothProgressBar>(10, 80);
    bar->SetBounds(10, 80, 200, 22);
    bar->SetGlowAnimation(false);
    bar->Appearance()->ProgressFill()->SetColor(clNavy);
    bar->Appearance()->ProgressFill()->SetColorTo(clNavy);
    bar->Appearance()->BackGroundFill()->SetColor(clWhite);
    bar->Appearance()->BackGroundFill()->SetColorTo(clWhite);
    bar->Appearance()->SetOverlays(false);
    bar->Appearance()->SetShadows(false);
    auto* next = Place<TAdvSmoothButton>(10, 10);
    next->SetCaption(QStringLiteral("Next"));
    next->OnClick = [bar](TObject*) { bar->Next(); };
    Show();
    const QImage before = Render(bar);
    EXPECT_FALSE(UiPixels::ColorsNear(PixelAt(before, 10, 11), clNavy, 40));
    UiInput::Click(next, 30, 15);
    clock_.Advance(5000);
    EXPECT_EQ(bar->Position(), 10);
    const QImage after = Render(bar);
    EXPECT_TRUE(UiPixels::ColorsNear(PixelAt(after, 10, 11), clNavy, 40)) << "10 % filled";
    EXPECT_FALSE(UiPixels::ColorsNear(PixelAt(after, 100, 11), clNavy, 40)) << "the rest not";
}

}  // namespace
