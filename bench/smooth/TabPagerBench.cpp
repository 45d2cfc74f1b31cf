// The tab pagers of the main window's kind: a paint of the whole form (7 left tabs, 11 top
// tabs, 12 panels with warm caches), 100 mouse moves along the left tab band and a walk of
// the active page through every top tab, with the repaints they cause.
#include "gdiplus/AdvGDIPStartup.h"
#include "platform/ui/Application.h"
#include "tests/smooth/TabDemoForm.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

namespace {

// The form with the page of panels shown, painted once so that the panels' caches are warm.
struct ShownDemo {
    ShownDemo() {
        demo.outer->SetActivePageIndex(1);
        demo.form->Show();
        QApplication::processEvents();
        Paint();
    }
    void Paint() {
        QWidget* const window = demo.form->Widget();
        window->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }

    TApplication application;
    TGdiplusStartup gdiplus;
    TabDemoForm demo;
    QImage image{1010, 660, QImage::Format_ARGB32_Premultiplied};
};

void BM_TabFormPaint(benchmark::State& state) {
    ShownDemo shown;
    for (auto _ : state)
        shown.Paint();
}
BENCHMARK(BM_TabFormPaint)->Unit(benchmark::kMillisecond);

void BM_TabBandHundredMouseMoves(benchmark::State& state) {
    ShownDemo shown;
    QWidget* const band = shown.demo.outer->Widget();
    const int height = shown.demo.outer->Height();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const QPointF at(13, 5 + (height - 10) * i / 100);
            QMouseEvent move(QEvent::MouseMove, at, band->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(band, &move);
            QApplication::processEvents();  // the repaints of the hot tab
        }
    }
}
BENCHMARK(BM_TabBandHundredMouseMoves)->Unit(benchmark::kMillisecond);

void BM_TabActiveThroughAllPages(benchmark::State& state) {
    ShownDemo shown;
    TAdvSmoothTabPager* const pager = shown.demo.inner;
    const int count = pager->AdvSmoothTabPageCount();
    for (auto _ : state) {
        for (int i = 1; i <= count; ++i) {
            pager->SetActivePageIndex(i % count);
            QApplication::processEvents();  // the repaints of the tabs and the page shown
        }
    }
}
BENCHMARK(BM_TabActiveThroughAllPages)->Unit(benchmark::kMillisecond);

}  // namespace
