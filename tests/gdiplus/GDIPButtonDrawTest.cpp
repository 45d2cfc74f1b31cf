// TGDIPButton: the glass layers and their stops, the shadow's room, the flat body, the
// caption and picture layout table, Assign's field list and the update bracket.
#include "gdiplus/GDIPButton.h"
#include "gdiplus/GDIPPictureContainer.h"
#include "platform/gdip/Recorder.h"
#include "tests/gdiplus/GdipCanvas.h"

#include <vector>

namespace {

ARGB Opaque(TColor c) {
    return ColorToOpaqueARGB(c);
}

class ButtonDrawTest : public GdipCanvasTest {
protected:
    ButtonDrawTest() : GdipCanvasTest(200, 80) {}
    // Paints one 120 x 36 face at the origin and returns its fill calls in paint order, so an
    // index into the result is a layer counted from the bottom. Strokes, text and images are
    // dropped by the "GdipFill" prefix test.
    std::vector<GdipRecord> Fills(const String& caption = String(), bool shadow = false,
                                  bool down = false, bool bevel = false) {
        // The recorder has to exist before Draw runs, and the matching records are copied out
        // because they must outlive it.
        const ScopedGdipRecorder recorder;
        face.Draw(&G(), caption, 0, 0, 120, 36, 0, 0, color, clNone, clWhite, clBlack, shadow, down,
                  bevel, false, false, rtBoth, nullptr, 0, 0, true, -1, String());
        std::vector<GdipRecord> fills;
        for (const GdipRecord& r : recorder.Records())
            if (r.operation.rfind("GdipFill", 0) == 0)
                fills.push_back(r);
        return fills;
    }

    TGDIPButton face;
    // Read on each call of Fills, so a test changes the face colour by assigning here first.
    TColor color = RGB(100, 120, 140);
};

TEST_F(ButtonDrawTest, GlassStopsFollowTheGlowPercentage) {
    auto fills = Fills();
    ASSERT_EQ(fills.size(), 3u) << "band, lower half, upper half";
    // The band is the face colour less 40 in each channel: 100, 120, 140 becomes 60, 80, 100.
    EXPECT_EQ(fills[0].colors, std::vector<ARGB>{Opaque(RGB(60, 80, 100))});
    EXPECT_EQ(fills[1].colors,
              (std::vector<ARGB>{Opaque(RGB(60, 80, 100)), Opaque(RGB(200, 220, 240)),
                                 Opaque(RGB(255, 255, 255))}));
    // The upper half mirrors the lower one at the bright end: both have white and the face colour
    // plus 100 as stops, but this one fades to the plain face colour instead of the dark band
    // colour.
    EXPECT_EQ(fills[2].colors, (std::vector<ARGB>{Opaque(RGB(255, 255, 255)),
                                                  Opaque(RGB(200, 220, 240)), Opaque(color)}));
    // The band sits across the middle: m - u = 18 - 6.
    EXPECT_EQ(fills[0].geometry.boundingRect(), QRectF(0, 12, 119, 12));

    // With no glow the three stops of both halves collapse into the face colour. The loop starts
    // at 1 because the band at index 0 is not part of this rule.
    face.SetGlowPercentage(0);
    fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(fills[i].colors, std::vector<ARGB>(3, Opaque(color))) << i;
}

TEST_F(ButtonDrawTest, ShadowTakesRoomAndBevelAddsARing) {
    const auto fills = Fills(String(), true, false, true);
    ASSERT_EQ(fills.size(), 5u) << "shadow, band, halves, ring";
    EXPECT_EQ(fills[0].geometry.boundingRect(), QRectF(2, 2, 116, 34));
    // The body is now 32 high, so its middle is 16 and the band reaches 5 to either side: top 16 -
    // 5 = 11, height 10.
    EXPECT_EQ(fills[1].geometry.boundingRect(), QRectF(0, 11, 113, 10))
        << "the body is 6 narrower and 4 lower after the shadow";
    // The ring is the last fill, so it lies over the body, and being translucent it lets the glass
    // show through.
    EXPECT_EQ(fills[4].colors, std::vector<ARGB>{AlphaColorToARGB(160, clWhite)});
}

TEST_F(ButtonDrawTest, PressedGreyFaceAndFlatBody) {
    color = RGB(128, 128, 128);
    face.SetSimpleLayout(true);
    const auto fills = Fills(String(), false, true);
    // The simple layout replaces band and halves by a single fill, which takes the pressed colour:
    // 128 * 0.7 rounded is 90.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colors, std::vector<ARGB>{Opaque(RGB(90, 90, 90))});
}

TEST_F(ButtonDrawTest, TinyFaceDrawsOnlyTheBand) {
    const ScopedGdipRecorder recorder;
    face.Draw(&G(), String(), 0, 0, 50, 5, 0, 0, color, clNone, clWhite, clBlack, false, false,
              true, false, false, rtBoth, nullptr, 0, 0, true, -1, String());
    std::vector<std::vector<ARGB>> colours;
    // A fill call with an empty shape is still recorded, so shapes without height are left out
    // before counting what can be seen.
    for (const GdipRecord& r : recorder.Records())
        if (r.operation.rfind("GdipFill", 0) == 0 && r.geometry.boundingRect().height() > 0)
            colours.push_back(r.colors);
    ASSERT_EQ(colours.size(), 1u) << "the band has no height and the halves no path";
    EXPECT_EQ(colours[0], std::vector<ARGB>{AlphaColorToARGB(160, clWhite)}) << "the ring";
}

TEST_F(ButtonDrawTest, CaptionDrawnCentredInTheTextColour) {
    const ScopedGdipRecorder recorder;
    face.Draw(&G(), QStringLiteral("&Read"), 0, 0, 120, 36, 0, 0, color, clNone, clWhite, clRed,
              false, false, false, false, false, rtBoth, nullptr, 0, 0, true, -1, String());
    const GdipRecord* text = nullptr;
    for (const GdipRecord& r : recorder.Records())
        if (r.operation == "GdipDrawString")
            text = &r;
    ASSERT_NE(text, nullptr);
    // The ampersand reaches GDI+ inside the string; the button does not strip it beforehand.
    EXPECT_EQ(text->text, "&Read");
    EXPECT_EQ(text->colors, std::vector<ARGB>{Opaque(clRed)});
}

// Layout with a fixed caption box of 40 x 14.
class ButtonLayoutTest : public ::testing::Test {
protected:
    // Runs Layout with a measuring callback that notes the rectangle offered to the text in
    // measuredIn and answers with the fixed box. If Layout does not call it, measuredIn keeps its
    // former value.
    TGDIPButtonFaceLayout Place(int pw, int ph, bool down = false, bool caption = true) {
        return face.Layout(caption, 0, 0, 120, 36, 0, 0, down, false, false, pw, ph,
                           [this](const TGPRectF& lr) {
                               measuredIn = lr;
                               return MakeGPRectF(0, 0, 40, 14);
                           });
    }
    TGDIPButton face;
    TGPRectF measuredIn{};
};

TEST_F(ButtonLayoutTest, VerticalTextTurnsThePictureSide) {
    // With vertical text, left becomes top and right becomes bottom, and right-to-left reading
    // swaps these two results. Top and bottom become left and right whatever the reading
    // direction, and blNone stays as it is.
    const struct {
        GDIPFill::TGDIPButtonLayout layout;
        bool rtl;
        GDIPFill::TGDIPButtonLayout expected;
    } cases[] = {
        {GDIPFill::blPictureLeft, false, GDIPFill::blPictureTop},
        {GDIPFill::blPictureRight, false, GDIPFill::blPictureBottom},
        {GDIPFill::blPictureBottom, false, GDIPFill::blPictureRight},
        {GDIPFill::blPictureTop, false, GDIPFill::blPictureLeft},
        {GDIPFill::blPictureLeft, true, GDIPFill::blPictureBottom},
        {GDIPFill::blPictureRight, true, GDIPFill::blPictureTop},
        {GDIPFill::blPictureBottom, true, GDIPFill::blPictureRight},
        {GDIPFill::blPictureTop, true, GDIPFill::blPictureLeft},
        {GDIPFill::blNone, false, GDIPFill::blNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EffectiveButtonLayout(c.layout, true, c.rtl), c.expected) << int(c.layout);
    // Horizontal text leaves the layout alone, even with the right-to-left flag set.
    EXPECT_EQ(EffectiveButtonLayout(GDIPFill::blPictureTop, false, true), GDIPFill::blPictureTop);
}

TEST_F(ButtonLayoutTest, CaptionWithoutPicture) {
    const TGDIPButtonFaceLayout up = Place(0, 0);
    EXPECT_EQ(measuredIn.Width, 116);
    EXPECT_EQ(up.LayoutRect.X, 4);
    EXPECT_EQ(up.LayoutRect.Y, 12) << "(36 - 14) / 2 below y + ShiftDown";
    EXPECT_EQ(up.LayoutRect.Y, 12);
    EXPECT_EQ(up.LayoutRect.Width, 112);
    EXPECT_EQ(up.PictureRect.Width, 0);
    const TGDIPButtonFaceLayout down = Place(0, 0, true);
    EXPECT_EQ(measuredIn.X, 1) << "ShiftDown moves the layout rectangle";
    EXPECT_EQ(measuredIn.Y, 1);
    // The pressed caption gets the same Y as the raised one, (36 - 14) / 2 + 1 = 12; the shift
    // shows in the rectangle given to the measuring callback.
    EXPECT_EQ(down.LayoutRect.Y, 12);
}

TEST_F(ButtonLayoutTest, OddSpacingTakesAPixelMore) {
    face.SetSpacing(3);
    Place(16, 16);
    // Picture and spacing take 16 + 3 = 19 and the odd spacing one pixel more, leaving 96. Spacing
    // 4 takes 16 + 4 = 20 and leaves 96 as well, so 3 and 4 give the text equal room.
    EXPECT_EQ(measuredIn.Width, 116 - 19 - 1);
    EXPECT_EQ(measuredIn.X, 2);
    face.SetSpacing(4);
    Place(16, 16);
    EXPECT_EQ(measuredIn.Width, 116 - 20);
}

TEST_F(ButtonLayoutTest, PicturePlacePerLayoutAndAlignment) {
    face.SetSpacing(4);
    // Side layouts centre the picture vertically: (36 - 16) / 2 = 10. Below the caption its Y is 1
    // + 14 + 4 = 19, from P.Y, caption height and spacing. Centred across the face, X is (120 -
    // 16) / 2 = 52.
    const struct {
        GDIPFill::TGDIPButtonLayout layout;
        TAlignment alignment;
        float x, y;
    } cases[] = {
        // Left of the caption: the caption box is centred in LR (x 2 + (96 - 40) / 2 = 30),
        // then pushed right by the picture and the spacing: P.X = 30 + 16 + 4 = 50.
        {GDIPFill::blPictureLeft, taLeftJustify, 4, 10},
        {GDIPFill::blPictureLeft, taRightJustify, 30, 10},
        {GDIPFill::blPictureLeft, taCenter, 17, 10},  // 50 - (50 + 16) / 2
        // Right: P.X = 2 + (96 - 40) / 2 = 30.
        {GDIPFill::blPictureRight, taLeftJustify, 74, 10},  // 30 + 40 + 4
        {GDIPFill::blPictureRight, taRightJustify, 100, 10},
        {GDIPFill::blPictureRight, taCenter, 87, 10},  // 70 + (120 - 70 - 16) / 2
        // Below and above the caption; P.Y = (36 - 20 - 14) / 2 = 1 (above: + 20).
        {GDIPFill::blPictureBottom, taCenter, 52, 19},
        {GDIPFill::blPictureTop, taCenter, 52, 1},
        {GDIPFill::blNone, taCenter, 52, 10},
    };
    for (const auto& c : cases) {
        face.SetLayout(c.layout);
        face.SetPictureAlignment(c.alignment);
        const TGDIPButtonFaceLayout out = Place(16, 16);
        EXPECT_EQ(out.PictureRect.X, c.x) << int(c.layout) << "/" << int(c.alignment);
        EXPECT_EQ(out.PictureRect.Y, c.y) << int(c.layout) << "/" << int(c.alignment);
    }
}

TEST_F(ButtonLayoutTest, PictureWithoutCaptionAndShiftDown) {
    face.SetPictureAlignment(taCenter);
    const TGDIPButtonFaceLayout out = Place(16, 16, true, false);
    // Without a caption the picture is centred in the whole face, at 52 and 10, and the pressed
    // state then adds the shift of 1 to both.
    EXPECT_EQ(out.PictureRect.X, 52 + 1);
    EXPECT_EQ(out.PictureRect.Y, 10 + 1);
}

TEST(GDIPButton, AssignCopiesTheLookOnly) {
    TGDIPButton source;
    source.SetPictureStretch(true);
    source.Font()->SetName(QStringLiteral("Tahoma"));
    source.SetLayout(GDIPFill::blPictureTop);
    source.SetSpacing(7);
    source.SetShiftDown(2);
    source.SetAlignment(taLeftJustify);
    source.SetPictureAlignment(taCenter);
    source.SetFocusColor(clRed);
    source.SetSimpleLayout(true);
    source.SetPictureStretchMode(pmStretch);
    source.SetGlowPercentage(40);
    source.SetWordWrapping(false);
    // Rounding, picture name and image index are set on the source to show that Assign leaves them
    // out: the target keeps 8, an empty name and -1.
    source.SetRounding(2);
    source.SetPictureName(QStringLiteral("p"));
    source.SetImageIndex(3);
    TGDIPButton target;
    int changes = 0;
    target.OnChange = [&changes](TObject*) { ++changes; };
    target.Assign(&source);
    EXPECT_TRUE(target.PictureStretch());
    EXPECT_EQ(target.Font()->Name(), "Tahoma");
    EXPECT_EQ(target.Layout(), GDIPFill::blPictureTop);
    EXPECT_EQ(target.Spacing(), 7);
    EXPECT_EQ(target.ShiftDown(), 2);
    EXPECT_EQ(target.Alignment(), taLeftJustify);
    EXPECT_EQ(target.PictureAlignment(), taCenter);
    EXPECT_EQ(target.FocusColor(), clRed);
    EXPECT_TRUE(target.SimpleLayout());
    EXPECT_EQ(target.PictureStretchMode(), pmStretch);
    EXPECT_EQ(target.GlowPercentage(), 40);
    EXPECT_FALSE(target.WordWrapping());
    EXPECT_EQ(target.Rounding(), 8) << "not copied";
    EXPECT_TRUE(target.PictureName().isEmpty());
    EXPECT_EQ(target.ImageIndex(), -1);
    // At least one notification is required, but the exact number is left open.
    EXPECT_GE(changes, 1);
}

TEST(GDIPButton, UpdateBracketFontEventsAndNotification) {
    TGDIPButton face;
    std::vector<std::string> events;
    face.OnChange = [&events](TObject*) { events.push_back("change"); };
    face.OnFontChange = [&events](TObject*) { events.push_back("font"); };
    face.Font()->SetSize(12);
    // The order counts: a font change reports the general change first and the font event second.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "font"}));
    events.clear();
    face.EndUpdate();  // unbalanced: silences Changed until balanced again
    face.SetSpacing(9);
    EXPECT_TRUE(events.empty());
    face.BeginUpdate();
    face.SetSpacing(10);
    // One entry proves two things: events flow again once the bracket is balanced, and the spacing
    // change made while it was not is never reported afterwards.
    EXPECT_EQ(events, std::vector<std::string>{"change"});

    EXPECT_TRUE(face.FontIsStored());
    // Without a handler the font counts as stored; a handler can override that through the
    // reference.
    face.OnIsFontStored = [](TObject*, bool& stored) { stored = false; };
    EXPECT_FALSE(face.FontIsStored());

    TGDIPPictureContainer container(nullptr);
    TComponent owner(nullptr);
    face.SetPictureContainer(&container);
    // The container is dropped only when it is being removed and an owner is given. The insert and
    // the removal without an owner must therefore leave it in place.
    face.DoNotification(&owner, &container, TOperation::opInsert);
    EXPECT_EQ(face.PictureContainer(), &container);
    face.DoNotification(nullptr, &container, TOperation::opRemove);
    EXPECT_EQ(face.PictureContainer(), &container) << "no owner";
    face.DoNotification(&owner, &container, TOperation::opRemove);
    EXPECT_EQ(face.PictureContainer(), nullptr);
}

}  // namespace
