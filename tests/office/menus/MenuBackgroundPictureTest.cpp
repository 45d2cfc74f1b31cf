// The popup's background picture under the items, through the styler's cached bitmap: rendered
// on the first paint and again only after a resize or a change of the background.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "tests/office/menus/PaintedMenus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr TColor kItemPaper = 0x00FF00;
constexpr TColor kMarker = 0x123456;

// A 10 x 10 blue picture whose top-left pixel is red; its bottom-left pixel, white, is its
// transparent colour.
std::unique_ptr<TPicture> BluePicture() {
    auto picture = std::make_unique<TPicture>();
    TBitmap bitmap(10, 10);
    bitmap.Canvas()->Brush()->SetColor(clBlue);
    bitmap.Canvas()->FillRect(TRect(0, 0, 10, 10));
    bitmap.Canvas()->SetPixels(0, 0, clRed);
    bitmap.Canvas()->SetPixels(0, 9, clWhite);
    picture->SetGraphic(&bitmap);
    return picture;
}

class MenuBackgroundPicture : public ::testing::Test {
protected:
    MenuBackgroundPicture() : bitmap_(240, 60) {
        canvas_->Brush()->SetColor(kItemPaper);
        canvas_->FillRect(TRect(0, 0, 240, 60));
        item_ = AddOfficeMenuItem(menu_, "Open");
        background()->SetImage(BluePicture().get());
        background()->SetColor(clYellow);
    }
    TBackground* background() { return menu_.CurrentMenuStyler()->Background(); }
    // Paints the item at (0, 0, 200, Height).
    void Paint(int Height = 22) {
        item_->OnAdvancedDrawItem(item_, canvas_, TRect(0, 0, 217, Height), 0);
    }
    TColor At(int X, int Y) { return canvas_->Pixels(X, Y); }
    // Marks the cached bitmap: the mark shows on the item until the cache is rendered again.
    void MarkCache() {
        menu_.CurrentMenuStyler()->BackgroundBitmap()->Canvas()->SetPixels(150, 2, kMarker);
    }

    TBitmap bitmap_;
    TCanvas* canvas_ = bitmap_.Canvas();
    PaintedPopupMenu menu_{nullptr};
    TMenuItem* item_ = nullptr;
};

TEST_F(MenuBackgroundPicture, CentredAndTiledUnderTheItems) {
    Paint();
    // Centred in (0, 0, 200, 22): at (95, 6).
    EXPECT_EQ(At(95, 6), clRed);
    EXPECT_EQ(At(104, 15), clBlue);
    EXPECT_EQ(At(94, 6), clYellow);
    EXPECT_EQ(At(95, 15), clYellow);  // transparent
    EXPECT_EQ(At(150, 2), clYellow);
    EXPECT_EQ(At(0, 10), 0xFFF9F9);  // the icon column stays

    background()->SetPosition(bpTiled);
    Paint();
    EXPECT_EQ(At(110, 0), clRed);
    EXPECT_EQ(At(120, 10), clRed);
    EXPECT_EQ(At(115, 5), clBlue);
    EXPECT_EQ(At(199, 21), clBlue);
    EXPECT_EQ(At(180, 9), clYellow);
}

TEST_F(MenuBackgroundPicture, RenderedOnTheFirstPaintAgainAfterAResizeOrAChange) {
    Paint();
    EXPECT_EQ(menu_.CurrentMenuStyler()->BackgroundBitmap()->Width(), 200);
    EXPECT_EQ(menu_.CurrentMenuStyler()->BackgroundBitmap()->Height(), 22);
    MarkCache();
    Paint();
    EXPECT_EQ(At(150, 2), kMarker) << "other paints use the cache";

    Paint(30);
    EXPECT_EQ(At(150, 2), clYellow) << "a resize renders it again";
    MarkCache();

    const std::function<void()> changes[] = {
        [&] { background()->SetColor(clYellow); },
        [&] { background()->SetPosition(bpTopLeft); },
        [&] { background()->SetOffsetX(1); },
        [&] { background()->SetImage(BluePicture().get()); },
        [&] {
            TBackground other(nullptr);
            other.SetColor(clRed);
            menu_.CurrentMenuStyler()->SetBackground(&other);
        },
    };
    int change = 0;
    for (const auto& apply : changes) {
        MarkCache();
        Paint(30);
        ASSERT_EQ(At(150, 2), kMarker) << change;
        apply();
        Paint(30);
        EXPECT_NE(At(150, 2), kMarker) << "change " << change;
        ++change;
    }
}

}  // namespace
