// The main window's status bar repainted: two centred 500-px HTML panels on a 1008 x 26 bar,
// once for a timer tick (nothing changed) and once for a text write from the comms.
#include <QtWidgets/QApplication>
#include "edits/AdvOfficeStatusBar.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using AdvOfficeStatusBar::TAdvOfficeStatusBar;

struct MainBar {
    MainBar() : form(std::make_unique<TForm>(nullptr)) {
        form->SetClientWidth(1008);
        form->SetClientHeight(200);
        bar = new TAdvOfficeStatusBar(form.get());
        bar->SetParent(form.get());
        bar->SetHeight(26);
        for (const char* text : {"SMS Command", "Command Status"}) {
            auto* const panel = bar->Panels()->Add();
            panel->SetWidth(500);
            panel->SetAlignment(taCenter);
            panel->SetText(QString::fromLatin1(text));
        }
        form->Show();
        QApplication::processEvents();
    }
    std::unique_ptr<TForm> form;
    TAdvOfficeStatusBar* bar = nullptr;
};

void BM_StatusBarTickRepaint(benchmark::State& state) {
    MainBar main;
    for (auto _ : state) {
        main.bar->StatusBarTimerTick();
        main.bar->Repaint();
    }
}
BENCHMARK(BM_StatusBarTickRepaint)->Unit(benchmark::kMicrosecond);

void BM_StatusBarTextWriteRepaint(benchmark::State& state) {
    MainBar main;
    const String texts[2] = {QStringLiteral("Output 1 & 2 Received"), QStringLiteral("")};
    int i = 0;
    for (auto _ : state) {
        main.bar->Panels()->Items(1)->SetText(texts[i++ & 1]);
        main.bar->Repaint();
    }
}
BENCHMARK(BM_StatusBarTextWriteRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
