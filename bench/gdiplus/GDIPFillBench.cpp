// Cost of the fill model's painters as the main window uses them: a mirrored panel with
// shadow and border, a sub-page fill, and the progress bar with its text.
#include "bench/gdiplus/BenchSurface.h"
#include "gdiplus/GDIPProgress.h"

#include <benchmark/benchmark.h>

namespace {

// Set-up stays outside the timed loop, so only Fill is measured. The surface leaves room for the
// shadow: the panel ends at 310 x 210, and the shadow offset of 10 takes it to 320 x 220, still
// inside 340 x 240.
void BM_FillLunaPanel300x200(benchmark::State& state) {
    Surface s(340, 240);
    TGDIPFill fill;
    fill.SetColor(0xFCE1CB);
    fill.SetColorTo(0xF0C6A2);
    fill.SetColorMirror(0xE9B48D);
    fill.SetColorMirrorTo(0xFCE1CB);
    fill.SetGradientMirrorType(gtVertical);
    fill.SetRounding(10);
    fill.SetShadowOffset(10);
    fill.SetBorderColor(0xE3B28D);
    for (auto _ : state)
        benchmark::DoNotOptimize(fill.Fill(s.graphics.get(), MakeGPRectF(10, 10, 300, 200)));
}
BENCHMARK(BM_FillLunaPanel300x200);

void BM_FillSubPage642x591(benchmark::State& state) {
    // Declared before the fill, so that GDI+, which the surface starts, is still running when the
    // fill is destroyed.
    Surface s(660, 610);
    TGDIPFill fill;
    fill.SetColor(0xFFCC99);
    fill.SetColorTo(0xFFE5CC);
    fill.SetColorMirror(0xFFE5CC);
    fill.SetColorMirrorTo(0xFFCC99);
    fill.SetGradientMirrorType(gtVertical);
    fill.SetRounding(30);
    fill.SetRoundingType(rtBottom);
    for (auto _ : state)
        benchmark::DoNotOptimize(fill.Fill(s.graphics.get(), MakeGPRectF(5, 5, 642, 591)));
}
BENCHMARK(BM_FillSubPage642x591);

void BM_ProgressDraw284x22WithText(benchmark::State& state) {
    Surface s(300, 40);
    TGDIPProgress progress;
    progress.ProgressFill()->SetColor(0x800000);
    progress.SetValueVisible(true);
    progress.SetValueType(vtPercentage);
    progress.Font()->SetColor(0x800000);
    progress.ProgressFont()->SetColor(0x00FFFF);
    // TRect takes edges where MakeGPRectF takes a size: 292 - 8 by 30 - 8 gives the 284 x 22 of
    // the name.
    for (auto _ : state)
        progress.Draw(s.graphics.get(), TRect(8, 8, 292, 30), 0, 100, 37, pbdHorizontal);
}
BENCHMARK(BM_ProgressDraw284x22WithText);

}  // namespace
