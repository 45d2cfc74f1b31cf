// TAdvSmoothLabel: the shadow caption following the caption, placements from the control's
// origin, the caption brushes, sizing (also without a parent) and the image export.
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/GDIPFill.h"
#include "platform/gdip/Recorder.h"
#include "smooth/AdvSmoothLabel.h"
#include "tests/smooth/SmoothForm.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// Counts its paints, so a test can show that a call caused no repaint. The painting itself is left
// to the base class, which keeps the rendered result that of a plain label.
class CountingLabel : public TAdvSmoothLabel {
public:
    using TAdvSmoothLabel::TAdvSmoothLabel;
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TAdvSmoothLabel::Paint();
    }
};

// Puts one CountingLabel on the test form and counts its OnChange calls. Several tests rely on the
// label's starting size of 280 by 50, which gives a layout rectangle of 279 by 49.
class SmoothLabelTest : public SmoothForm {
protected:
    void SetUp() override {
        SmoothForm::SetUp();
        label = Place<CountingLabel>(10, 10);
        label->OnChange = [this](TObject*) { ++changes; };
    }
    // The text draws of one paint, in order (the pending one is finished first).
    std::vector<GdipRecord> TextDraws() {
        UiInput::ProcessEvents();
        // The recorder starts after the pending events have run, so a repaint still waiting from
        // an earlier setter cannot add its draws to those of the Render below.
        const ScopedGdipRecorder recorder;
        UiPixels::Render(label);
        std::vector<GdipRecord> draws;
        for (const GdipRecord& r : recorder.Records()) {
            // Other recorded operations, such as those of the fill, are dropped. An empty result
            // therefore means that no text was drawn, not that nothing was painted.
            if (r.operation == "GdipDrawString")
                draws.push_back(r);
        }
        return draws;
    }
    CountingLabel* label = nullptr;
    int changes = 0;
};

TEST_F(SmoothLabelTest, ShadowCaptionFollowsTheCaptionAndTheSameTextChangesNothing) {
    Show();
    label->Caption()->SetText(QStringLiteral("Busy"));
    EXPECT_EQ(label->CaptionShadow()->Text(), QStringLiteral("Busy"));
    EXPECT_GE(changes, 1);
    UiInput::ProcessEvents();
    // Both counters are read after ProcessEvents, when the repaint caused by the first SetText is
    // already counted. Read earlier, that late paint would look like one caused by the second
    // SetText.
    const int changed = changes;
    const int paints = label->paints;
    label->Caption()->SetText(QStringLiteral("Busy"));
    UiInput::ProcessEvents();
    EXPECT_EQ(changes, changed);
    EXPECT_EQ(label->paints, paints) << "nothing repainted";

    // With the following switched off, the shadow keeps the last text it was given, "Busy", while
    // the caption goes on to "Idle".
    label->SetAutoShadowCaption(false);
    label->Caption()->SetText(QStringLiteral("Idle"));
    EXPECT_EQ(label->CaptionShadow()->Text(), QStringLiteral("Busy"));
    EXPECT_EQ(label->Version(), QStringLiteral("1.6.0.2"));
}

TEST_F(SmoothLabelTest, BottomRightIsFlushWithTheControl) {
    label->Caption()->SetText(QStringLiteral("Log"));
    label->Caption()->SetLocation(plBottomRight);
    Show();
    const auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 1u);
    // The box is the recorded rectangle of the text draw. The layout rectangle is one less than
    // the control each way, so flush means 280 - 1 = 279 on the right and 50 - 1 = 49 at the
    // bottom.
    const QRectF box = draws[0].geometry.boundingRect();
    EXPECT_NEAR(box.right(), 279, 0.01);
    EXPECT_NEAR(box.bottom(), 49, 0.01);
    // Guards against an empty box, which could touch the corner and pass the two checks above.
    EXPECT_GT(box.width(), 20);
}

TEST_F(SmoothLabelTest, OffsetsCountFromTheOriginWhenTheFillShadowShrinksTheArea) {
    label->SetTransparent(false);
    label->Fill()->SetShadowType(stSurround);
    label->Fill()->SetShadowOffset(6);
    label->Fill()->SetShadowColor(clGray);
    label->Caption()->SetText(QStringLiteral("Log"));
    label->Caption()->SetLocation(plBottomRight);
    Show();
    // The same fill is run once on a scratch bitmap of the label's size to learn the rectangle it
    // leaves for the text. The expected values then follow the fill's own arithmetic instead of
    // fixed numbers.
    TGPBitmap scratch(280, 50);
    TGPGraphics g(&scratch);
    const TGPRectF area = label->Fill()->Fill(&g, MakeGPRectF(0, 0, 279, 49));
    ASSERT_LT(area.Width, 279) << "the shadow shrinks the area";
    const auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 1u);
    const QRectF box = draws[0].geometry.boundingRect();
    // The left edge is the area's width less the text's width, plus 6, the same number as the
    // shadow offset set above. The area's own X and Y are not part of the sum.
    EXPECT_NEAR(box.x(), area.Width - box.width() + 6, 0.01);
    EXPECT_NEAR(box.y(), area.Height - box.height() + 6, 0.01);
}

TEST_F(SmoothLabelTest, CustomPlaceHoldsForCaptionAndShadow) {
    label->Caption()->SetText(QStringLiteral("Log"));
    label->Caption()->SetLocation(plCustom);
    // Both texts must be set to plCustom, as each has its own location. The shadow's own Left and
    // Top are not set in this test; the expected point comes from the caption's.
    label->CaptionShadow()->SetLocation(plCustom);
    label->Caption()->SetLeft(10);
    label->Caption()->SetTop(5);
    label->SetCaptionShadowVisible(true);
    label->SetCaptionShadowOffsetLeft(3);
    label->SetCaptionShadowOffsetTop(2);
    Show();
    const auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 2u);
    // The shadow lands at the caption's place plus its offsets: 10 + 3 = 13 and 5 + 2 = 7. It has
    // to be drawn first, or it would cover the caption.
    EXPECT_EQ(draws[0].geometry.boundingRect().topLeft(), QPointF(13, 7)) << "shadow first";
    EXPECT_EQ(draws[1].geometry.boundingRect().topLeft(), QPointF(10, 5));
    // A visible shadow with an empty text draws only the caption.
    label->SetAutoShadowCaption(false);
    label->CaptionShadow()->SetText(String());
    EXPECT_EQ(TextDraws().size(), 1u);
}

TEST_F(SmoothLabelTest, BrushesRadialHidesAndNoEndColourGivesOne) {
    label->Caption()->SetText(QStringLiteral("Log"));
    label->Caption()->SetColorStart(clRed);
    // Without an end colour there is nothing to blend towards, so the colours recorded for the
    // text draw must all be the start colour at full opacity.
    label->Caption()->SetColorEnd(clNone);
    Show();
    auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 1u);
    // The loop below would pass without checking anything if no colour had been recorded, so that
    // case is ruled out first.
    ASSERT_FALSE(draws[0].colors.empty());
    for (const ARGB c : draws[0].colors)
        EXPECT_EQ(c, ColorToOpaqueARGB(clRed));
    // A radial gradient leaves the caption without a text draw at all, rather than with one in
    // some other colour.
    label->Caption()->SetGradientType(gtRadial);
    EXPECT_TRUE(TextDraws().empty());
}

// A caption changed to a longer one is painted to its last character: the text is drawn in
// the box it was measured in, and nothing of it is trimmed away.
TEST_F(SmoothLabelTest, ChangedCaptionIsPaintedToItsEnd) {
    // The form is widened first so that the 610 pixel label, which has to hold the longest text,
    // fits on it.
    form_->SetBounds(0, 0, 700, 300);
    label->SetBounds(0, 0, 610, 40);
    label->Caption()->SetText(QStringLiteral("Busy Downloading Log - 0"));
    Show();
    // The short caption is painted once before the loop, so the longer texts replace one that was
    // already measured and drawn. The captions grow from 24 to 29 and then 33 characters.
    Render(label);
    for (const char16_t* text :
         {u"Busy Downloading Log - 123456", u"Busy Downloading Log - 2147483647"}) {
        label->Caption()->SetText(QString::fromUtf16(text));
        const auto draws = TextDraws();
        ASSERT_EQ(draws.size(), 1u);
        // The text's own end: the box less the 1/6 em padding of a 20-point font.
        const double pad = 20.0 * 96 / 72 / 6;
        // The padding is 20 * 96 / 72 = 26.67 pixels for the em, and a sixth of that is about 4.4.
        // The cast drops the fraction.
        const int end = int(draws[0].geometry.boundingRect().right() - pad);
        const QImage image = Render(label);
        // Stays at -1 when no ink is found, so a label that painted no text fails the check below.
        int lastInk = -1;
        // Columns are scanned from left to right, so the last assignment leaves the rightmost
        // column holding ink. A pixel counts as ink when it differs from the button face colour by
        // more than the tolerance of 40, which skips faint smoothing.
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (!UiPixels::ColorsNear(UiPixels::PixelAt(image, x, y), clBtnFace, 40))
                    lastInk = x;
            }
        }
        // Three pixels are allowed because the last glyph need not fill its advance up to the end.
        // A missing digit would leave a wider gap than that.
        EXPECT_GE(lastInk, end - 3)
            << QString::fromUtf16(text).toStdString() << ": the last character is not painted";
    }
}

TEST_F(SmoothLabelTest, OnePixelLabelPaintsNothing) {
    label->Caption()->SetText(QStringLiteral("Log"));
    label->SetTransparent(false);
    // A width of 1 makes the layout rectangle 0 wide. The label is opaque here, so the empty
    // record list shows that the fill is skipped along with the text.
    label->SetWidth(1);
    Show();
    const ScopedGdipRecorder recorder;
    Render(label);
    EXPECT_TRUE(recorder.Records().empty());
}

TEST_F(SmoothLabelTest, AutoSizeSwitchedOffStillResizesOnce) {
    label->Caption()->SetText(QStringLiteral("Busy Downloading Log - 0"));
    label->SetAutoSize(true);
    // Keeps the size that fits the text, as the switch-off further down has to bring back exactly
    // these values.
    const int w = label->Width();
    const int h = label->Height();
    EXPECT_NE(w, 280);
    EXPECT_GT(h, 10);
    // While loading, the new bounds stay as they are given. Without this, auto size would be free
    // to pull 400 by 90 back to the text's size and the test would have nothing to restore.
    label->BeginLoading();
    label->SetBounds(10, 10, 400, 90);  // no Resize while loading
    ASSERT_EQ(label->Width(), 400);
    // Writing the property resizes the label once more even though the new value is False and
    // loading is still on, so 400 by 90 goes back to w by h.
    label->SetAutoSize(false);
    EXPECT_EQ(label->Width(), w);
    EXPECT_EQ(label->Height(), h);
    label->EndLoading();
}

TEST_F(SmoothLabelTest, LabelWithoutParentSizesItself) {
    // With no parent the label must find a way to measure its text by itself. The limits below are
    // loose because the width depends on the font; staying under 280 shows that the label shrank
    // from its starting width.
    TAdvSmoothLabel orphan(nullptr);
    orphan.Caption()->SetText(QStringLiteral("Log - 0"));
    orphan.SetAutoSize(true);
    EXPECT_GT(orphan.Width(), 30);
    EXPECT_LT(orphan.Width(), 280);
    EXPECT_GT(orphan.Height(), 10);
}

TEST_F(SmoothLabelTest, SaveToImageWritesPngOfTheAskedSizeAndGifNothing) {
    label->Caption()->SetText(QStringLiteral("Log"));
    QTemporaryDir dir;
    const String png = dir.filePath(QStringLiteral("label.png"));
    label->SaveToImage(png, 64, 32, itPNG, 90);
    // An image that could not be loaded has size 0 by 0, so the size check also proves that the
    // file was written and can be read. The label itself is 280 by 50, so the size must come from
    // the arguments.
    const QImage saved(png);
    EXPECT_EQ(saved.size(), QSize(64, 32));
    const String gif = dir.filePath(QStringLiteral("label.gif"));
    // GIF is refused quietly: the call returns normally and leaves no file. A caller that needs to
    // know has to look for the file.
    EXPECT_NO_THROW(label->SaveToImage(gif, 64, 32, itGIF, 90));
    EXPECT_FALSE(QFile::exists(gif));
}

TEST_F(SmoothLabelTest, AssignCopiesSettingsAndCaptionsButNotTheFont) {
    label->Caption()->SetText(QStringLiteral("Log"));
    // A size other than the default of 20 is needed here, or a copied font could not be told from
    // one left alone.
    label->Caption()->Font()->SetSize(30);
    label->SetWordWrap(true);
    label->SetCaptionShadowOffsetTop(4);
    auto* copy = Place<TAdvSmoothLabel>(10, 100);
    copy->Assign(label);
    EXPECT_EQ(copy->Caption()->Text(), QStringLiteral("Log"));
    // The copy keeps its own font size while taking over the text, the word wrap and the shadow
    // offset.
    EXPECT_EQ(copy->Caption()->Font()->Size(), 20);
    EXPECT_TRUE(copy->WordWrap());
    EXPECT_EQ(copy->CaptionShadowOffsetTop(), 4);
}

}  // namespace
