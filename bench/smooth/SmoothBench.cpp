// Painting the smooth controls as the main window has them: a form with 21 push buttons
// painted for the first time (every face drawn into its cache) and repainted warm (caches
// copied), and one progress bar paint with the glow and the value text.
#include "gdiplus/AdvGDIPStartup.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothProgressBar.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the painting of smooth controls into an image in memory. ButtonForm builds and shows a
// form, and Paint renders a widget into the caller's image. The first-paint benchmark makes a new
// form for each iteration with the clock stopped, while the warm one paints a single form once
// before timing. The progress bar benchmark first steps its animation by hand to a fixed glow
// position. Each benchmark creates the application and GDI+ objects before its form, so they are
// destroyed after it.
std::unique_ptr<TForm> ButtonForm() {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1024, 768);
    form->SetColor(clBtnFace);
    for (int i = 0; i < 21; ++i) {
        auto* button = new TAdvSmoothButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10 + (i % 5) * 195, 10 + (i / 5) * 45, 185, 33);
        button->SetCaption(QStringLiteral("Read from Quorvan %1").arg(i));
        button->SetColor(clSilver);
        button->SetBevelColor(clNavy);
        TFont* font = button->Appearance()->Font();
        font->SetName(QStringLiteral("Tahoma"));
        font->SetHeight(-16);
        font->SetStyle({fsBold});
    }
    form->Show();
    return form;
}

void Paint(QWidget* widget, QImage& image) {
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_ButtonFormFirstPaint(benchmark::State& state) {
    TApplication application;
    TGdiplusStartup gdiplus;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        // No events are processed between Show and the timed Paint, so a paint queued by Show does
        // not fill the caches early.
        std::unique_ptr<TForm> form = ButtonForm();
        state.ResumeTiming();
        Paint(form->Widget(), image);
        state.PauseTiming();
        // Freed with the clock stopped, so that destroying 21 buttons does not count as painting.
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ButtonFormFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ButtonFormWarmRepaint(benchmark::State& state) {
    TApplication application;
    TGdiplusStartup gdiplus;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    const std::unique_ptr<TForm> form = ButtonForm();
    Paint(form->Widget(), image);
    for (auto _ : state)
        Paint(form->Widget(), image);
}
BENCHMARK(BM_ButtonFormWarmRepaint)->Unit(benchmark::kMillisecond);

void BM_ProgressBarPaintWithGlowAndText(benchmark::State& state) {
    TApplication application;
    TGdiplusStartup gdiplus;
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 100);
    auto* bar = new TAdvSmoothProgressBar(&form);
    bar->SetParent(&form);
    bar->SetBounds(8, 30, 284, 22);
    bar->SetProgressAnimation(false);
    bar->SetPosition(60);
    bar->Appearance()->SetValueVisible(true);
    bar->Appearance()->Font()->SetColor(clYellow);
    form.Show();
    QImage image(284, 22, QImage::Format_ARGB32_Premultiplied);
    Paint(bar->Widget(), image);  // the glow measures with the last paint's rectangle
    // Calls the timer's handler directly, so the glow advances without waiting for real time. The
    // timed loop processes no events, so the glow stays at the position reached here and the
    // paints are comparable.
    while (!bar->GlowShown() || bar->GlowPos() < 60)
        bar->AnimationTimer()->OnTimer(bar->AnimationTimer());
    for (auto _ : state)
        Paint(bar->Widget(), image);
}
BENCHMARK(BM_ProgressBarPaintWithGlowAndText)->Unit(benchmark::kMicrosecond);

}  // namespace
