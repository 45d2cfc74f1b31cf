// The mini-HTML renderer on a 2 KB markup: one measuring call, one drawing call, one hit test.
#include "bench/gdiplus/BenchSurface.h"
#include "gdiplus/GDIPHtmlText.h"

#include <benchmark/benchmark.h>

namespace {

// Runs one HTML text routine in three modes over the same generated markup. HtmlRun gathers the
// surface, font and parameters; each benchmark sets at most the few fields its mode needs and then
// calls DrawHtmlTextGDIP repeatedly, so the setup stays outside the timing loop. The markup grows
// by whole numbered lines until it holds at least 2048 characters, so it can end somewhat above
// that size.
String TwoKilobyteMarkup() {
    String markup;
    for (int i = 0; markup.size() < 2048; ++i) {
        markup += QStringLiteral(
                      "Line %1: <B>bold</B> and <I>italic</I> text, <FONT COLOR=\"#FF0000\" "
                      "SIZE=\"3\">red</FONT> &amp; a <A HREF=\"link%1\" TITLE=\"Link %1\">link</A>"
                      "<BR>")
                      .arg(i);
    }
    return markup;
}

struct HtmlRun {
    HtmlRun() : surface(642, 800) {
        font.SetName(QStringLiteral("Tahoma"));
        font.SetSize(9);
        params.Graphics = surface.graphics.get();
        // The parameters point into this same object, so a copied HtmlRun would still refer to the
        // font and graphics of the original.
        params.AFont = &font;
        params.HTMLText = TwoKilobyteMarkup();
        params.Rect = TRect(0, 0, 600, 10000);
        params.LineSpacing = 2;
    }
    Surface surface;
    TFont font;
    THtmlGDIPParams params;
    THtmlGDIPResults results;
};

void BM_HtmlMeasure(benchmark::State& state) {
    HtmlRun run;
    run.params.MeasureOnly = true;
    for (auto _ : state) {
        DrawHtmlTextGDIP(run.params, run.results);
    }
    state.counters["height"] = run.results.Height;
}
BENCHMARK(BM_HtmlMeasure)->Unit(benchmark::kMillisecond);

void BM_HtmlDraw(benchmark::State& state) {
    HtmlRun run;
    for (auto _ : state) {
        DrawHtmlTextGDIP(run.params, run.results);
    }
}
BENCHMARK(BM_HtmlDraw)->Unit(benchmark::kMillisecond);

void BM_HtmlHitTest(benchmark::State& state) {
    HtmlRun run;
    run.params.HitTest = true;
    run.params.HitX = 300;
    run.params.HitY = 200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawHtmlTextGDIP(run.params, run.results));
    }
}
BENCHMARK(BM_HtmlHitTest)->Unit(benchmark::kMillisecond);

}  // namespace
