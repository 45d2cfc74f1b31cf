// Building and freeing an owner with N named components under the loading protocol, as the
// main form holds thousands: the time per component must stay flat as N grows (naming and
// insertion must not visit every component already owned).
#include "platform/core/Classes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BuildAndFree(int count) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->BeginLoading();
    for (int i = 0; i < count; ++i) {
        auto* component = new TComponent(owner.get());
        component->SetName(QStringLiteral("Lamp%1").arg(i));
    }
    owner->EndLoading();
    benchmark::DoNotOptimize(owner->FindComponent(QStringLiteral("Lamp0")));
}

void BM_BuildAndFreeNamedComponents(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        BuildAndFree(count);
    }
    state.counters["per_component"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildAndFreeNamedComponents)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
