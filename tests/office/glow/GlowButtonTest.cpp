// The glow button's model: defaults, size states, Click's order, Version, assignment and the
// life cycle of its timers.
#include "platform/core/StringList.h"
#include "platform/graphics/Font.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds nothing to GlowForm and only gives the suite its name. Place, Show, Tick and form_ are
// inherited.
class GlowButton : public GlowForm {};

TEST_F(GlowButton, Defaults) {
    // Built without owner or parent, so the values come from the constructor alone.
    TAdvGlowButton b(nullptr);
    EXPECT_EQ(b.Width(), 100);
    EXPECT_EQ(b.Height(), 41);
    EXPECT_TRUE(b.ParentFont());
    EXPECT_TRUE(b.DoubleBuffered());
    // Only the csDoubleClicks bit is tested, so the other style bits may change without failing
    // here.
    EXPECT_EQ(b.ControlStyle() & csDoubleClicks, 0u);
    EXPECT_EQ(b.ComponentStyle(), tsCustom);
    EXPECT_TRUE(b.Rounded());
    EXPECT_EQ(b.CommandID(), -1);
    EXPECT_EQ(b.ButtonSizeState(), bsLarge);
    EXPECT_TRUE(b.DefaultPicDrawing());
    EXPECT_TRUE(b.DefaultCaptionDrawing());
    EXPECT_EQ(b.AntiAlias(), aaClearType);
    EXPECT_EQ(b.BorderStyle(), bsSingle);
    EXPECT_EQ(b.ImageIndex(), -1);
    EXPECT_EQ(b.MarginVert(), 1);
    EXPECT_EQ(b.MarginHorz(), 1);
    EXPECT_EQ(b.InitRepeatPause(), 400);
    EXPECT_EQ(b.RepeatPause(), 100);
    EXPECT_EQ(b.ShortCutHintPos(), shpTop);
    EXPECT_EQ(b.Spacing(), 2);
    EXPECT_TRUE(b.WordWrap());
    EXPECT_TRUE(b.ShowCaption());
    EXPECT_TRUE(b.ShowDisabled());
    EXPECT_TRUE(b.DropDownSplit());
    EXPECT_EQ(b.DropDownPosition(), dpRight);
    EXPECT_EQ(b.Layout(), blGlyphLeft);
    EXPECT_EQ(b.MaxButtonSizeState(), bsLarge);
    EXPECT_EQ(b.MinButtonSizeState(), bsGlyph);
    EXPECT_EQ(b.NotesFont()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(b.NotesFont()->Size(), 8);
    EXPECT_FALSE(b.GlowTimerRunning());
}

TEST_F(GlowButton, VersionIgnoresWrites) {
    TAdvGlowButton b(nullptr);
    EXPECT_EQ(b.Version(), QStringLiteral("2.3.5.0"));
    // The setter can be called but has no effect, so the version stays what the code says.
    b.SetVersion(QStringLiteral("9.9.9.9"));
    EXPECT_EQ(b.Version(), QStringLiteral("2.3.5.0"));
}

TEST_F(GlowButton, SizeStatesKeepTheLargeLayoutWithAutoSize) {
    auto* b = Place(10, 10);
    // With auto size on, leaving bsLarge puts the layout and drop-down position aside, and coming
    // back restores them. Both are set to values other than the defaults, so that a restore can be
    // told from a reset.
    b->SetAutoSize(true);
    b->SetLayout(blGlyphTop);
    b->SetDropDownPosition(dpBottom);
    b->SetButtonSizeState(bsLabel);
    EXPECT_EQ(b->ButtonSizeState(), bsLabel);
    EXPECT_EQ(b->Layout(), blGlyphLeft);
    EXPECT_EQ(b->DropDownPosition(), dpRight);
    // The second step between small states matters: if it saved the layout again, blGlyphLeft
    // would replace the remembered blGlyphTop and the return to bsLarge would fail.
    b->SetButtonSizeState(bsGlyph);
    EXPECT_EQ(b->Layout(), blGlyphLeft);
    b->SetButtonSizeState(bsLarge);
    EXPECT_EQ(b->Layout(), blGlyphTop);
    EXPECT_EQ(b->DropDownPosition(), dpBottom);

    // The counterpart without auto size: the state changes just the same, but layout and drop-down
    // position are left alone.
    auto* fixed = Place(10, 60);
    fixed->SetLayout(blGlyphTop);
    fixed->SetDropDownPosition(dpBottom);
    fixed->SetButtonSizeState(bsGlyph);
    EXPECT_EQ(fixed->ButtonSizeState(), bsGlyph);
    EXPECT_EQ(fixed->Layout(), blGlyphTop);
    EXPECT_EQ(fixed->DropDownPosition(), dpBottom);
}

TEST_F(GlowButton, MinAndMaxSizeStatesSwitchTheState) {
    auto* b = Place(10, 10);
    // A new button is bsLarge, so a maximum of bsLabel has to pull the state down at once.
    b->SetMaxButtonSizeState(bsLabel);
    EXPECT_EQ(b->ButtonSizeState(), bsLabel);
    // Raising the minimum lifts the state at once, although the maximum was set to bsLabel just
    // before.
    b->SetMinButtonSizeState(bsLarge);
    EXPECT_EQ(b->ButtonSizeState(), bsLarge);
    b->SetMinButtonSizeState(bsGlyph);
    EXPECT_EQ(b->ButtonSizeState(), bsLarge) << "a smaller minimum leaves the state";
}

TEST_F(GlowButton, ClickSetsTheModalResultThenInternalClickThenOnClick) {
    auto* b = Place(10, 10);
    b->SetModalResult(mrCancel);
    std::string order;
    // The form's modal result is checked inside the handler, which proves that it is set before
    // any handler runs and not merely by the end of the click.
    b->OnInternalClick = [&](TObject*) {
        order += "internal ";
        EXPECT_EQ(form_->ModalResult(), mrCancel);
    };
    b->OnClick = [&](TObject*) { order += "click"; };
    Show();
    UiInput::Click(b, 20, 20);
    EXPECT_EQ(order, "internal click");
    EXPECT_EQ(form_->ModalResult(), mrCancel);
}

TEST_F(GlowButton, ClickHandlerFreeingTheFormEndsCleanly) {
    auto* b = Place(10, 10);
    b->SetGroupIndex(1);
    // The form is destroyed while the click is still being handled, so nothing after OnClick may
    // touch the button or the form. The group index makes the button a group member, so that the
    // group's handling is covered too.
    b->OnClick = [this](TObject*) { form_.reset(); };
    Show();
    UiInput::Click(b, 20, 20);
    EXPECT_EQ(form_, nullptr);
    // A timer that outlived its button would fire here.
    Tick();
}

TEST_F(GlowButton, AssignCopiesTheListedSettingsOnly) {
    auto* source = Place(10, 10);
    // The values differ from those of a new button, or a setting that was not copied would go
    // unnoticed: spacing, for instance, is 7 against the default 2.
    source->SetCaption(QStringLiteral("Source"));
    source->SetAntiAlias(aaAntiAlias);
    source->SetCancel(true);
    source->SetModalResult(mrOk);
    source->SetSpacing(7);
    source->SetRounded(false);
    source->SetShortCutHint(QStringLiteral("S"));
    source->Notes()->Add(QStringLiteral("note"));
    source->SetRepeatClick(true);
    // From here on come the settings that Assign must leave out.
    source->SetGroupIndex(3);
    source->SetStyle(bsCheck);
    source->SetLayout(blGlyphTop);
    source->SetDropDownButton(true);
    source->Appearance()->SetColor(0x123456);
    auto* target = Place(10, 60);
    target->Assign(source);
    EXPECT_EQ(target->Caption(), QStringLiteral("Source"));
    EXPECT_EQ(target->AntiAlias(), aaAntiAlias);
    EXPECT_TRUE(target->Cancel());
    EXPECT_EQ(target->ModalResult(), mrOk);
    EXPECT_EQ(target->Spacing(), 7);
    EXPECT_FALSE(target->Rounded());
    EXPECT_EQ(target->ShortCutHint(), QStringLiteral("S"));
    EXPECT_EQ(target->Notes()->Count(), 1);
    EXPECT_TRUE(target->RepeatClick());
    // This and the next four checks expect the target to keep its own values: group 0, bsButton,
    // blGlyphLeft, no drop-down part and its own appearance colour.
    EXPECT_EQ(target->GroupIndex(), 0);
    EXPECT_EQ(target->Style(), bsButton);
    EXPECT_EQ(target->Layout(), blGlyphLeft);
    EXPECT_FALSE(target->DropDownButton());
    EXPECT_NE(target->Appearance()->Color(), 0x123456);
    // A string list is an object that can be passed to Assign but is no button. The call must
    // return normally and leave the earlier copy in place.
    TStringList other;
    target->Assign(&other);  // any other source is ignored
    EXPECT_EQ(target->Caption(), QStringLiteral("Source"));
}

TEST_F(GlowButton, HostingFieldsHaveAccessors) {
    TAdvGlowButton b(nullptr);
    // Differs from the default of -1, so the getter cannot pass by returning an untouched field.
    b.SetCommandID(12);
    b.SetKeepDown(true);
    b.SetInternalIsOnGlassQAT(true);
    b.SetCustomizerCreated(true);
    EXPECT_EQ(b.CommandID(), 12);
    EXPECT_TRUE(b.KeepDown());
    EXPECT_TRUE(b.InternalIsOnGlassQAT());
    EXPECT_TRUE(b.CustomizerCreated());
}

TEST_F(GlowButton, KeepDownPaintsThePressedFace) {
    auto* b = Place(10, 10);
    b->SetKeepDown(true);
    Show();
    // The state and the face input are read after a paint, and no mouse button was pressed:
    // KeepDown alone has to give the pressed look.
    UiPixels::Render(b);
    EXPECT_EQ(b->State(), absDown);
    EXPECT_TRUE(b->FaceInput().Down);
}

}  // namespace
