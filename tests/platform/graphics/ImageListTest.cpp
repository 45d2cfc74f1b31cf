/*
 * Fills image lists from small bitmaps and checks what they draw on a canvas: which cell is taken,
 * which pixels stay transparent, and how disabled and saturated drawing alters the colours. The
 * drawing tests share a list of 4 x 4 cells and a canvas painted lime, so a pixel the list left
 * alone is still lime. Drawing goes through the list's own method as well as the ImageList
 * functions.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "tests/platform/graphics/CanvasFixture.h"

namespace {

// A strip of two 4 x 4 cells: a red cell and a blue cell, each with a magenta corner.
std::unique_ptr<TBitmap> Strip() {
    auto strip = std::make_unique<TBitmap>(8, 4);
    TCanvas* c = strip->Canvas();
    c->Brush()->SetColor(clRed);
    c->FillRect(TRect(0, 0, 4, 4));
    c->Brush()->SetColor(clBlue);
    c->FillRect(TRect(4, 0, 8, 4));
    // The mask colour sits in the bottom left pixel of each cell, at (0, 3) and (4, 3), so
    // transparency can be checked per cell.
    c->SetPixels(0, 3, clFuchsia);
    c->SetPixels(4, 3, clFuchsia);
    return strip;
}

class ImageListDraw : public CanvasTest {
protected:
    ImageListDraw() {
        list_.SetSize(4, 4);
        canvas_.Brush()->SetColor(clLime);
        canvas_.FillRect(TRect(0, 0, 40, 40));
    }
    TImageList list_{nullptr};
};

}  // namespace

TEST_F(ImageListDraw, AddCutsTheStripIntoCells) {
    auto strip = Strip();
    // The answer is the index of the first new image; a strip 8 wide gives two cells of 4,
    // numbered 0 and 1.
    EXPECT_EQ(list_.AddMasked(strip.get(), clFuchsia), 0);
    EXPECT_EQ(list_.Count(), 2);
    list_.Draw(&canvas_, 0, 0, 1);
    EXPECT_EQ(At(1, 1), clBlue);
    EXPECT_EQ(At(0, 3), clLime);  // the mask colour is transparent
    EXPECT_EQ(At(4, 0), clLime);  // nothing beyond the cell
}

TEST_F(ImageListDraw, DisabledDrawIsGreyAndDiffersFromEnabled) {
    auto strip = Strip();
    list_.AddMasked(strip.get(), clFuchsia);
    list_.Draw(&canvas_, 0, 0, 0, true);
    list_.Draw(&canvas_, 10, 0, 0, false);
    const TColor enabled = At(1, 1);
    const TColor disabled = At(11, 1);
    EXPECT_EQ(enabled, clRed);
    EXPECT_NE(disabled, enabled);
    // Equal red, green and blue make a grey, whatever its shade.
    EXPECT_EQ(GetRValue(COLORREF(disabled)), GetGValue(COLORREF(disabled)));
    EXPECT_EQ(GetGValue(COLORREF(disabled)), GetBValue(COLORREF(disabled)));
    EXPECT_EQ(At(10, 3), clLime);  // transparency kept
}

TEST_F(ImageListDraw, IndexOutsideTheListDrawsNothing) {
    auto strip = Strip();
    list_.AddMasked(strip.get(), clFuchsia);
    // With two images the valid indices are 0 and 1, so 2 is the first one past the end.
    list_.Draw(&canvas_, 0, 0, 2);
    list_.Draw(&canvas_, 0, 0, -1);
    EXPECT_FALSE(ImageList_Draw(&list_, 5, canvas_.Handle(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(CountInk(QRect(0, 0, 40, 40)), 40 * 40);  // all still lime
    // The count takes in pixels of any colour but white, so one is also checked to be lime.
    EXPECT_EQ(At(1, 1), clLime);
}

TEST_F(ImageListDraw, MaskBitmapMarksTransparentPixelsWhite) {
    TBitmap image(4, 4);
    image.Canvas()->Brush()->SetColor(clRed);
    image.Canvas()->FillRect(TRect(0, 0, 4, 4));
    TBitmap mask(4, 4);
    mask.Canvas()->Brush()->SetColor(clBlack);
    mask.Canvas()->FillRect(TRect(0, 0, 2, 4));  // left half opaque, right half white
    // Black in the mask means draw and white means leave alone, so only columns 0 and 1 of the
    // image appear.
    list_.Add(&image, &mask);
    list_.Draw(&canvas_, 0, 0, 0);
    EXPECT_EQ(At(1, 1), clRed);
    EXPECT_EQ(At(3, 1), clLime);
}

TEST_F(ImageListDraw, SaturateStateThroughTheIndirectCall) {
    auto strip = Strip();
    list_.AddMasked(strip.get(), clFuchsia);
    IMAGELISTDRAWPARAMS params;
    params.himl = &list_;
    params.i = 1;
    params.hdcDst = canvas_.Handle();
    params.x = 20;
    params.fState = ILS_SATURATE;
    EXPECT_TRUE(ImageList_DrawIndirect(&params));
    const TColor grey = At(21, 1);
    EXPECT_NE(grey, clBlue);
    // Pure blue has no red in it, so equal channels show that the colour was really taken out.
    EXPECT_EQ(GetRValue(COLORREF(grey)), GetBValue(COLORREF(grey)));
}

TEST(ImageList, GetBitmapAndResizeClears) {
    TImageList list(nullptr);
    list.SetSize(4, 4);
    auto strip = Strip();
    list.AddMasked(strip.get(), clFuchsia);
    TBitmap out;
    EXPECT_TRUE(list.GetBitmap(1, &out));
    EXPECT_EQ(out.Width(), 4);
    EXPECT_EQ(out.Canvas()->Pixels(1, 1), clBlue);
    // The masked corner comes out white in the extracted bitmap, not in the mask colour.
    EXPECT_EQ(out.Canvas()->Pixels(0, 3), clWhite);
    EXPECT_FALSE(list.GetBitmap(2, &out));
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    // Stored images have the old cell size, so a new width empties the list, with a single notice.
    list.SetWidth(8);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 1);
}
