// A page decode on the main window: a value written into each of its 200 labelled fields on
// a shown form, with the focus look the main window gives them.
#include "edits/AdvEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kFields = 200;
constexpr int kColumns = 4;

struct LabelledPage {
    LabelledPage() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 1200, 1400);
        for (int i = 0; i < kFields; ++i) {
            auto* const field = new TAdvEdit(form.get());
            field->SetParent(form.get());
            field->SetBounds(120 + 280 * (i % kColumns), 10 + 26 * (i / kColumns), 150, 21);
            field->SetLabelCaption(QStringLiteral("Field %1").arg(i + 1));
            field->SetLabelPosition(lpLeftCenter);
            field->SetFocusColor(0x00FFFF);
            field->SetFocusLabel(true);
            fields.push_back(field);
        }
        form->Show();
        Application->ProcessMessages();
    }
    std::unique_ptr<TForm> form;
    std::vector<TAdvEdit*> fields;
};

void BM_TextIntoLabelledFields(benchmark::State& state) {
    LabelledPage page;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (TAdvEdit* const field : page.fields) {
            field->SetText(QStringLiteral("+2782123%1").arg(round % 10000, 4, 10, QChar(u'0')));
        }
        Application->ProcessMessages();
    }
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_TextIntoLabelledFields)->Unit(benchmark::kMillisecond);

}  // namespace
