// TGDIPFill's settings: initial values, change notification, the update bracket and Assign.
#include "gdiplus/GDIPFill.h"

#include <gtest/gtest.h>
#include <QtCore/QByteArray>

namespace {

// Checks that a fill starts with known values, notifies on real changes, stays quiet between
// BeginUpdate and EndUpdate, and copies its settings through Assign. CountingFill is the shared
// probe: its OnChange handler counts the calls and keeps the last sender, so a test compares the
// count before and after a step. The handler captures this, so the object must stay where it was
// built; the tests hold it as a local.
struct CountingFill {
    TGDIPFill fill;
    int changes = 0;
    TObject* sender = nullptr;
    CountingFill() {
        fill.OnChange = [this](TObject* s) {
            ++changes;
            sender = s;
        };
    }
};

// A tiny valid image, for the pictures.
QByteArray PngBytes() {
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+"
        "WdZbrcAAAAASUVORK5CYII=");
}

TEST(GDIPFillSettings, StartsWithTheDocumentedValues) {
    const TGDIPFill fill;
    EXPECT_EQ(fill.Color(), clSilver);
    EXPECT_EQ(fill.ColorTo(), clGray);
    EXPECT_EQ(fill.ColorMirror(), clNone);
    EXPECT_EQ(fill.ColorMirrorTo(), clNone);
    EXPECT_EQ(fill.GradientType(), gtVertical);
    EXPECT_EQ(fill.GradientMirrorType(), gtSolid);
    EXPECT_EQ(fill.HatchStyle(), HatchStyle(0));
    EXPECT_EQ(fill.Opacity(), 255);
    EXPECT_EQ(fill.OpacityMirrorTo(), 255);
    EXPECT_EQ(fill.BorderColor(), clNone);
    EXPECT_EQ(fill.BorderWidth(), 1);
    EXPECT_EQ(fill.Rounding(), 0);
    EXPECT_EQ(fill.RoundingType(), rtBoth);
    EXPECT_EQ(fill.ShadowColor(), clGray);
    EXPECT_EQ(fill.ShadowOffset(), 0);
    EXPECT_EQ(fill.ShadowType(), stRightBottom);
    EXPECT_EQ(fill.Glow(), gmNone);
    EXPECT_EQ(fill.GlowGradientColor(), clWhite);
    EXPECT_EQ(fill.GlowRadialColor(), clWhite);
    EXPECT_EQ(fill.BackGroundPictureMode(), pmOutsideFill);
    EXPECT_EQ(fill.BackGroundPicturePosition(), ppTopLeft);
    EXPECT_EQ(fill.PictureSize(), psOriginal);
    EXPECT_EQ(fill.PictureWidth(), 50);
    EXPECT_EQ(fill.PictureHeight(), 50);
    EXPECT_EQ(fill.PictureAspectMode(), pmStretch);
    EXPECT_FALSE(fill.Focus);
    EXPECT_EQ(fill.FocusColor, 0);
}

TEST(GDIPFillSettings, ASetterNotifiesOnlyWhenTheValueChanges) {
    CountingFill f;
    // Both calls pass the value a new fill already holds, so the count has to stay at 0.
    f.fill.SetColor(clSilver);
    f.fill.SetRounding(0);
    EXPECT_EQ(f.changes, 0);
    f.fill.SetColor(clRed);
    f.fill.SetRoundingType(rtLeft);
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.sender, &f.fill);
}

TEST(GDIPFillSettings, TheUpdateBracketSilencesAndEndsWithoutNotifying) {
    CountingFill f;
    f.fill.BeginUpdate();
    f.fill.SetRounding(10);
    // The picture reports its own changes to the fill, so loading one here shows that the bracket
    // holds back that path as well as the setters.
    f.fill.Picture()->LoadFromBytes(PngBytes());
    f.fill.EndUpdate();
    // EndUpdate does not make up for the silenced changes; a caller that wants a notification
    // after the bracket has to raise it itself.
    EXPECT_EQ(f.changes, 0);
    EXPECT_EQ(f.fill.Rounding(), 10);
    f.fill.EndUpdate();  // below zero is ignored
    // The surplus EndUpdate must not leave the bracket off balance: this setter notifies exactly
    // once again.
    f.fill.SetRounding(11);
    EXPECT_EQ(f.changes, 1);
}

TEST(GDIPFillSettings, APictureChangeNotifiesTheFill) {
    CountingFill f;
    f.fill.BackGroundPicture()->LoadFromBytes(PngBytes());
    // The number of notifications for one load is not fixed here, so only a lower bound is checked
    // and the next step compares with the count taken below.
    EXPECT_GE(f.changes, 1);
    const int before = f.changes;
    TAdvGDIPPicture other;
    other.LoadFromBytes(PngBytes());
    f.fill.SetPicture(&other);
    EXPECT_GT(f.changes, before);
    EXPECT_EQ(f.fill.Picture()->SaveToBytes(), PngBytes());
}

TEST(GDIPFillSettings, AssignCopiesThePublishedSettingsWithOneNotification) {
    TGDIPFill source;
    source.SetColor(clRed);
    source.SetColorMirror(clBlue);
    source.SetGradientMirrorType(gtRadial);
    source.SetOpacityTo(7);
    source.SetBorderColor(0xE3B28D);
    source.SetRounding(10);
    source.SetShadowOffset(10);
    source.SetShadowType(stSurround);
    source.SetGlow(gmRadialGradient);
    source.SetPicturePosition(ppCustom);
    source.SetPictureAspectRatio(true);
    source.SetBackGroundPictureAspectMode(pmNormal);
    source.Picture()->LoadFromBytes(PngBytes());
    source.BackGroundPicture()->LoadFromBytes(PngBytes());
    source.Focus = true;
    source.FocusColor = clRed;
    int sourceChanges = 0;
    // Hooked up after the setters above, so the counter sees only what happens to the source from
    // Assign onwards.
    source.OnChange = [&sourceChanges](TObject*) { ++sourceChanges; };

    CountingFill f;
    f.fill.Assign(&source);
    // A dozen settings and two pictures change, yet the target reports them as one change.
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(sourceChanges, 0);
    EXPECT_EQ(f.fill.Color(), clRed);
    EXPECT_EQ(f.fill.ColorMirror(), clBlue);
    EXPECT_EQ(f.fill.GradientMirrorType(), gtRadial);
    EXPECT_EQ(f.fill.OpacityTo(), 7);
    EXPECT_EQ(f.fill.BorderColor(), 0xE3B28D);
    EXPECT_EQ(f.fill.Rounding(), 10);
    EXPECT_EQ(f.fill.ShadowOffset(), 10);
    EXPECT_EQ(f.fill.ShadowType(), stSurround);
    EXPECT_EQ(f.fill.Glow(), gmRadialGradient);
    EXPECT_EQ(f.fill.PicturePosition(), ppCustom);
    EXPECT_TRUE(f.fill.PictureAspectRatio());
    EXPECT_EQ(f.fill.BackGroundPictureAspectMode(), pmNormal);
    EXPECT_EQ(f.fill.Picture()->SaveToBytes(), PngBytes());
    EXPECT_EQ(f.fill.BackGroundPicture()->SaveToBytes(), PngBytes());
    // Focus, FocusColor and OnChange belong to the target.
    EXPECT_FALSE(f.fill.Focus);
    EXPECT_EQ(f.fill.FocusColor, 0);
    // The target kept its own handler: its count goes from 1 to 2 while the source's stays at 0.
    f.fill.SetColor(clGreen);
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(sourceChanges, 0);
}

TEST(GDIPFillSettings, AssignFromAnotherClassDoesNothing) {
    CountingFill f;
    TAdvGDIPPicture notAFill;
    // A picture is accepted as an argument but is no fill; it is passed over without a
    // notification, and so is null.
    f.fill.Assign(&notAFill);
    f.fill.Assign(nullptr);
    EXPECT_EQ(f.changes, 0);
    EXPECT_EQ(f.fill.Color(), clSilver);
}

}  // namespace
