// Building a large form (5,000 components, half of them windowless) and showing it, as the
// main window is built at start-up.
#include "platform/graphics/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>
#include <QtCore/QCoreApplication>

#include <memory>

namespace {

// Times two phases of a form's life apart: building, showing and painting it in one benchmark,
// freeing it while shown in the other. Both get their form from BuildForm, and PauseTiming and
// ResumeTiming keep the other phase off the clock. Every control is constructed with the form as
// its owner, while its parent is the form or a panel.
constexpr int kPanels = 50;
constexpr int kWindowedPerPanel = 49;  // with the panels: 2,500 windowed controls
constexpr int kWindowlessPerPanel = 50;

class Lamp : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clLime);
        Canvas()->Ellipse(0, 0, Width(), Height());
    }
};

class Field : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clWindow);
        Canvas()->Rectangle(ClientRect());
    }
};

std::unique_ptr<TForm> BuildForm() {
    auto form = std::make_unique<TForm>(nullptr);
    form->BeginLoading();
    form->SetBounds(0, 0, 1024, 768);
    for (int p = 0; p < kPanels; ++p) {
        auto* panel = new TCustomControl(form.get());
        panel->SetParent(form.get());
        // Ten panels to a row: panel 49 lands at 900, 560 and ends at 1000 x 700, inside the form.
        panel->SetBounds((p % 10) * 100, (p / 10) * 140, 100, 140);
        for (int i = 0; i < kWindowedPerPanel; ++i) {
            auto* field = new Field(form.get());
            field->SetParent(panel);
            // A 7 x 7 grid: field 48 sits at 84, 60 and ends at y 68, just above the lamps, which
            // start at y 72.
            field->SetBounds((i % 7) * 14, (i / 7) * 10, 12, 8);
            field->SetTabStop(true);
        }
        for (int i = 0; i < kWindowlessPerPanel; ++i) {
            auto* lamp = new Lamp(form.get());
            lamp->SetParent(panel);
            lamp->SetBounds((i % 10) * 10, 72 + (i / 10) * 12, 9, 9);
        }
    }
    form->EndLoading();
    return form;
}

void BM_BuildAndShowForm(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<TForm> form = BuildForm();
        form->Show();
        QCoreApplication::processEvents();  // the first paint
        benchmark::DoNotOptimize(form->ComponentCount());
        state.PauseTiming();
        form.reset();
        // Handles events left by the teardown while the clock is stopped, so they do not fall into
        // the next iteration.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["components"] = kPanels * (1 + kWindowedPerPanel + kWindowlessPerPanel);
}
BENCHMARK(BM_BuildAndShowForm)->Unit(benchmark::kMillisecond);

void BM_FreeShownForm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TForm> form = BuildForm();
        form->Show();
        // The first paint is done before the clock resumes, leaving only the destruction to be
        // timed.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form.reset();
    }
}
BENCHMARK(BM_FreeShownForm)->Unit(benchmark::kMillisecond);

}  // namespace
