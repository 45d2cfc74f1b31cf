#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusDraw.h"
#include "platform/graphics/ImageList.h"

#include "tests/instruments/InstrumentForm.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

using namespace AdvOfficeStatusBar;
using UiPixels::CountPixels;
using UiPixels::PixelAt;

constexpr TColor kBorder = TColor(0x825A3B);

// The main window's bar: 1008 x 26, two centred 500-px HTML panels, the grip on.
class StatusPaintTest : public InstrumentForm {
protected:
    void SetUp() override {
        InstrumentForm::SetUp();
        form_->SetClientWidth(1008);
        form_->SetClientHeight(200);
        bar_ = new TAdvOfficeStatusBar(form_.get());
        bar_->SetParent(form_.get());
        bar_->SetHeight(26);
        for (const char* text : {"SMS Command", "Command Status"}) {
            TAdvOfficeStatusPanel* const panel = bar_->Panels()->Add();
            panel->SetWidth(500);
            panel->SetAlignment(taCenter);
            panel->SetText(QString::fromLatin1(text));
        }
        Show();
    }
    // Dark text pixels in a rectangle of the rendered bar.
    static int Ink(const QImage& Image, const TRect& Rect) {
        return CountPixels(Image, Rect, clBlack, 100);
    }

    GdiplusSession gdiplus_;
    TAdvOfficeStatusBar* bar_ = nullptr;  // owned by the form
};

TEST_F(StatusPaintTest, FrameGripAndPanels) {
    ASSERT_EQ(bar_->Width(), 1008);
    ASSERT_TRUE(bar_->SizeGripVisible());
    const QImage image = Render(bar_);
    EXPECT_EQ(PixelAt(image, 0, 10), kBorder) << "left frame";
    EXPECT_EQ(PixelAt(image, 1007, 10), kBorder) << "right frame";
    EXPECT_EQ(PixelAt(image, 500, 25), kBorder) << "bottom frame";
    EXPECT_EQ(PixelAt(image, 500, 0), BlendColor(kBorder, clWhite, 80)) << "top line";
    EXPECT_EQ(PixelAt(image, 1, 3), clWhite) << "panel 0 starts at x 1, white upper half";
    EXPECT_TRUE(UiPixels::ColorsNear(PixelAt(image, 1, 12), clSilver, 4))
        << "the mirror half starts in the middle";
    // Grip dots: the dark ones at (L + 12, B - 5) with L = Width - 18 and B = Height - 1.
    EXPECT_EQ(PixelAt(image, 1002, 20), kBorder);
    EXPECT_EQ(PixelAt(image, 1002, 12), kBorder);
    EXPECT_EQ(PixelAt(image, 994, 20), kBorder);
    UiPixels::KeepForALook(image, "statusbar.png");
}

// The bar repaints at once when its panels change; a panel added while it is on screen is painted
// only once it is whole (the sanitizer catches a half-made one).
TEST_F(StatusPaintTest, APanelAddedOnScreenIsPaintedWhole) {
    bar_->Panels()->GetItem(1)->SetWidth(300);
    TAdvOfficeStatusPanel* const added = bar_->Panels()->Add();
    added->SetWidth(200);
    added->SetText(QStringLiteral("Added"));
    const QImage image = Render(bar_);
    EXPECT_GT(Ink(image, TRect(820, 1, 980, 16)), 10) << "\"Added\" in the third panel";
}

TEST_F(StatusPaintTest, PlainTextOnceAtTheTopCentred) {
    const QImage image = Render(bar_);
    EXPECT_GT(Ink(image, TRect(200, 1, 300, 16)), 20) << "\"SMS Command\" around x 250";
    EXPECT_EQ(Ink(image, TRect(2, 1, 150, 24)), 0) << "nothing at the panel's left";
    EXPECT_EQ(Ink(image, TRect(2, 18, 1000, 24)), 0) << "no second line below the first";
    EXPECT_GT(Ink(image, TRect(680, 1, 820, 16)), 20) << "\"Command Status\" in panel 1";
}

TEST_F(StatusPaintTest, TextsWrittenLikeTheCommsShowAtTheNextPaint) {
    bar_->Panels()->Items(0)->SetText("Output 1 & 2 Received");
    bar_->Panels()->Items(1)->SetText("");
    const QImage image = Render(bar_);
    EXPECT_GT(Ink(image, TRect(150, 1, 350, 16)), 40);
    EXPECT_EQ(Ink(image, TRect(502, 1, 1000, 24)), 0) << "an empty text clears panel 1";
}

TEST_F(StatusPaintTest, NoGripWhenMaximised) {
    form_->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    EXPECT_FALSE(bar_->SizeGripVisible());
    const QImage image = Render(bar_);
    const int w = bar_->Width();
    EXPECT_NE(PixelAt(image, w - 6, 20), kBorder);
}

TEST_F(StatusPaintTest, ProgressPanelStaysInsideItsPanel) {
    TAdvOfficeStatusPanel* const panel = bar_->Panels()->Items(0);
    panel->SetStyle(psProgress);
    panel->Progress()->SetShowGradient(false);
    panel->Progress()->SetCompletionSmooth(true);
    panel->Progress()->SetPosition(400);  // 400 %: the bar stops at the panel's end
    const QImage image = Render(bar_);
    EXPECT_EQ(PixelAt(image, 400, 8), clRed);
    EXPECT_EQ(CountPixels(image, TRect(505, 1, 1000, 24), clRed), 0);
}

TEST_F(StatusPaintTest, ImagePanelsDrawTheirImages) {
    TImageList images(nullptr);
    images.SetWidth(8);
    images.SetHeight(8);
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.AddImage(red);
    bar_->SetImages(&images);
    TAdvOfficeStatusPanel* const panel = bar_->Panels()->Items(0);
    panel->SetStyle(psImageList);
    panel->SetImageIndexes(1, 0);  // entry 0 stays -1: no image, but its place
    const QImage image = Render(bar_);
    // Panel left 1, +2 inside, +2 and 8 for the empty entry, +2: the image starts at x 15.
    EXPECT_EQ(PixelAt(image, 16, 12), clRed);
    EXPECT_EQ(CountPixels(image, TRect(1, 1, 500, 25), clRed), 64);
    bar_->SetImages(nullptr);
}

}  // namespace
