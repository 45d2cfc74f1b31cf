// The ribbon's fitting as a window is dragged narrower: the tab strip of 30 tabs in 3 groups
// fitted and its scroller reset at every pixel from 1,200 to 300 px, and a page of 8 toolbars
// of 6 glow buttons each resized from 1,000 to 200 px and back in 5-px steps. The toolbars
// here are scripted (each button steps large to label to glyph, 20 px and 12 px), since real
// toolbars do not shrink their buttons yet. Each step must stay far below a 16-ms frame.
#include "gdiplus/AdvGDIPStartup.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageFitSeam.h"
#include "office/ribbon/TabGroups.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// Six buttons: each steps large to label (20 px), then label to glyph (12 px).
class BenchToolBar final : public AdvToolBar::IPageFitToolBar {
public:
    int Left() const override { return left_; }
    int Width() const override { return Measure(); }
    bool Visible() const override { return true; }
    void SetLeft(int Value) override { left_ = Value; }
    bool Compact() const override { return compact_; }
    bool IsAutoCompact() const override { return true; }
    bool PropertiesLoaded() const override { return true; }
    int ShrinkButtons(TButtonSizeState& NewState, bool Apply) override {
        for (TButtonSizeState& button : buttons_) {
            if (button != bsGlyph) {
                const TButtonSizeState to = button == bsLarge ? bsLabel : bsGlyph;
                NewState = to;
                const int gain = Gain(button);
                if (Apply) {
                    button = to;
                }
                return gain;
            }
        }
        return 0;
    }
    int GrowButtons(TButtonSizeState& NewState, bool Apply) override {
        for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
            if (*it != bsLarge) {
                const TButtonSizeState to = *it == bsGlyph ? bsLabel : bsLarge;
                NewState = to;
                const int need = Gain(to);
                if (Apply) {
                    *it = to;
                }
                return need;
            }
        }
        return 0;
    }
    void SwitchCompact(bool Value) override { compact_ = Value; }
    void MarkCompactSmallest() override {}
    int ExpandedWidth() override { return ButtonsWidth(); }
    int CompactWidth() override { return kCompact; }

private:
    static constexpr int kLarge = 56, kLabel = 36, kGlyph = 24, kCompact = 45;
    static int WidthOf(TButtonSizeState S) {
        return S == bsLarge ? kLarge : S == bsLabel ? kLabel : kGlyph;
    }
    // What shrinking from S gains.
    static int Gain(TButtonSizeState S) { return S == bsLarge ? kLarge - kLabel : kLabel - kGlyph; }
    int ButtonsWidth() const {
        int width = 4;
        for (const TButtonSizeState button : buttons_) {
            width += WidthOf(button);
        }
        return width;
    }
    int Measure() const { return compact_ ? kCompact : ButtonsWidth(); }

    std::vector<TButtonSizeState> buttons_ = std::vector<TButtonSizeState>(kBenchButtons, bsLarge);
    int left_ = 0;
    bool compact_ = false;
};

// Lays the toolbars side by side before each pass reads them, as the page does.
class BenchSource final : public AdvToolBar::IPageFitSource {
public:
    BenchSource() {
        for (auto& toolBar : toolBars_) {
            toolBar = std::make_unique<BenchToolBar>();
        }
    }
    std::vector<AdvToolBar::IPageFitToolBar*> ChildToolBars() override {
        std::vector<AdvToolBar::IPageFitToolBar*> list;
        int x = 3;
        for (const auto& toolBar : toolBars_) {
            toolBar->SetLeft(x);
            x += toolBar->Width() + 3;
            list.push_back(toolBar.get());
        }
        return list;
    }

private:
    std::unique_ptr<BenchToolBar> toolBars_[kBenchToolBars];
};

void BM_PageOfEightToolBarsResized(benchmark::State& state) {
    RibbonBenchWorld world;
    auto* const page = new AdvToolBar::TAdvPage(world.form.get());
    page->SetParent(world.form.get());
    page->SetBounds(0, 0, kWidestPage, 90);
    page->SetFitSource(std::make_unique<BenchSource>());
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
