/*
 * Checks bevel geometry, the colours of the drawn frames, and when a change of settings takes
 * effect. The first tests paint bevel objects straight into bitmaps; the later ones put panels and
 * bevel controls on a yellow form, which makes unfilled areas easy to tell apart. A control's
 * inset is the sum of the total widths of its visible bevels, so changing one moves the aligned
 * child. The last tests cover update brackets and loading, during which some changes are held
 * back.
 */
#include "instruments/AbBevel.h"
#include "instruments/AbBtnBevel.h"
#include "instruments/AbPanel.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

using UiPixels::PixelIs;

namespace {

// Red, green and blue are equal, so the value reads the same in either byte order.
constexpr TColor kShadow = TColor(0xA0A0A0);

// The default width 2 and spacing 5 make 7, and each line adds one pixel, up to 9 with both. The
// painting calls shrink the rectangle passed to them to the content area, with or without the
// fill.
TEST(SBevelTest, TotalWidthAndContentRectangle) {
    const struct {
        TBevelLine line;
        int total;
    } cases[] = {{blNone, 7}, {blOuter, 8}, {blInner, 8}, {blBoth, 9}};
    for (const auto& c : cases) {
        TAbSBevel bevel;
        bevel.SetBevelLine(c.line);
        EXPECT_EQ(bevel.TotalWidth(), c.total) << c.line;
        TBitmap bitmap(100, 80);
        TRect r(0, 0, 100, 80);
        bevel.PaintFilledBevel(bitmap.Canvas(), r);
        EXPECT_EQ(r, TRect(c.total, c.total, 100 - c.total, 80 - c.total)) << c.line;
        TRect outline(0, 0, 100, 80);
        bevel.PaintBevel(bitmap.Canvas(), outline);
        EXPECT_EQ(outline, r) << c.line;
    }
}

TEST(SBevelTest, OffsetsWidthAndChangeNotification) {
    TAbSBevel bevel;
    int changes = 0;
    bevel.OnChange = [&](TObject*) { ++changes; };
    bevel.SetBevelLine(blBoth);
    bevel.Offset()->SetLeft(1);
    bevel.Offset()->SetTop(2);
    bevel.Offset()->SetRight(3);
    bevel.Offset()->SetBottom(4);
    bevel.SurfaceGrad()->SetVisible(true);
    // One change each for the line, the four offsets and the gradient's visibility: the nested
    // objects report through their owner's event.
    EXPECT_EQ(changes, 6);
    bevel.SetWidth(-1);   // ignored
    bevel.SetSpacing(5);  // unchanged
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(bevel.Width(), 2);

    TBitmap bitmap(100, 80);
    TRect r(0, 0, 100, 80);
    bevel.PaintFilledBevel(bitmap.Canvas(), r);
    // Each side loses the total width 9 plus its own offset: left 9 + 1, top 9 + 2, right 100 - 9
    // - 3, bottom 80 - 9 - 4.
    EXPECT_EQ(r, TRect(10, 11, 88, 67));

    // Assign copies everything with one notification.
    TAbSBevel copy;
    int copyChanges = 0;
    copy.OnChange = [&](TObject*) { ++copyChanges; };
    copy.Assign(&bevel);
    EXPECT_EQ(copyChanges, 1);
    // Offsets are not part of the total width, so it is still 9.
    EXPECT_EQ(copy.TotalWidth(), 9);
    EXPECT_EQ(copy.Offset()->Bottom(), 4);
    EXPECT_TRUE(copy.SurfaceGrad()->Visible());
}

// Ring i of 4 lies (i + 1) / 4 of the way to the end colour, so the outermost ring is already one
// step in. The highlight step is 45 / 4 = 11.25: ring 0 gives 210 + 11 = 221 raised and 255 - 11 =
// 244 sunken. On the right side x = 19 is ring 0 and x = 16 is ring 3.
TEST(BtnBevelTest, RingsBlendFromTheirStartToTheirEndColours) {
    TAbBtnBevel bevel;
    bevel.SetWidth(4);
    bevel.SetWidth(-1);  // ignored
    EXPECT_EQ(bevel.Width(), 4);
    const auto grey = [](int v) { return TColor(RGB(v, v, v)); };
    const struct {
        bool raised;
        int x, y;
        TColor color;
    } cases[] = {
        // Raised: highlight 210 -> 255 top-left, shadow 0 -> 160 bottom-right, ring by ring.
        {true, 0, 9, grey(221)},
        {true, 1, 9, grey(232)},
        {true, 3, 9, grey(255)},
        {true, 19, 9, grey(40)},
        {true, 18, 9, grey(80)},
        {true, 16, 9, grey(160)},
        {true, 10, 10, clBtnFace},
        // Sunken: shadow 160 -> 0 top-left, highlight 255 -> 210 bottom-right.
        {false, 0, 9, grey(120)},
        {false, 3, 9, grey(0)},
        {false, 19, 9, grey(244)},
        {false, 16, 9, grey(210)},
    };
    for (const auto& c : cases) {
        TBitmap bitmap(20, 20);
        TRect r(0, 0, 20, 20);
        bevel.PaintFrame(bitmap.Canvas(), r, clBtnFace, true, c.raised);
        EXPECT_EQ(r, TRect(4, 4, 16, 16));
        EXPECT_TRUE(PixelIs(bitmap.ToImage(), c.x, c.y, c.color))
            << (c.raised ? "raised " : "sunken ") << c.x << "," << c.y;
    }
}

class FramedFormTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 300, 300);
        form_->SetColor(clYellow);
    }
    void TearDown() override {
        // Controls that the tests create with new are given this form as owner and are not deleted
        // by the tests.
        form_.reset();
        ApplicationFixture::TearDown();
    }
    std::unique_ptr<TForm> form_;
};

// Each bevel takes 2 + 1 + 5 = 8 pixels, so two make 16. An outer spacing of 7 makes that 10 + 8 =
// 18, and with the outer bevel switched off 8 remain.
TEST_F(FramedFormTest, MainWindowPanelInsetsItsChildrenBy16Pixels) {
    auto* panel = new TAbPanel(form_.get());
    panel->SetParent(form_.get());
    panel->SetBounds(10, 10, 175, 178);
    panel->BevelInner()->SetColor(clLime);
    auto* child = new TAbBevel(form_.get());
    child->SetParent(panel);
    child->SetAlign(alClient);
    EXPECT_EQ(child->BoundsRect(), TRect(16, 16, 175 - 16, 178 - 16));
    // A changed bevel realigns at once.
    panel->BevelOuter()->SetSpacing(7);
    EXPECT_EQ(child->BoundsRect(), TRect(18, 18, 175 - 18, 178 - 18));
    panel->SetOptions(opBevelInner);
    EXPECT_EQ(child->BoundsRect(), TRect(8, 8, 175 - 8, 178 - 8));
}

TEST_F(FramedFormTest, PanelFramePixels) {
    auto* panel = new TAbPanel(form_.get());
    panel->SetParent(form_.get());
    panel->SetBounds(10, 10, 100, 100);
    panel->BevelInner()->SetColor(clLime);
    UiInput::ShowForm(form_.get());
    const QImage image = UiPixels::Render(panel);
    // From the left edge inwards: outer line at 0, raised frame at 1 and 2, spacing 3 to 7,
    // lowered frame at 8 and 9, inner line at 10, inner spacing 11 to 15, content from 16. The far
    // sides mirror this from 99 down.
    const struct {
        int x, y;
        TColor color;
        const char* what;
    } cases[] = {
        {0, 0, clBlack, "outer line"},
        {99, 99, clBlack, "outer line, far corner"},
        {1, 50, clWhite, "raised frame: highlight left"},
        {2, 2, clWhite, "raised frame: second ring"},
        {98, 50, kShadow, "raised frame: shadow right"},
        {50, 97, kShadow, "raised frame: shadow bottom, second ring"},
        {5, 50, clBtnFace, "outer spacing"},
        {8, 50, kShadow, "lowered frame: shadow left"},
        {91, 50, clWhite, "lowered frame: highlight right"},
        {10, 50, clBlack, "inner line"},
        {89, 89, clBlack, "inner line, far corner"},
        {12, 50, clLime, "inner surface"},
        {50, 50, clLime, "inner surface centre"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PixelIs(image, c.x, c.y, c.color)) << c.what;
    }
    EXPECT_EQ(panel->InnerRect(), TRect(16, 16, 84, 84));
}

TEST_F(FramedFormTest, TransparentBevelDrawsOnlyItsFrames) {
    auto* bevel = new TAbBevel(form_.get());
    bevel->SetParent(form_.get());
    bevel->SetBounds(20, 20, 100, 100);
    UiInput::ShowForm(form_.get());
    // Shows that the centre is filled by default, so the yellow found there later comes from the
    // option.
    EXPECT_TRUE(PixelIs(UiPixels::Render(form_.get()), 70, 70, clBtnFace));
    bevel->SetOptions(opBevelInner | opBevelOuter | opTranparent);
    // Coordinates are the form's and the bevel starts at 20, so x = 25 lies in the outer spacing
    // and x = 30 on the inner line.
    const QImage image = UiPixels::Render(form_.get());
    EXPECT_TRUE(PixelIs(image, 70, 70, clYellow)) << "the parent shows through";
    EXPECT_TRUE(PixelIs(image, 25, 70, clYellow)) << "no fill in the spacing";
    EXPECT_TRUE(PixelIs(image, 20, 70, clBlack)) << "outer line";
    EXPECT_TRUE(PixelIs(image, 21, 70, clWhite)) << "raised frame";
    EXPECT_TRUE(PixelIs(image, 30, 70, clBlack)) << "inner line";
}

// A bevel that counts its settings changes.
class CountingBevel : public TAbBevel {
public:
    using TAbBevel::TAbBevel;
    int changes = 0;

protected:
    void SettingsChanged(TObject* sender) override {
        // Counts calls to this method, before the base class acts on them.
        ++changes;
        TAbBevel::SettingsChanged(sender);
    }
};

// An unmatched EndUpdate leaves the count at 0 but still notifies once. Inside the nested bracket
// the Options change waits, while the inner bevel's width change notifies at once. Only the
// EndUpdate that brings the count back to 0 sends the held notice, making three.
TEST_F(FramedFormTest, UpdateBracket) {
    CountingBevel bevel(nullptr);
    bevel.EndUpdate();  // without BeginUpdate
    EXPECT_EQ(bevel.UpdateCount(), 0);
    EXPECT_EQ(bevel.changes, 1);

    bevel.BeginUpdate();
    bevel.BeginUpdate();
    bevel.SetOptions(opBevelOuter);
    bevel.BevelInner()->SetWidth(4);
    EXPECT_EQ(bevel.changes, 2) << "a bevel's change is not held back, Options is";
    bevel.EndUpdate();
    EXPECT_EQ(bevel.changes, 2);
    bevel.EndUpdate();
    EXPECT_EQ(bevel.changes, 3);

    TAbPanel panel(nullptr);
    panel.EndUpdate();
    EXPECT_EQ(panel.UpdateCount(), 0);
}

// A panel added to a loading form has an update count of 1, which the form's EndLoading releases.
// The spacing of 9 set meanwhile is kept: the outer bevel takes 12 and the inner 8, giving 20.
// Later changes realign the child at once.
TEST_F(FramedFormTest, LoadingHoldsBackChangesUntilLoaded) {
    form_->BeginLoading();
    auto* panel = new TAbPanel(form_.get());
    panel->SetParent(form_.get());
    panel->SetBounds(0, 0, 175, 178);
    auto* child = new TAbBevel(form_.get());
    child->SetParent(panel);
    EXPECT_EQ(panel->UpdateCount(), 1);
    panel->BevelOuter()->SetSpacing(9);
    form_->EndLoading();
    EXPECT_EQ(panel->UpdateCount(), 0);
    child->SetAlign(alClient);
    EXPECT_EQ(child->BoundsRect(), TRect(20, 20, 175 - 20, 178 - 20));
    panel->BevelOuter()->SetSpacing(5);
    EXPECT_EQ(child->BoundsRect(), TRect(16, 16, 175 - 16, 178 - 16));
}

}  // namespace
