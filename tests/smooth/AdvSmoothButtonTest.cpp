// TAdvSmoothButton driven by input under the fake clock: click then flash, leaving, the badge,
// repeats, keys, disabled state, re-entry during the flash, freeing during the flash.
#include "platform/ui/KeyMapping.h"
#include "platform/ui/Timer.h"
#include "smooth/AdvSmoothButton.h"
#include "tests/smooth/SmoothForm.h"

#include <QtCore/QTemporaryDir>

#include <vector>

using UiPixels::PixelAt;

namespace {

// Places one button on the form and records the tick of each OnClick, giving both number and time
// of the clicks. UiInput::Click returns after the flash has played, so the pressed look can be
// observed just from a timer handler running meanwhile.
class SmoothButtonTest : public SmoothForm {
protected:
    void SetUp() override {
        // Comes first because the button is placed on the form that the base class provides.
        SmoothForm::SetUp();
        button = Place<TAdvSmoothButton>(20, 20);
        // The ampersand makes R the accelerator, which the keyboard test relies on.
        button->SetCaption(QStringLiteral("&Read"));
        button->OnClick = [this](TObject*) { clickTimes.push_back(GetTickCount()); };
    }
    // A 10 ms form timer noting whether the button is drawn down at each tick.
    TTimer* Observer() {
        // Owned by the form and freed with it. Tests may replace OnTimer with a handler of their
        // own; samples then stays empty.
        auto* timer = new TTimer(form_.get());
        timer->SetInterval(10);
        timer->OnTimer = [this](TObject*) {
            // Down alone is not enough: the button counts as drawn down when the mouse is inside
            // as well.
            samples.push_back({GetTickCount(), button->Down() && button->MouseInside()});
        };
        return timer;
    }
    // With one sample per 10 ms, the result times ten is roughly the time spent down in
    // milliseconds.
    int DownSamples() const {
        int n = 0;
        for (const auto& s : samples)
            n += s.down ? 1 : 0;
        return n;
    }

    struct Sample {
        std::uint64_t tick;
        bool down;
    };
    // Belongs to the form, so it must not be used once form_ has been reset.
    TAdvSmoothButton* button = nullptr;
    std::vector<std::uint64_t> clickTimes;
    std::vector<Sample> samples;
};

TEST_F(SmoothButtonTest, ClickThenFlashWhileTimersRun) {
    Show();
    Observer();
    // The clock is fake, so the click can be expected at exactly this tick and the flash measured
    // within a few milliseconds.
    const std::uint64_t start = GetTickCount();
    UiInput::Click(button, 30, 15);
    ASSERT_EQ(clickTimes.size(), 1u);
    EXPECT_EQ(clickTimes[0], start) << "OnClick comes before the flash";
    const std::uint64_t elapsed = GetTickCount() - start;
    EXPECT_GE(elapsed, 200u);
    EXPECT_LE(elapsed, 206u);
    // About 100 ms down, then about 100 ms up, with the form's timer firing throughout.
    EXPECT_GE(samples.size(), 19u);
    // Some 200 ms give about 20 ticks, half of them in the down phase; one tick either way is
    // allowed at the phase change.
    EXPECT_NEAR(DownSamples(), 10, 1);
    EXPECT_TRUE(samples.front().down);
    EXPECT_FALSE(samples.back().down);
    EXPECT_FALSE(button->Down());
    EXPECT_FALSE(button->Flashing());
}

TEST_F(SmoothButtonTest, FaceIsDarkerWhileDown) {
    button->SetColor(RGB(100, 150, 200));
    Show();
    const TColor up = PixelAt(Render(button), 60, 20);
    // A null image means that none has been taken yet.
    QImage downImage;
    auto* timer = Observer();
    // Replaces the recording handler. The picture has to be taken here, because the button is up
    // again when Click returns; the null check keeps the first one.
    timer->OnTimer = [&](TObject*) {
        if (downImage.isNull() && button->Down())
            downImage = Render(button);
    };
    UiInput::Click(button, 30, 15);
    ASSERT_FALSE(downImage.isNull());
    const TColor down = PixelAt(downImage, 60, 20);
    // The sum of the three channels serves as brightness.
    EXPECT_LT(GetRValue(down) + GetGValue(down) + GetBValue(down),
              GetRValue(up) + GetGValue(up) + GetBValue(up));
    // The same pixel must return to exactly its former colour after the flash.
    EXPECT_EQ(PixelAt(Render(button), 60, 20), up);
}

TEST_F(SmoothButtonTest, LeavingBeforeTheReleaseGivesNoClickButTheFlashPlays) {
    Show();
    // The pointer is moved in before the press, as with a real mouse, so that the button knows it
    // is inside.
    UiInput::MouseMove(button, 30, 15);
    UiInput::MousePress(button, mbLeft, 30, 15);
    EXPECT_TRUE(button->Down());
    UiInput::MouseMove(button, 200, 100);  // over the form, outside the button
    EXPECT_FALSE(button->Down());
    // Started after the press and the leaving, so the samples cover the flash alone.
    Observer();
    UiInput::MouseRelease(button, mbLeft, 200, 100);
    EXPECT_TRUE(clickTimes.empty());
    EXPECT_NEAR(DownSamples(), 10, 1);
}

TEST_F(SmoothButtonTest, BadgeGivesOnlyStatusClickAndTheHandCursor) {
    button->Status()->SetVisible(true);
    button->Status()->SetCaption(QStringLiteral("3"));
    int statusClicks = 0;
    button->OnStatusClick = [&statusClicks](TObject*) { ++statusClicks; };
    Show();
    const TRect badge = button->Status()->Bounds(button->Width());
    ASSERT_FALSE(badge.IsEmpty());
    const int bx = badge.Left + badge.Width() / 2;
    const int by = badge.Top + badge.Height() / 2;
    EXPECT_TRUE(button->XYToIndicator(bx, by));
    EXPECT_FALSE(button->XYToIndicator(10, 30));
    // Without an offset the badge ends flush with the button's right edge.
    EXPECT_EQ(badge.Left, button->Width() - badge.Width());
    button->Status()->SetOffsetLeft(-3);
    EXPECT_EQ(button->Status()->Bounds(button->Width()).Left, badge.Left - 6) << "twice the offset";
    // Moves the badge back, so that the centre computed above is valid again for the input that
    // follows.
    button->Status()->SetOffsetLeft(0);

    UiInput::MouseMove(button, bx, by);
    EXPECT_EQ(button->Cursor(), crHandPoint);
    UiInput::MouseMove(button, 10, 30);
    EXPECT_EQ(button->Cursor(), crDefault);

    UiInput::MouseMove(button, bx, by);
    UiInput::MousePress(button, mbLeft, bx, by);
    // A press on the badge belongs to the badge and must not push the button itself.
    EXPECT_FALSE(button->Down());
    const std::uint64_t start = GetTickCount();
    UiInput::MouseRelease(button, mbLeft, bx, by);
    EXPECT_EQ(statusClicks, 1);
    EXPECT_TRUE(clickTimes.empty());
    // A flash would move the fake clock on by about 200 ms, so an unchanged tick count rules it
    // out.
    EXPECT_EQ(GetTickCount(), start) << "no flash";
}

TEST_F(SmoothButtonTest, RepeatsWhileHeldOnlyWithAllowTimer) {
    // The timer exists just while AllowTimer is on; turning it on creates the timer stopped, to be
    // started by a press.
    EXPECT_EQ(button->ClickTimer(), nullptr);
    button->SetAllowTimer(true);
    ASSERT_NE(button->ClickTimer(), nullptr);
    EXPECT_FALSE(button->ClickTimer()->Enabled());
    Show();
    const std::uint64_t start = GetTickCount();
    UiInput::MouseMove(button, 30, 15);
    UiInput::MousePress(button, mbLeft, 30, 15);
    clock_.Advance(1000);
    // The first click comes after 500 ms and the next ones every 100 ms: 500, 600, 700, 800, 900
    // and 1000 make six within the second.
    ASSERT_EQ(clickTimes.size(), 6u);
    EXPECT_EQ(clickTimes[0] - start, 500u);
    EXPECT_EQ(clickTimes[1] - clickTimes[0], 100u);
    EXPECT_EQ(clickTimes[5] - start, 1000u);
    UiInput::MouseRelease(button, mbLeft, 30, 15);
    EXPECT_EQ(clickTimes.size(), 6u) << "the release adds no click";
    // Another second without a click shows that the release stopped the timer.
    clock_.Advance(1000);
    EXPECT_EQ(clickTimes.size(), 6u);

    button->SetAllowTimer(false);
    EXPECT_EQ(button->ClickTimer(), nullptr);
}

TEST_F(SmoothButtonTest, SpaceEnterAndAccelerator) {
    auto* other = Place<TAdvSmoothButton>(200, 20);
    Show();
    button->SetFocus();
    UiInput::PressKey(button, VK_SPACE, 0, QStringLiteral(" "));
    EXPECT_EQ(clickTimes.size(), 1u);
    UiInput::PressKey(button, VK_RETURN, 0, QStringLiteral("\r"));
    EXPECT_EQ(clickTimes.size(), 2u);
    EXPECT_EQ(button->Perform(WM_GETDLGCODE), 5);

    other->SetFocus();
    const std::uint64_t start = GetTickCount();
    // The key goes to the focused neighbour, yet the first button reacts through its accelerator.
    // Just that button has the recording handler, so the third click must be its own.
    UiInput::PressKey(other, 'R', 0, QStringLiteral("r"));
    ASSERT_EQ(clickTimes.size(), 3u);
    // Shorter than the 200 ms or more of a mouse click's flash.
    EXPECT_EQ(GetTickCount() - start, 150u) << "the accelerator's pause";
    EXPECT_FALSE(button->Down());

    button->SetTabStop(false);
    // Without a tab stop the button no longer asks for any keys.
    EXPECT_EQ(button->Perform(WM_GETDLGCODE), 0);
}

TEST_F(SmoothButtonTest, DisabledColoursAndNoPresses) {
    button->SetDisabledColor(RGB(0, 128, 0));
    Show();
    button->SetEnabled(false);
    UiInput::Click(button, 30, 15);
    EXPECT_TRUE(clickTimes.empty());
    EXPECT_FALSE(button->Down());
    // Left of the caption, just below the bow: green when disabled, the grey face when not.
    const TColor disabled = PixelAt(Render(button), 10, 14);
    // The margin of 40 over red and over blue demands a clear green, not a slight tint.
    EXPECT_GT(GetGValue(disabled), GetRValue(disabled) + 40);
    EXPECT_GT(GetGValue(disabled), GetBValue(disabled) + 40);
    button->SetEnabled(true);
    const TColor enabled = PixelAt(Render(button), 10, 14);
    // Equal channels mean grey, so nothing of the disabled colour may remain.
    EXPECT_EQ(GetRValue(enabled), GetGValue(enabled));
    EXPECT_EQ(GetGValue(enabled), GetBValue(enabled));
}

TEST_F(SmoothButtonTest, SecondPressDuringTheFlashIsIgnored) {
    Show();
    bool clickedAgain = false;
    auto* timer = Observer();
    timer->OnTimer = [&](TObject*) {
        // Waits until the flash is under way and clicks once; without the flag each later tick of
        // the flash would click again.
        if (!clickedAgain && button->Flashing()) {
            clickedAgain = true;
            UiInput::Click(button, 30, 15);
        }
    };
    const std::uint64_t start = GetTickCount();
    UiInput::Click(button, 30, 15);
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(clickTimes.size(), 1u);
    // The limit is that of a single click. A second flash nested in the first would add about 200
    // ms.
    EXPECT_LE(GetTickCount() - start, 206u) << "no flash inside the flash";
}

TEST_F(SmoothButtonTest, HandlerFreeingTheFormDuringTheFlashEndsCleanly) {
    Show();
    auto* timer = Observer();
    // Resetting the form frees the button and this timer while Click is still running. It is the
    // handler's last act, since neither object may be touched afterwards.
    timer->OnTimer = [this](TObject*) {
        if (button->Flashing())
            form_.reset();
    };
    UiInput::Click(button, 30, 15);
    EXPECT_EQ(form_, nullptr);
    // The list lives in the fixture and not in the form, so it can still be read.
    EXPECT_EQ(clickTimes.size(), 1u);
}

TEST_F(SmoothButtonTest, ClickHandlerFreeingTheForm) {
    Show();
    // Replaces the recording handler and frees the form earlier than the test above: OnClick comes
    // before the flash, so the button is gone before any flash could play.
    button->OnClick = [this](TObject*) { form_.reset(); };
    UiInput::Click(button, 30, 15);
    EXPECT_EQ(form_, nullptr);
}

TEST_F(SmoothButtonTest, DoubleClickRaisesOnlyOnDblClick) {
    Show();
    int doubles = 0;
    button->OnDblClick = [&doubles](TObject*) { ++doubles; };
    UiInput::DoubleClick(button, 30, 15);
    EXPECT_EQ(doubles, 1);
    // The second press of the pair is reported as a double click in place of another OnClick.
    EXPECT_EQ(clickTimes.size(), 1u) << "the first click only";
}

TEST_F(SmoothButtonTest, ModalResultIsWrittenOnEveryClick) {
    Show();
    // A value set beforehand makes the next write visible: a button whose own result is mrNone
    // still overwrites it.
    form_->SetModalResult(mrOk);
    UiInput::Click(button, 30, 15);
    EXPECT_EQ(form_->ModalResult(), mrNone);
    button->SetModalResult(mrCancel);
    UiInput::Click(button, 30, 15);
    EXPECT_EQ(form_->ModalResult(), mrCancel);
}

TEST_F(SmoothButtonTest, FontFollowsTheParentUntilChanged) {
    form_->Font()->SetName(QStringLiteral("Tahoma"));
    EXPECT_EQ(button->Appearance()->Font()->Name(), "Tahoma");
    EXPECT_TRUE(button->ParentFont());
    EXPECT_FALSE(button->Appearance()->FontIsStored());
    // Any change of the button's own font, here the height, cuts the tie to the parent. The font
    // then counts as stored, and the name stays Tahoma when the form changes to Verdana.
    button->Appearance()->Font()->SetHeight(-16);
    EXPECT_FALSE(button->ParentFont());
    EXPECT_TRUE(button->Appearance()->FontIsStored());
    form_->Font()->SetName(QStringLiteral("Verdana"));
    EXPECT_EQ(button->Appearance()->Font()->Name(), "Tahoma");
}

TEST_F(SmoothButtonTest, FocusFrameAndResizedCache) {
    button->SetColor(RGB(200, 40, 40));
    Show();
    button->SetFocus();
    // Counts nearly black pixels in the top row, from x = 20 up to 100, which is where the focus
    // frame runs.
    const auto blackOnTopEdge = [this](const QImage& image) {
        return UiPixels::CountPixels(image, TRect(20, 0, 100, 1), clBlack, 10);
    };
    const QImage focused = Render(button);
    EXPECT_GT(blackOnTopEdge(focused), 10);
    // A solid line would fill all 80 pixels of the strip, so fewer than 70 means there are gaps.
    EXPECT_LT(blackOnTopEdge(focused), 70) << "dotted";
    button->SetShowFocus(false);
    EXPECT_EQ(blackOnTopEdge(Render(button)), 0);
    button->SetShowFocus(true);
    // The frame needs both settings: with ShowFocus on again, taking away the tab stop is enough
    // to hide it.
    button->SetTabStop(false);
    EXPECT_EQ(blackOnTopEdge(Render(button)), 0);

    button->SetBounds(20, 20, 200, 40);
    const QImage wide = Render(button);
    ASSERT_EQ(wide.width(), 200);
    const TColor right = PixelAt(wide, 190, 30);
    // The face colour has far more red than green, so a red pixel near the right edge shows that
    // the face was drawn anew for the new size and not reused.
    EXPECT_GT(GetRValue(right), GetGValue(right) + 50) << "the face fills the new width";
}

TEST_F(SmoothButtonTest, ActionLink) {
    TAction action(form_.get());
    action.SetCaption(QStringLiteral("Run"));
    int executed = 0;
    action.OnExecute = [&executed](TObject*) { ++executed; };
    // Clears the recording handler, so that the action alone answers the click.
    button->OnClick = nullptr;
    button->SetAction(&action);
    EXPECT_EQ(button->Caption(), "Run");
    Show();
    UiInput::Click(button, 30, 15);
    EXPECT_EQ(executed, 1);
    // Later changes to the action must reach the linked button too, not just the state it had when
    // it was assigned.
    action.SetEnabled(false);
    EXPECT_FALSE(button->Enabled());
    action.SetCaption(QStringLiteral("Stop"));
    EXPECT_EQ(button->Caption(), "Stop");
}

TEST_F(SmoothButtonTest, ActionFreedFirst) {
    // Created without an owner so that the test can delete it while the button is still linked to
    // it; the button must then drop its pointer.
    auto* action = new TAction(nullptr);
    button->SetAction(action);
    delete action;
    EXPECT_EQ(button->Action(), nullptr);
}

TEST_F(SmoothButtonTest, StylesTonesAndTheme) {
    button->SetComponentStyle(tsOffice2007Luna);
    EXPECT_EQ(button->Color(), RGB(218, 234, 253));
    EXPECT_EQ(button->ColorDown(), clNone);
    EXPECT_EQ(button->Appearance()->Rounding(), 8);
    EXPECT_FALSE(button->Appearance()->SimpleLayout());
    button->SetComponentStyle(tsWindows8);
    EXPECT_EQ(button->Color(), RGB(245, 246, 247));
    EXPECT_EQ(button->ColorDown(), RGB(201, 224, 247));
    EXPECT_EQ(button->Appearance()->Rounding(), 0);
    EXPECT_TRUE(button->Appearance()->SimpleLayout());
    button->SetColor(RGB(1, 2, 3));
    // The custom style keeps the colour set by hand but clears what the Windows 8 style brought
    // along, the down colour and the simple layout.
    button->SetComponentStyle(tsCustom);
    EXPECT_EQ(button->Color(), RGB(1, 2, 3));
    EXPECT_EQ(button->ColorDown(), clNone);
    EXPECT_FALSE(button->Appearance()->SimpleLayout());

    TColorTones tones;
    tones.Foreground.BrushColor = RGB(10, 20, 30);
    tones.Selected.TextColor = RGB(40, 50, 60);
    // The face takes the brush colour of the Foreground tone, while the caption takes the text
    // colour of the Selected tone.
    button->SetColorTones(tones);
    EXPECT_EQ(button->Color(), RGB(10, 20, 30));
    EXPECT_EQ(button->Appearance()->Font()->Color(), RGB(40, 50, 60));
    EXPECT_EQ(button->Appearance()->Font()->Name(), "Segoe UI");
    EXPECT_TRUE(button->Appearance()->SimpleLayout());

    QTemporaryDir dir;
    const String file = dir.filePath(QStringLiteral("theme.ini"));
    button->SaveToTheme(file);
    // A different colour in between proves that the value comes back from the file.
    button->SetColor(clRed);
    button->LoadFromTheme(file);
    EXPECT_EQ(button->Color(), RGB(10, 20, 30));
    // Loading from a file that does not exist must leave the button as it is.
    button->LoadFromTheme(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_EQ(button->Color(), RGB(10, 20, 30)) << "a missing key keeps the colour";
    EXPECT_EQ(button->Version(), "2.0.2.4");
}

}  // namespace
