// The status model on a form the size of the main window: 4,500 components, 2,700 of them
// lamps in 400 groups. One status write must cost the same whatever the form's size, and
// building the form must not grow with the square of its component count.
#include "instruments/_GClassBinG.h"
#include "platform/ui/Application.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kMainWindowComponents = 4500;
constexpr int kMainWindowLamps = 2700;
constexpr int kMainWindowGroups = 400;
constexpr int kPerPage = 90;

class Lamp : public TAbBinGControl {
public:
    using TAbBinGControl::TAbBinGControl;

protected:
    void StatusChanged() override { Invalidate(); }
};

struct BuiltForm {
    std::unique_ptr<TForm> form;
    std::vector<Lamp*> lamps;
};

// Components in the main window's proportions: lamps in groups of about seven, the rest
// other windowless controls, all on pages of the form.
BuiltForm BuildForm(int components, bool withLamps) {
    BuiltForm built;
    built.form = std::make_unique<TForm>(nullptr);
    TForm* form = built.form.get();
    form->BeginLoading();
    const int lamps = withLamps ? components * kMainWindowLamps / kMainWindowComponents : 0;
    const int groups = std::max(1, components * kMainWindowGroups / kMainWindowComponents);
    TCustomControl* page = nullptr;
    for (int i = 0; i < components; ++i) {
        if (i % kPerPage == 0) {
            page = new TCustomControl(form);
            page->SetParent(form);
            continue;
        }
        const bool lamp = withLamps && std::int64_t(i) * lamps / components !=
                                           std::int64_t(i + 1) * lamps / components;
        if (!lamp) {
            (new TGraphicControl(form))->SetParent(page);
            continue;
        }
        auto* control = new Lamp(form);
        control->SetParent(page);
        const int n = int(built.lamps.size());
        control->SetStatusBit(n % 8);
        control->SetGroupIndex(1 + n % groups);
        built.lamps.push_back(control);
    }
    form->EndLoading();
    return built;
}

void BM_StatusWriteToGroup(benchmark::State& state) {
    TApplication application;
    BuiltForm built = BuildForm(int(state.range(0)), true);
    Lamp* lamp = built.lamps[built.lamps.size() / 2];
    std::int32_t word = 0;
    for (auto _ : state) {
        word = (word + 0x25) & 0xFF;
        lamp->SetStatusInt(word);
    }
    benchmark::DoNotOptimize(lamp->StatusInt());
    state.counters["components"] = double(state.range(0));
}
BENCHMARK(BM_StatusWriteToGroup)->Arg(1000)->Arg(kMainWindowComponents);

void BuildBenchmark(benchmark::State& state, bool withLamps) {
    TApplication application;
    for (auto _ : state) {
        BuiltForm built = BuildForm(int(state.range(0)), withLamps);
        benchmark::DoNotOptimize(built.lamps.data());
        state.PauseTiming();
        built.form.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = double(state.range(0));
}

void BM_BuildFormWithLampGroups(benchmark::State& state) {
    BuildBenchmark(state, true);
}
BENCHMARK(BM_BuildFormWithLampGroups)
    ->Arg(1000)
    ->Arg(kMainWindowComponents)
    ->Unit(benchmark::kMillisecond);

// The same form with plain controls in place of the lamps: the platform's own share.
void BM_BuildFormWithoutLamps(benchmark::State& state) {
    BuildBenchmark(state, false);
}
BENCHMARK(BM_BuildFormWithoutLamps)
    ->Arg(1000)
    ->Arg(kMainWindowComponents)
    ->Unit(benchmark::kMillisecond);

}  // namespace
