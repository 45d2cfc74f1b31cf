// The Office styler's presets as a form feels them: each preset chosen over another one on a
// styler with 50 registered dock panels on a shown form. A preset sends a setting code with
// every write that its object reports; each dock repaints at once on every code, the dearest
// reaction a receiver may have. A preset is to stay within one 60-Hz frame. The label gives
// the number of codes the timed preset sent to each dock.
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/StylerClients.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/ToolBarGradients.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace AdvToolBar;

// A dock panel painting its gradient in the styler's DockColor.
class TRepaintingDock : public TCustomControl, public IDockPanelStylerClient {
public:
    TRepaintingDock(TComponent* Owner, TCustomAdvToolBarStyler* Styler)
        : TCustomControl(Owner), styler_(Styler) {}
    void StylerChanged(int /*Code*/) override {
        ++codes;
        Repaint();
    }
    TCustomAdvToolBarStyler* ToolBarStyler() const override { return styler_; }
    void SetToolBarStyler(TCustomAdvToolBarStyler* Value) override { styler_ = Value; }

    int codes = 0;

protected:
    void Paint() override {
        const TGradientBackground& dock = *styler_->DockColor();
        DrawGradient(*Canvas(), dock.Color(), dock.ColorTo(), dock.Steps(), ClientRect(),
                     dock.Direction() == AdvToolBar::gdHorizontal);
    }

private:
    TCustomAdvToolBarStyler* styler_;
};

struct PresetFixture {
    static constexpr int kReceivers = 50;
    PresetFixture() {
        form->SetBounds(0, 0, 420, 240);
        for (int i = 0; i < kReceivers; ++i) {
            auto* const dock = new TRepaintingDock(form.get(), styler);
            dock->SetName(QStringLiteral("Dock%1").arg(i));
            dock->SetParent(form.get());
            dock->SetBounds((i % 5) * 80, (i / 5) * 24, 80, 24);
            styler->AddControl(dock);
            docks[i] = dock;
        }
        form->Show();
        QCoreApplication::processEvents();
    }
    ~PresetFixture() {
        for (TRepaintingDock* const dock : docks)
            styler->RemoveControl(dock);
    }
    // From bsCustom, so that the write runs the preset even when it is the one in force.
    void Apply(TToolBarStyle Style) {
        styler->SetStyle(bsCustom);
        styler->SetStyle(Style);
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TAdvToolBarOfficeStyler* styler = new TAdvToolBarOfficeStyler(form.get());
    TRepaintingDock* docks[kReceivers] = {};
};

// The preset shown before Style: the nearest classic one before it in the list. Its colours
// differ, so the timed preset sends every code a user's choice of it sends; re-applying the
// preset in force would send only the codes of the writers that do not compare. A classic one
// writes every colour any preset writes, so each round starts from the same colours.
TToolBarStyle PresetBefore(TToolBarStyle Style) {
    int before = int(Style);
    do {
        before = (before + kToolBarStyleCount - 1) % kToolBarStyleCount;
    } while (before == int(bsCustom) || IsMetroStyle(static_cast<TToolBarStyle>(before)));
    return static_cast<TToolBarStyle>(before);
}

void BM_StylerPreset(benchmark::State& state) {
    PresetFixture fixture;
    const auto style = static_cast<TToolBarStyle>(state.range(0));
    const TToolBarStyle before = PresetBefore(style);
    std::int64_t codes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Apply(before);
        const int codesBefore = fixture.docks[0]->codes;
        state.ResumeTiming();
        fixture.Apply(style);
        codes += fixture.docks[0]->codes - codesBefore;
    }
    state.SetLabel(std::string(ToolBarStyleName(style)) + " after " + ToolBarStyleName(before) +
                   ", " + std::to_string(codes / std::max<std::int64_t>(state.iterations(), 1)) +
                   " codes");
}
// bsCustom is no preset: choosing it writes nothing, and a round of nothing timed after an
// untimed preset never reaches the benchmark's minimum time.
void EveryPreset(benchmark::internal::Benchmark* Bench) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        if (style != int(bsCustom)) {
            Bench->Arg(style);
        }
    }
}
BENCHMARK(BM_StylerPreset)->Apply(EveryPreset)->Unit(benchmark::kMicrosecond);

void BM_StylerAllPresets(benchmark::State& state) {
    PresetFixture fixture;
    for (auto _ : state) {
        for (int style = 0; style < kToolBarStyleCount; ++style)
            fixture.Apply(static_cast<TToolBarStyle>(style));
    }
}
BENCHMARK(BM_StylerAllPresets)->Unit(benchmark::kMillisecond);

}  // namespace
