// TAdvSmoothProgressBar on the fake clock: clamping, the eased animation and its events,
// stepping from the target, the glow and marquee counters, styles, tones, Assign.
#include "platform/ui/Timer.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "tests/smooth/SmoothForm.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// One bar of 200 by 22 on the test form. Time moves only through clock_.Advance, so the tests can
// count timer ticks exactly.
class SmoothBarTest : public SmoothForm {
protected:
    void SetUp() override {
        SmoothForm::SetUp();
        bar = Place<TAdvSmoothProgressBar>(10, 10);
        bar->SetBounds(10, 10, 200, 22);
        bar->OnPositionChanged = [this](TObject*, double v) { events.push_back(v); };
    }
    TAdvSmoothProgressBar* bar = nullptr;
    // Every value reported by OnPositionChanged, in order. Its size tells how often the event came
    // and its last entry what the bar last reported.
    std::vector<double> events;
};

TEST_F(SmoothBarTest, Clamped) {
    bar->SetPosition(150);
    // With animation on, Position lags behind, so the limit is checked on the target. With
    // animation off, further down, the position itself can be checked.
    EXPECT_EQ(bar->NextPosition(), 100);
    bar->SetPosition(-5);
    EXPECT_EQ(bar->NextPosition(), 0);
    bar->SetProgressAnimation(false);
    bar->SetPosition(150);
    EXPECT_EQ(bar->Position(), 100);
}

TEST_F(SmoothBarTest, EasedAnimationSettlesOnTheTarget) {
    bar->SetPosition(50);
    EXPECT_EQ(bar->Position(), 0) << "the timer moves it";
    EXPECT_TRUE(events.empty());
    clock_.Advance(10);
    ASSERT_EQ(events.size(), 1u);
    // One 10 ms tick covers a fifteenth of the way to the target at the start: 50 / 15 is about
    // 3.33.
    EXPECT_NEAR(events[0], 50.0 / 15, 1e-9);
    clock_.Advance(5000);
    EXPECT_EQ(bar->Position(), 50);
    // Starts at the second entry, as each value is compared with the one before it. The bar may
    // stand still between ticks but must not run backwards.
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_GE(events[i], events[i - 1]);
    EXPECT_EQ(events.back(), 50);
    EXPECT_FALSE(bar->AnimationInProgress());
    const std::size_t settled = events.size();
    clock_.Advance(100);
    EXPECT_EQ(events.size(), settled) << "no events once settled";
}

TEST_F(SmoothBarTest, NewValueMidAnimationShowsAtOnce) {
    bar->SetPosition(50);
    clock_.Advance(50);
    ASSERT_TRUE(bar->AnimationInProgress());
    const std::size_t before = events.size();
    bar->SetPosition(80);
    // A new target in the middle of a move ends the easing at once. The event does not come with
    // the jump but with the next tick, and it comes once.
    EXPECT_EQ(bar->Position(), 80);
    clock_.Advance(10);
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back(), 80);
    clock_.Advance(100);
    EXPECT_EQ(events.size(), before + 1);
}

TEST_F(SmoothBarTest, SteppingAddsUpFromTheTarget) {
    bar->Next();
    bar->Next();
    // The default step is 10. The second step builds on the target of 10 and not on the shown
    // position, which is still 0, so quick calls are not lost.
    EXPECT_EQ(bar->NextPosition(), 20);
    bar->Previous(5);
    EXPECT_EQ(bar->NextPosition(), 15);
    bar->GoToEnd();
    EXPECT_EQ(bar->NextPosition(), 100);
    bar->GoToStart();
    EXPECT_EQ(bar->NextPosition(), 0);
    bar->GoToValue(42);
    EXPECT_EQ(bar->NextPosition(), 42);
}

TEST_F(SmoothBarTest, AnimationOffJumpsWithOneEvent) {
    bar->SetPosition(60);
    clock_.Advance(20);
    // Drops the events of the first ticks, so the list below holds what switching the animation
    // off has raised.
    events.clear();
    bar->SetProgressAnimation(false);
    // Switching the animation off in mid-move finishes the move at once instead of leaving the bar
    // part of the way.
    EXPECT_EQ(bar->Position(), 60);
    EXPECT_EQ(events, std::vector<double>{60});
    bar->SetPosition(30);
    EXPECT_EQ(events, (std::vector<double>{60, 30}));
}

TEST_F(SmoothBarTest, LimitsPullTheTarget) {
    bar->SetProgressAnimation(false);
    bar->SetPosition(80);
    bar->SetMaximum(50);
    EXPECT_EQ(bar->Position(), 50);
    bar->SetMinimum(60);
    // The minimum of 60 lies above the maximum of 50, and the target follows the minimum.
    EXPECT_EQ(bar->NextPosition(), 60);
}

TEST_F(SmoothBarTest, GlowSweepsThenPauses) {
    bar->SetProgressAnimation(false);
    bar->SetPosition(50);
    Show();
    Render(bar);  // the glow measures with the last paint's rectangle
    EXPECT_EQ(bar->GlowPos(), -40);
    clock_.Advance(10);
    // One tick moves the glow 3 pixels, from -40 to -37.
    EXPECT_EQ(bar->GlowPos(), -37);
    EXPECT_EQ(bar->GlowCount(), 3010);
    // The filled part is about 100 px: the glow passes it, then starts at -60 after a pause.
    bool restarted = false;
    // Crossing about 100 pixels at 3 a tick takes some 46 ticks from here. The limit of 100 keeps
    // the loop finite if the glow never restarts.
    for (int i = 0; i < 100 && !restarted; ++i) {
        clock_.Advance(10);
        restarted = bar->GlowPos() == -60;
    }
    ASSERT_TRUE(restarted);
    EXPECT_EQ(bar->GlowCount(), 0);
    // 149 of the 150 waiting ticks. The next 20 ms bring the last one and then the first that
    // moves the glow, so it stands at -60 + 3 = -57.
    clock_.Advance(1490);
    EXPECT_EQ(bar->GlowPos(), -60) << "150 ticks off-screen";
    clock_.Advance(20);
    EXPECT_EQ(bar->GlowPos(), -57);
}

TEST_F(SmoothBarTest, GlowShownAboveTheMinimumAlsoWhenNegative) {
    bar->SetProgressAnimation(false);
    bar->SetMinimum(-50);
    bar->SetPosition(-10);
    // -10 is below zero but 40 above the minimum of -50, so part of the bar is filled. The glow
    // must be judged against the minimum, not against zero.
    EXPECT_TRUE(bar->GlowShown());
    Show();
    Render(bar);
    // 20 ticks of 3 pixels take the glow from -40 to about 20, inside the filled part, which is 40
    // / 150 of the 200 pixels, or about 53.
    clock_.Advance(200);  // the glow enters the filled part
    const QImage glowing = Render(bar);
    bar->SetGlowAnimation(false);
    EXPECT_FALSE(bar->GlowShown());
    // The position is the same in both pictures, so a difference can come only from the glow.
    EXPECT_NE(Render(bar), glowing) << "the glow is drawn over the filled part";
    bar->SetGlowAnimation(true);
    bar->SetPosition(-50);
    EXPECT_FALSE(bar->GlowShown()) << "nothing filled";
}

TEST_F(SmoothBarTest, MarqueeRunsAndWraps) {
    bar->SetStyle(pbstMarquee);
    EXPECT_TRUE(bar->MarqueeTimer()->Enabled());
    // The marquee has a timer of its own, so the one for moves and glow must rest meanwhile.
    EXPECT_FALSE(bar->AnimationTimer()->Enabled());
    EXPECT_TRUE(bar->GlowShown());
    const double start = bar->GlowPos();
    clock_.Advance(10);
    // The marquee moves 8 pixels a tick and starts over at -120. The loop below allows 60 ticks,
    // or 480 pixels, more than the 200 pixel bar needs.
    EXPECT_EQ(bar->GlowPos(), start + 8);
    bool wrapped = false;
    for (int i = 0; i < 60 && !wrapped; ++i) {
        clock_.Advance(10);
        wrapped = bar->GlowPos() == -120;
    }
    EXPECT_TRUE(wrapped);
    bar->SetStyle(pbstNormal);
    EXPECT_FALSE(bar->MarqueeTimer()->Enabled());
    EXPECT_FALSE(bar->AnimationTimer()->Enabled()) << "nothing to move or glow at 0";
    bar->SetStyle(pbstMarquee);
    bar->SetVisible(false);
    EXPECT_FALSE(bar->MarqueeTimer()->Enabled()) << "a hidden marquee runs nothing";
    bar->SetVisible(true);
    EXPECT_TRUE(bar->MarqueeTimer()->Enabled());
}

// The 10 ms timer wakes the program only while the bar has something to show.
TEST_F(SmoothBarTest, AnimationTimerRunsOnlyWhileThereIsSomethingToAnimate) {
    Show();
    // The steps build on each other: each starts from the state the one before it left, so their
    // order matters. A move goes on while the bar is hidden, so that the position reaches its
    // target, but the glow does not keep the timer awake then.
    const struct {
        const char* what;
        std::function<void()> change;
        bool running;
    } steps[] = {
        {"a new bar", [] {}, false},
        {"a move", [this] { bar->SetPosition(30); }, true},
        {"the glow over the filled part", [this] { clock_.Advance(3000); }, true},
        {"glow switched off", [this] { bar->SetGlowAnimation(false); }, false},
        {"glow switched on", [this] { bar->SetGlowAnimation(true); }, true},
        {"hidden", [this] { bar->SetVisible(false); }, false},
        {"a move while hidden", [this] { bar->SetPosition(60); }, true},
        {"the move ended while hidden", [this] { clock_.Advance(3000); }, false},
        {"shown again", [this] { bar->SetVisible(true); }, true},
        {"back to the minimum",
         [this] {
             // The animation goes off first, so that the bar is at 0 at once. Otherwise the timer
             // would still be running for the move back.
             bar->SetProgressAnimation(false);
             bar->SetPosition(0);
         },
         false},
        {"a lower minimum", [this] { bar->SetMinimum(-10); }, true},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(bar->AnimationTimer()->Enabled(), step.running) << step.what;
    }
    // The last step lowered the minimum to -10 and left the position alone. The bar now counts as
    // partly filled, which is why the timer runs again.
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(SmoothBarTest, StylesAndTones) {
    bar->SetComponentStyle(tsOffice2007Luna);
    TGDIPFill* back = bar->Appearance()->BackGroundFill();
    TGDIPFill* fill = bar->Appearance()->ProgressFill();
    EXPECT_EQ(back->Color(), RGB(175, 210, 255));
    EXPECT_EQ(back->ColorTo(), RGB(175, 210, 255));
    EXPECT_EQ(back->BorderColor(), clSilver);
    EXPECT_EQ(fill->Color(), RGB(227, 239, 255));
    EXPECT_EQ(fill->ColorTo(), RGB(196, 221, 255));
    EXPECT_EQ(fill->ColorMirror(), RGB(173, 209, 255));
    EXPECT_EQ(fill->ColorMirrorTo(), RGB(192, 219, 255));
    EXPECT_EQ(fill->GradientMirrorType(), gtVertical);
    EXPECT_TRUE(bar->Appearance()->Overlays());

    bar->SetComponentStyle(tsWindows8);
    EXPECT_EQ(back->BorderColor(), RGB(226, 227, 228));
    EXPECT_EQ(fill->Color(), RGB(201, 224, 247));
    EXPECT_EQ(fill->ColorTo(), clNone);
    EXPECT_EQ(fill->BorderColor(), clNone);
    EXPECT_FALSE(bar->Appearance()->Overlays());
    EXPECT_FALSE(bar->Appearance()->Shadows());

    // Switched off beforehand to show that tsCustom switches the glow back on. It also restores
    // the overlays that the Windows 8 style removed, yet leaves the colours.
    bar->SetGlowAnimation(false);
    bar->SetComponentStyle(tsCustom);
    EXPECT_TRUE(bar->Appearance()->Overlays());
    EXPECT_TRUE(bar->GlowAnimation());
    EXPECT_EQ(fill->Color(), RGB(201, 224, 247)) << "tsCustom keeps the colours";

    TColorTones tones;
    // The first foreground value fills the background and the second draws its border. The
    // selected tone does the same for the filled part, and its third value colours the text.
    tones.Foreground = {RGB(1, 1, 1), RGB(2, 2, 2), clNone};
    tones.Selected = {RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5)};
    bar->SetColorTones(tones);
    EXPECT_FALSE(bar->GlowAnimation());
    EXPECT_FALSE(bar->Appearance()->Overlays());
    EXPECT_EQ(back->ColorMirrorTo(), RGB(1, 1, 1));
    EXPECT_EQ(back->BorderColor(), RGB(2, 2, 2));
    EXPECT_EQ(fill->ColorMirror(), RGB(3, 3, 3));
    EXPECT_EQ(fill->BorderColor(), RGB(4, 4, 4));
    EXPECT_EQ(bar->Appearance()->Font()->Color(), RGB(5, 5, 5));
}

TEST_F(SmoothBarTest, AssignCopiesTheShownPosition) {
    bar->SetPosition(70);
    // Three ticks into the move, the shown position and the target of 70 differ, so the copy
    // reveals which of the two it took.
    clock_.Advance(30);
    auto* copy = Place<TAdvSmoothProgressBar>(10, 50);
    // The step is changed from its default of 10, so that the 10 seen after Assign must come from
    // the source.
    copy->SetStep(1);
    copy->Assign(bar);
    EXPECT_EQ(copy->Step(), 10);
    EXPECT_EQ(copy->Position(), bar->Position());
    // The copy shows the source's position but keeps its own target of 0.
    EXPECT_EQ(copy->NextPosition(), 0) << "not the target";
    EXPECT_EQ(bar->Version(), "1.8.0.0");
}

TEST_F(SmoothBarTest, DrawValueRelay) {
    TObject* sender = nullptr;
    bar->OnDrawValue = [&sender](TObject* s, const String&, String& text) {
        sender = s;
        // The text is passed by reference, so the handler's value replaces the one that ValueText
        // would have returned.
        text = QStringLiteral("busy");
    };
    EXPECT_EQ(bar->Appearance()->ValueText(0, 100, 40), "busy");
    // The bar passes the event on unchanged, so the sender is its appearance object and not the
    // bar. A handler must not cast it to the bar.
    EXPECT_EQ(sender, bar->Appearance());
}

// A background that lets the parent show gets the parent painted beneath it, also in a memory
// context, where nothing else composes the parent. A pixel of the empty bar is then a blend of
// the blue fill over the green form (green + blue = 255), never the bitmap's black.
TEST_F(SmoothBarTest, SeeThroughBackgroundShowsTheParentInAMemoryContext) {
    struct Case {
        const char* name;
        bool transparent;
        // Start and end opacity of the main gradient, then of the mirrored one. Lowering one at a
        // time shows that each by itself is enough to have the parent painted.
        BYTE opacity, opacityTo, opacityMirror, opacityMirrorTo;
        bool parentShows;
    };
    const Case cases[] = {
        {"opaque", false, 255, 255, 255, 255, false},
        {"transparent", true, 255, 255, 255, 255, true},
        {"Opacity", false, 0, 255, 255, 255, true},
        {"OpacityTo", false, 255, 0, 255, 255, true},
        {"OpacityMirror", false, 255, 255, 0, 255, true},
        {"OpacityMirrorTo", false, 255, 255, 255, 0, true},
        {"half", false, 128, 128, 128, 128, true},
    };
    form_->SetColor(RGB(0, 255, 0));
    bar->SetGlowAnimation(false);
    TGDIPProgress* const look = bar->Appearance();
    // Shadows, overlays, border and rounding are all taken away, as each could bring in other
    // colours or uncover the form at the corners and upset the blend rule.
    look->SetShadows(false);
    look->SetOverlays(false);
    TGDIPFill* const back = look->BackGroundFill();
    back->SetBorderColor(clNone);
    back->SetRounding(0);
    back->SetColor(RGB(0, 0, 255));
    back->SetColorTo(RGB(0, 0, 255));
    back->SetColorMirror(RGB(0, 0, 255));
    back->SetColorMirrorTo(RGB(0, 0, 255));
    back->SetGradientType(gtVertical);
    back->SetGradientMirrorType(gtVertical);
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        look->SetTransparent(c.transparent);
        back->SetOpacity(c.opacity);
        back->SetOpacityTo(c.opacityTo);
        back->SetOpacityMirror(c.opacityMirror);
        back->SetOpacityMirrorTo(c.opacityMirrorTo);
        const QImage memory = UiPixels::PaintIntoMemory(bar);
        // The strongest green is kept instead of an average, because with a single opacity at 0
        // the form shows fully at just one end of a gradient.
        int greenest = 0;
        int darkPixels = 0;
        for (int y = 0; y < memory.height(); ++y) {
            for (int x = 0; x < memory.width(); ++x) {
                const QRgb p = memory.pixel(x, y);
                greenest = std::max(greenest, qGreen(p));
                // Adds 1 for each pixel that breaks the blend rule. At opacity 128, blue is about
                // 128 and green 127, which add up to 255; a black pixel adds up to 0. The margins
                // of 2 and 6 absorb rounding.
                darkPixels += qRed(p) > 2 || std::abs(qGreen(p) + qBlue(p) - 255) > 6;
            }
        }
        EXPECT_EQ(darkPixels, 0) << "every pixel blends the fill over the form";
        if (c.parentShows) {
            EXPECT_GT(greenest, 64) << "the form shows through";
        } else {
            EXPECT_EQ(greenest, 0) << "the fill covers the bar";
        }
    }
}

}  // namespace
