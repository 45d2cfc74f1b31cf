// A dock of 5 packed rows of 10 toolbars: one bounds request of a dragged toolbar (across into
// the next row, then along it, its new neighbours shrinking), and the re-layout of all rows. A
// drag step must stay far below a 16-ms frame.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 5;
constexpr int kToolBarsPerRow = 10;
constexpr int kLength = 60;
// Packed: ten toolbars and their spacing fill the row exactly.
constexpr int kDockWidth = 2 + kToolBarsPerRow * (kLength + 2) + 2;

struct DockFixture {
    DockFixture() {
        form->SetBounds(0, 0, kDockWidth + 40, 400);
        dock->SetParent(form.get());
        static_cast<TControl*>(dock)->SetAlign(alNone);
        dock->SetBounds(0, 0, kDockWidth, 30);
        for (int r = 0; r < kRows; ++r) {
            for (int i = 0; i < kToolBarsPerRow; ++i) {
                auto* const toolBar = new AdvToolBar::TAdvToolBar(form.get());
                toolBar->SetParent(dock);
                const AdvToolBar::TRowAxis axis{true};
                axis.SetLengthConstraints(toolBar, kLength - 20, kLength + 20);
                axis.Place(toolBar, axis.Start(toolBar), kLength);
                dock->Rows()->MoveToolBarToRow(toolBar, r);
                if (r == 2 && i == 4) {
                    dragged = toolBar;
                }
            }
        }
        dock->UpdateRowRects();
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    AdvToolBar::TAdvDockPanel* dock = new AdvToolBar::TAdvDockPanel(form.get());
    AdvToolBar::TAdvToolBar* dragged = nullptr;
};

// Each iteration is two requests: into the next row and along it, then back.
void BM_DockedToolBarBoundsRequest(benchmark::State& state) {
    DockFixture fixture;
    AdvToolBar::TAdvToolBar* const toolBar = fixture.dragged;
    const int homeTop = toolBar->Top();
    const int homeLeft = toolBar->Left();
    for (auto _ : state) {
        toolBar->SetBounds(homeLeft - 30, homeTop + 38, toolBar->Width(), toolBar->Height());
        toolBar->SetBounds(homeLeft, homeTop - 6, toolBar->Width(), toolBar->Height());
        benchmark::DoNotOptimize(toolBar->Left());
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_DockedToolBarBoundsRequest);

void BM_DockUpdateRowRects(benchmark::State& state) {
    DockFixture fixture;
    for (auto _ : state) {
        fixture.dock->UpdateRowRects();
    }
}
BENCHMARK(BM_DockUpdateRowRects);

}  // namespace
