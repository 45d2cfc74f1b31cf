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

int GroupCount(int components) {
    return std::max(1, components * kMainWindowGroups / kMainWindowComponents);
}

// What the form's builder sets on each lamp: its bit and its group.
void JoinGroups(const std::vector<Lamp*>& lamps, int groups) {
    for (std::size_t n = 0; n < lamps.size(); ++n) {
        lamps[n]->SetStatusBit(int(n % 8));
        lamps[n]->SetGroupIndex(1 + int(n) % groups);
    }
}

// Components in the main window's proportions: lamps in groups of about seven, the rest
// other windowless controls, all on pages of the form.
BuiltForm BuildForm(int components, bool withLamps, bool joinGroups = true) {
    BuiltForm built;
    built.form = std::make_unique<TForm>(nullptr);
    TForm* form = built.form.get();
    form->BeginLoading();
    const int lamps = withLamps ? components * kMainWindowLamps / kMainWindowComponents : 0;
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
        built.lamps.push_back(control);
    }
    if (joinGroups) {
        JoinGroups(built.lamps, GroupCount(components));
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

// The status model's own share of the build: every lamp joins its group on a form of the
// given size. Without the group index each join would walk the owner's components.
void BM_JoinGroups(benchmark::State& state) {
    TApplication application;
    const int components = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BuiltForm built = BuildForm(components, true, false);
        state.ResumeTiming();
        JoinGroups(built.lamps, GroupCount(components));
        state.PauseTiming();
        built.form.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = double(components);
}
BENCHMARK(BM_JoinGroups)->Arg(1000)->Arg(kMainWindowComponents)->Unit(benchmark::kMicrosecond);

// The same form with plain controls in place of the lamps: the platform's own share.
void BM_BuildFormWithoutLamps(benchmark::State& state) {
    BuildBenchmark(state, false);
}
BENCHMARK(BM_BuildFormWithoutLamps)
    ->Arg(1000)
    ->Arg(kMainWindowComponents)
    ->Unit(benchmark::kMillisecond);

}  // namespace
