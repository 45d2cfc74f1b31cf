// A form that paints a grid of FillGradientRect cells (every type, without and with outline)
// and a DrawText line through TGPGraphics on its canvas, rendered headless.
#include "gdiplus/AdvGDIP.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <memory>

namespace {

using UiPixels::PixelIs;

constexpr TAdvGradientType kTypes[] = {
    gtSolid, gtRadial, gtVertical, gtHorizontal, gtForwardDiagonal, gtBackwardDiagonal, gtAngle,
    gtHatch, gtPath,   gtTexture,  gtNone};
constexpr int kCellWidth = 40, kCellHeight = 30, kPitchX = 44, kPitchY = 36, kMargin = 4;
constexpr int kTextTop = kMargin + 2 * kPitchY;

bool MostlyRed(QRgb pixel) {
    return qRed(pixel) > 200 && qBlue(pixel) < 120 && qGreen(pixel) < 40;
}

bool MostlyBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 120 && qGreen(pixel) < 40;
}

TRect Cell(int column, int row) {
    const int x = kMargin + column * kPitchX, y = kMargin + row * kPitchY;
    return TRect(x, y, x + kCellWidth, y + kCellHeight);
}

class GradientGrid : public TCustomControl {
public:
    explicit GradientGrid(TComponent* owner) : TCustomControl(owner) { SetColor(clWhite); }

protected:
    void Paint() override {
        TGPGraphics graphics(Canvas()->Handle());
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < int(std::size(kTypes)); ++column) {
                const TRect r = Cell(column, row);
                TGradientFillParams p;
                p.Graphics = &graphics;
                p.R = MakeGPRectF(REAL(r.Left), REAL(r.Top), kCellWidth, kCellHeight);
                p.GradientType = kTypes[column];
                p.Color = clRed;
                p.ColorTo = clBlue;
                p.HatchStyle = HatchStyleLargeCheckerBoard;
                p.Angle = 30;
                p.Mirror = kTypes[column] == gtVertical;
                p.BorderColor = row == 1 ? clGreen : clNone;
                FillGradientRect(p);
            }
        }
        Canvas()->Font()->SetName(QStringLiteral("Arial"));
        Canvas()->Font()->SetSize(10);
        Canvas()->Font()->SetColor(clNavy);
        TRect line(kMargin, kTextTop, Width(), Height());
        graphics.DrawText("Gradient cells && one DrawText line", -1, line, Canvas()->Font(), 0,
                          clNone);
    }
};

TEST(TestFormTest, GridOfGradientCellsAndATextLine) {
    GdiplusSession gdiplus;
    TApplication application;
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 500, 140);
    auto* grid = new GradientGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(0, 0, 492, 100);
    UiInput::ShowForm(form.get());
    const QImage image = UiPixels::Render(grid);
    UiPixels::KeepForALook(image, "gdiplus-test-form.png");

    auto centre = [](int column, int row) {
        const TRect r = Cell(column, row);
        return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    for (int row = 0; row < 2; ++row) {
        const TPoint solid = centre(0, row);
        EXPECT_TRUE(PixelIs(image, solid.X, solid.Y, clRed));
        // Radial, path, texture (no picture) and none fill nothing.
        for (const int column : {1, 8, 9, 10}) {
            const TPoint c = centre(column, row);
            EXPECT_TRUE(PixelIs(image, c.X, c.Y, clWhite)) << column;
        }
        // Vertical: the mirror line red (the outline over it), then from mostly red at the top to
        // mostly blue at the bottom (the gamma-corrected blend leaves some of the other colour near
        // the ends).
        const TRect v = Cell(2, row);
        EXPECT_TRUE(PixelIs(image, v.Left + 20, v.Top, row == 0 ? clRed : clGreen));
        EXPECT_TRUE(MostlyRed(image.pixel(v.Left + 20, v.Top + 1)));
        EXPECT_TRUE(MostlyBlue(image.pixel(v.Left + 20, v.Bottom - 2)));
        // Horizontal: red at the left, blue at the right.
        const TRect h = Cell(3, row);
        EXPECT_TRUE(MostlyRed(image.pixel(h.Left + 1, h.Top + 15)));
        EXPECT_TRUE(MostlyBlue(image.pixel(h.Right - 2, h.Top + 15)));
        // Hatch: both colours in its cell.
        const TRect hatch = Cell(7, row);
        EXPECT_GT(UiPixels::CountPixels(image, hatch, clRed), 100);
        EXPECT_GT(UiPixels::CountPixels(image, hatch, clBlue), 100);
    }
    // The second row is outlined, the first is not, whatever the type.
    for (int column = 0; column < int(std::size(kTypes)); ++column) {
        const TRect plain = Cell(column, 0), outlined = Cell(column, 1);
        EXPECT_TRUE(PixelIs(image, outlined.Left, outlined.Top + 15, clGreen)) << column;
        EXPECT_FALSE(PixelIs(image, plain.Left, plain.Top + 15, clGreen)) << column;
    }
    EXPECT_GT(UiPixels::CountPixels(image, TRect(kMargin, kTextTop, 300, 100), clNavy, 60), 20)
        << "the text line in the font's colour";
    EXPECT_TRUE(PixelIs(image, 480, kTextTop + 8, clWhite)) << "the line ends before the edge";
}

}  // namespace
