// A docked toolbar of 20 buttons, 400 x 26 asked: its first paint (which brings back the hidden
// buttons there is room for), a warm paint, and the repaint of its hot right handle alone (the
// handle's rectangle is all a hover change invalidates). Each must stay far below a 16-ms frame.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPaintButtons = 20;
constexpr int kPaintWidth = 400;
constexpr int kPaintHeight = 26;

struct ToolBarPaintFixture {
    ToolBarPaintFixture() {
        // The dock's row leaves the toolbar 22 px less than the form is wide.
        form->SetBounds(0, 0, kPaintWidth + 22, 200);
        dock->SetAlign(AdvToolBar::daTop);
        dock->SetParent(form.get());
        toolBar->SetParent(dock);
        TBitmap glyph(16, 16);
        glyph.Canvas()->Brush()->SetColor(clBlue);
        glyph.Canvas()->FillRect(TRect(0, 0, 16, 16));
        for (int i = 0; i < kPaintButtons; ++i) {
            auto* const button = new AdvToolBar::TAdvToolBarButton(form.get());
            button->SetGlyph(&glyph);
            button->SetAdvToolBar(toolBar);
        }
        toolBar->SetBounds(toolBar->Left(), toolBar->Top(), kPaintWidth, kPaintHeight);
        memory = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(memory, toolBar->Width(), toolBar->Height());
        previous = SelectObject(memory, bitmap);
    }
    ~ToolBarPaintFixture() {
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    void Paint() { toolBar->Perform(WM_PAINT, WPARAM(memory)); }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    AdvToolBar::TAdvDockPanel* dock = new AdvToolBar::TAdvDockPanel(form.get());
    AdvToolBar::TAdvToolBar* toolBar = new AdvToolBar::TAdvToolBar(form.get());
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

void BM_ToolBarFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<ToolBarPaintFixture>();
        state.ResumeTiming();
        fixture->Paint();
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToolBarFirstPaint)->Unit(benchmark::kMicrosecond);

void BM_ToolBarWarmPaint(benchmark::State& state) {
    ToolBarPaintFixture fixture;
    fixture.Paint();
    for (auto _ : state) {
        fixture.Paint();
    }
    state.counters["width"] = fixture.toolBar->Width();
}
BENCHMARK(BM_ToolBarWarmPaint)->Unit(benchmark::kMicrosecond);

void BM_ToolBarHotRightHandleRepaint(benchmark::State& state) {
    ToolBarPaintFixture fixture;
    fixture.Paint();
    AdvToolBar::TAdvToolBar* const toolBar = fixture.toolBar;
    toolBar->Perform(WM_MOUSEMOVE, 0, MakeMousePos(toolBar->Width() - 5, toolBar->Height() / 2));
    const int reach = toolBar->PopupIndicatorWidth() + 2;
    for (auto _ : state) {
        IntersectClipRect(fixture.memory, toolBar->Width() - reach, 0, toolBar->Width(),
                          toolBar->Height());
        fixture.Paint();
        SelectClipRgn(fixture.memory, nullptr);
    }
}
BENCHMARK(BM_ToolBarHotRightHandleRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
