// Cost of the text helper the mini-HTML renderer calls for every run of text it draws.
#include "bench/gdiplus/BenchSurface.h"

#include <benchmark/benchmark.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// The renderer's usual face.
void UseRunFont(TFont& font) {
    font.SetName(QStringLiteral("Tahoma"));
    font.SetSize(9);
}

// One run: measured (calculate only), then drawn, each making its font from the TFont as the
// renderer does.
void BM_DrawText20Characters(benchmark::State& state) {
    Surface s(300, 40);
    TFont font;
    UseRunFont(font);
    const String run = QStringLiteral("Configuration pages");
    static_assert(sizeof("Configuration pages ") - 1 == 20);
    const String text = run + QLatin1Char(' ');
    for (auto _ : state) {
        TRect rect(4, 4, 296, 36);
        s.graphics->DrawText(text, -1, rect, &font, DT_CALCRECT, clNone);
        benchmark::DoNotOptimize(s.graphics->DrawText(text, -1, rect, &font, DT_NOPREFIX, clNone));
    }
}
BENCHMARK(BM_DrawText20Characters)->Unit(benchmark::kMicrosecond);

// Drawing only, as for a run whose place is already known.
void BM_DrawTextDrawOnly(benchmark::State& state) {
    Surface s(300, 40);
    TFont font;
    UseRunFont(font);
    const String text = QStringLiteral("Download SD log now!");
    for (auto _ : state) {
        TRect rect(4, 4, 296, 36);
        benchmark::DoNotOptimize(s.graphics->DrawText(text, -1, rect, &font, 0, clNone));
    }
}
BENCHMARK(BM_DrawTextDrawOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
