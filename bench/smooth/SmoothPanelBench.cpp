// A page of the main window's kind: 642 x 591 with 12 captioned Luna panels. First paint
// renders every panel's look; a warm repaint only draws the cached bitmaps.
#include "platform/gdip/Startup.h"
#include "platform/ui/Forms.h"
#include "smooth/AdvSmoothPanel.h"

#include <benchmark/benchmark.h>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

namespace {

// Renders a page of panels into an image, once with their looks invalidated and once with them
// kept. PanelPage starts GDI+ through its GdiplusRun member, builds and shows the form, and keeps
// plain pointers to panels that the form owns. The first-paint benchmark calls PanelChanged on
// each panel before every Paint, whereas the warm one paints once before timing and then leaves
// the panels alone.
struct GdiplusRun {
    GdiplusRun() {
        const GdiplusStartupInput input;
        GdiplusStartup(&token, &input, nullptr);
    }
    ~GdiplusRun() { GdiplusShutdown(token); }
    ULONG_PTR token = 0;
};

struct PanelPage {
    PanelPage() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 642, 591);
        for (int i = 0; i < 12; ++i) {
            auto* panel = new TAdvSmoothPanel(form.get());
            panel->SetParent(form.get());
            // Three panels to a row: panel 11 lands at 428, 443 and ends at 628 x 578, inside the
            // form.
            panel->SetBounds(8 + (i % 3) * 210, 8 + (i / 3) * 145, 200, 135);
            panel->SetComponentStyle(tsOffice2007Luna);
            panel->Fill()->SetShadowOffset(10);
            panel->Caption()->SetText(QStringLiteral("Input %1 On - (Contact Closed)").arg(i + 1));
            panel->Caption()->Font()->SetName(QStringLiteral("Tahoma"));
            panel->Caption()->Font()->SetSize(9);
            panel->Caption()->Font()->SetStyle(TFontStyles{fsBold});
            panel->Caption()->SetColorStart(clNavy);
            panel->Caption()->SetColorEnd(clBlue);
            panel->Caption()->SetOpacityEnd(100);
            panel->Caption()->SetLineColor(0xF0CAA6);
            panels.push_back(panel);
        }
        form->Show();
        QApplication::processEvents();
    }
    void Paint() {
        QWidget* const window = form->Widget();
        // A new image is made for each paint, so its allocation is part of both figures.
        QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
        window->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }

    // Must stay the first member: GDI+ then starts before the form is built and shuts down only
    // after the form and its panels are gone.
    GdiplusRun gdiplus;
    std::unique_ptr<TForm> form;
    std::vector<TAdvSmoothPanel*> panels;
};

void BM_PanelPageFirstPaint(benchmark::State& state) {
    PanelPage page;
    for (auto _ : state) {
        for (TAdvSmoothPanel* panel : page.panels) {
            panel->PanelChanged();
        }
        page.Paint();
    }
}
BENCHMARK(BM_PanelPageFirstPaint)->Unit(benchmark::kMillisecond);

void BM_PanelPageWarmRepaint(benchmark::State& state) {
    PanelPage page;
    page.Paint();
    for (auto _ : state) {
        page.Paint();
    }
}
BENCHMARK(BM_PanelPageWarmRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
