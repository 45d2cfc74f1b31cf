// Appending lines to a memo, as the log memos take controller answers: the time per line must
// stay flat as the memo grows (compare the figures for 1,000 and 10,000 lines).
#include "platform/ui/Forms.h"
#include "platform/ui/Memo.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

void MemoLinesAdd(benchmark::State& state) {
    const auto count = int(state.range(0));
    for (auto _ : state) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 400, 300);
        auto* memo = new TMemo(&form);
        memo->SetParent(&form);
        memo->SetBounds(0, 0, 380, 280);
        memo->SetScrollBars(ssVertical);
        form.Show();
        QApplication::processEvents();
        for (int i = 0; i < count; ++i) {
            memo->Lines()->Add(QStringLiteral("*CPCTC12,0,5# answer line %1").arg(i));
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(memo->Lines()->Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(MemoLinesAdd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
