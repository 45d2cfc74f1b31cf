// One typed character in a field with a lookup list: the drop-down refilled from a display
// list of N entries (half of them match), sorted, measured and placed.
#include <QtWidgets/QApplication>
#include "edits/AdvEdit.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct LookupField {
    explicit LookupField(int Entries) : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 400, 200);
        field = new TAdvEdit(form.get());
        field->SetParent(form.get());
        field->SetBounds(10, 10, 200, 21);
        field->Lookup()->SetEnabled(true);
        TStringList* const display = field->Lookup()->DisplayList();
        // Unsorted, so that the list box's sort has work to do.
        for (int i = 0; i < Entries; ++i) {
            const int n = (i * 7919) % Entries;
            display->Add(
                QStringLiteral("%1%2").arg(i % 2 == 0 ? "Be" : "Ko").arg(n, 5, 10, QChar(u'0')));
        }
        form->Show();
        field->SetFocus();
        QApplication::processEvents();
    }
    std::unique_ptr<TForm> form;
    TAdvEdit* field = nullptr;
};

void BM_TypedCharacterRefillsTheLookup(benchmark::State& state) {
    LookupField page(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        page.field->SetText(QStringLiteral("b"));
        page.field->SetSelStart(1);
        state.ResumeTiming();
        page.field->Perform(WM_CHAR, u'e');
    }
    if (!page.field->LookupVisible()) {
        state.SkipWithError("the drop-down did not open");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TypedCharacterRefillsTheLookup)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
