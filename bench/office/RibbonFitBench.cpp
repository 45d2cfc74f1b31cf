// The ribbon's fitting as a window is dragged narrower: the tab strip of 30 tabs in 3 groups
// fitted and its scroller reset at every pixel from 1,200 to 300 px, and a page of 8 toolbars
// of 6 large glow buttons each resized from 1,000 to 200 px and back in 5-px steps, the
// buttons shrinking and the toolbars turning compact and back. Each step must stay far below
// a 16-ms frame.
#include "gdiplus/AdvGDIPStartup.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBenchTabs = 30;
constexpr int kBenchGroups = 3;
constexpr int kWidestStrip = 1200;
constexpr int kNarrowestStrip = 300;
constexpr int kBenchToolBars = 8;
constexpr int kBenchButtons = 6;
constexpr int kWidestPage = 1000;
constexpr int kNarrowestPage = 200;
constexpr int kPageStep = 5;

struct RibbonBenchWorld {
    RibbonBenchWorld() {
        AdvToolBar::StartToolBarUnit();
        form->SetBounds(0, 0, kWidestStrip + 100, 400);
    }
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();
    TGdiplusStartup gdiplus;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
};

void BM_FitTabsSweep(benchmark::State& state) {
    RibbonBenchWorld world;
    auto* const pager = new AdvToolBar::TAdvToolBarPager(world.form.get());
    pager->SetAlign(alNone);
    pager->SetParent(world.form.get());
    pager->SetBounds(0, 0, kWidestStrip, 149);
    pager->Update();
    for (int i = 0; i < kBenchTabs; ++i) {
        pager->AddAdvPage(QStringLiteral("Page %1").arg(i + 1));
    }
    const int perGroup = kBenchTabs / kBenchGroups;
    for (int g = 0; g < kBenchGroups; ++g) {
        AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
        group->SetCaption(QStringLiteral("Group %1").arg(g + 1));
        group->SetTabIndexStart(g * perGroup + 2);
        group->SetTabIndexEnd(g * perGroup + 4);
    }
    pager->UpdateTabs();
    int steps = 0;
    for (auto _ : state) {
        for (int width = kWidestStrip; width >= kNarrowestStrip; --width) {
            // The pager's WM_SIZE fits the tabs and resets the scroller.
            pager->SetBounds(0, 0, width, 149);
            ++steps;
        }
        benchmark::DoNotOptimize(pager->GetTotalTabsWidth());
    }
    state.counters["per_step"] = benchmark::Counter(
        double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FitTabsSweep)->Unit(benchmark::kMillisecond);

void BM_PageOfEightToolBarsResized(benchmark::State& state) {
    RibbonBenchWorld world;
    auto* const page = new AdvToolBar::TAdvPage(world.form.get());
    page->SetParent(world.form.get());
    page->SetBounds(0, 0, kWidestPage, 90);
    world.form->Show();
    for (int t = 0; t < kBenchToolBars; ++t) {
        // Sized by its buttons, unlike the fixed-width toolbar the page makes.
        auto* const toolBar = new AdvToolBar::TAdvToolBar(world.form.get());
        toolBar->SetParent(page);
        toolBar->SetCaption(QStringLiteral("Group %1").arg(t + 1));
        for (int b = 0; b < kBenchButtons; ++b) {
            auto* const button = new TAdvGlowButton(world.form.get());
            button->SetCaption(QStringLiteral("Button %1").arg(b + 1));
            button->SetAutoSize(true);
            button->SetButtonSizeState(bsLarge);
            toolBar->AddToolBarControl(button);
            button->Repaint();  // glow buttons take their size when painted
        }
        toolBar->PositionControls(true);
    }
    page->UpdateAllToolBars();
    int steps = 0;
    for (auto _ : state) {
        for (int width = kWidestPage; width >= kNarrowestPage; width -= kPageStep, ++steps) {
            page->SetBounds(0, 0, width, 90);
        }
        for (int width = kNarrowestPage; width <= kWidestPage; width += kPageStep, ++steps) {
            page->SetBounds(0, 0, width, 90);
        }
    }
    state.counters["per_step"] = benchmark::Counter(
        double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PageOfEightToolBarsResized)->Unit(benchmark::kMillisecond);

}  // namespace
