// Cost of the canvas calls that controls make on every paint.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"

#include <benchmark/benchmark.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// A 200 x 100 canvas on an image, as a control's paint gets it.
struct Surface {
    // The members' order counts: the painter opens on the image, so the image must be built before
    // it and destroyed after it.
    Surface() : image(200, 100, QImage::Format_RGB32), painter(&image) {
        image.fill(Qt::white);
        canvas.Attach(&painter);
        canvas.Font()->SetName("Tahoma");
    }
    // The canvas lets go of the painter before the painter ends with the members' destruction.
    ~Surface() { canvas.Detach(); }
    QImage image;
    QPainter painter;
    TCanvas canvas;
};

void BM_FillRect(benchmark::State& state) {
    Surface s;
    s.canvas.Brush()->SetColor(clBtnFace);
    for (auto _ : state) {
        s.canvas.FillRect(TRect(0, 0, 100, 20));
    }
}
BENCHMARK(BM_FillRect);

void BM_LineTo(benchmark::State& state) {
    Surface s;
    for (auto _ : state) {
        // LineTo leaves the pen at its end point, so without this move each later round would draw
        // from (100, 50) to itself, a line of no length.
        s.canvas.MoveTo(0, 0);
        s.canvas.LineTo(100, 50);
    }
}
BENCHMARK(BM_LineTo);

void BM_Ellipse(benchmark::State& state) {
    Surface s;
    s.canvas.Brush()->SetColor(clLime);
    for (auto _ : state) {
        s.canvas.Ellipse(0, 0, 13, 13);
    }
}
BENCHMARK(BM_Ellipse);

void BM_TextOut(benchmark::State& state) {
    Surface s;
    // A clear brush leaves the ground behind the letters unfilled, so the text alone is timed.
    s.canvas.Brush()->SetStyle(bsClear);
    for (auto _ : state) {
        s.canvas.TextOut(2, 2, "Enable Input 1");
    }
}
BENCHMARK(BM_TextOut);

void BM_TextWidth(benchmark::State& state) {
    Surface s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.canvas.TextWidth("Enable Input 1"));
    }
}
BENCHMARK(BM_TextWidth);

void BM_DrawTextEllipsis(benchmark::State& state) {
    Surface s;
    for (auto _ : state) {
        // Made anew each round because DrawText receives it by pointer. At 60 px it is too narrow
        // for the caption, so each call has to measure the text and cut it to fit the ellipsis.
        TRect r(0, 0, 60, 20);
        DrawText(s.canvas.Handle(), "A caption much too long for its box", -1, &r,
                 DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
}
BENCHMARK(BM_DrawTextEllipsis);

void BM_ImageListDraw(benchmark::State& state) {
    Surface s;
    TImageList list(nullptr);
    TBitmap strip(16, 16);
    strip.Canvas()->Brush()->SetColor(clRed);
    strip.Canvas()->FillRect(TRect(0, 0, 8, 16));
    // White is the mask colour, so white pixels of the strip become transparent; the red left
    // half, 8 of 16 columns, stays visible.
    list.AddMasked(&strip, clWhite);
    // Argument 1 times the enabled image and 0 the disabled one, as two separate rows.
    const bool enabled = state.range(0) != 0;
    for (auto _ : state) {
        list.Draw(&s.canvas, 10, 10, 0, enabled);
    }
}
BENCHMARK(BM_ImageListDraw)->Arg(1)->Arg(0);

void BM_TransparentBitmapDraw(benchmark::State& state) {
    Surface s;
    TBitmap glyph(16, 16);
    glyph.Canvas()->Brush()->SetColor(clBlue);
    // The blue square covers 64 of the glyph's 256 pixels; the rest is left as the new bitmap had
    // it.
    glyph.Canvas()->FillRect(TRect(0, 0, 8, 8));
    glyph.SetTransparent(true);
    for (auto _ : state) {
        s.canvas.Draw(20, 20, &glyph);
    }
}
BENCHMARK(BM_TransparentBitmapDraw);

}  // namespace
