// An owner-drawn popup of 40 items: opening it (measuring the items and painting the window
// the first time) and moving the mouse across every item (each move repaints two items).
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/PopupMenu.h"

#include <benchmark/benchmark.h>
#include <QtCore/QCoreApplication>

#include <cstdint>
#include <memory>

namespace {

// Opens an owner-drawn menu, runs a benchmark body while it is open and counts the item paints.
// WhileOpen installs the body as the menu window driver before calling Popup, so the body runs
// inside that call. The opening benchmark does this once per iteration, whereas the mouse
// benchmark opens the menu once and keeps its whole timing loop inside the body. The draw handlers
// add to the shared itemsDrawn, from which both benchmarks report an average per iteration.
constexpr int kMenuItems = 40;

// Items drawn, so that the figures show that the paints happened.
std::int64_t itemsDrawn = 0;

std::unique_ptr<TPopupMenu> MakeOwnerDrawnMenu() {
    auto menu = std::make_unique<TPopupMenu>(nullptr);
    menu->SetOwnerDraw(true);
    for (int i = 0; i < kMenuItems; ++i) {
        auto* item = new TMenuItem(menu.get());
        item->SetCaption(QStringLiteral("Item %1").arg(i));
        item->OnMeasureItem = [](TObject*, TCanvas* Canvas, int& Width, int& Height) {
            // Measures a fixed text instead of the item's own caption, so every item asks for the
            // same width.
            Width = Canvas->TextWidth(QStringLiteral("A fairly long menu caption")) + 40;
            Height = 20;
        };
        item->OnAdvancedDrawItem = [item](TObject*, TCanvas* Canvas, TRect Rect,
                                          TOwnerDrawState State) {
            ++itemsDrawn;
            Canvas->Brush()->SetColor((State & odSelected) != 0 ? clHighlight : clMenu);
            Canvas->FillRect(Rect);
            // With a clear brush, TextOut leaves the background just filled visible behind the
            // letters.
            Canvas->Brush()->SetStyle(bsClear);
            Canvas->TextOut(Rect.Left + 20, Rect.Top + 3, item->Caption());
        };
        menu->Items()->Add(item);
    }
    return menu;
}

// Runs Body while the menu is open.
void WhileOpen(TPopupMenu& Menu, const TMenuWindowDriver& Body) {
    const TMenuWindowDriver previous = SetMenuWindowDriver(Body);
    Menu.Popup(100, 50);
    SetMenuWindowDriver(previous);
}

void BM_OpenOwnerDrawnPopup(benchmark::State& state) {
    const auto menu = MakeOwnerDrawnMenu();
    // The library may call this function several times while it settles the iteration count;
    // without the reset, earlier runs would inflate the average.
    itemsDrawn = 0;
    for (auto _ : state) {
        WhileOpen(*menu, [](TMenuLoop&) { QCoreApplication::processEvents(); });
    }
    state.counters["drawn"] =
        benchmark::Counter(double(itemsDrawn), benchmark::Counter::kAvgIterations);
    state.SetLabel("40 items: measure, first paint, close");
}
BENCHMARK(BM_OpenOwnerDrawnPopup)->Unit(benchmark::kMicrosecond);

void BM_MouseAcrossOwnerDrawnPopup(benchmark::State& state) {
    const auto menu = MakeOwnerDrawnMenu();
    std::int64_t drawnBefore = 0;
    WhileOpen(*menu, [&state, &drawnBefore](TMenuLoop& loop) {
        TMenuWindow* const window = loop.Window(0);
        QCoreApplication::processEvents();
        // Taken after the opening paint, so that only paints caused by the mouse moves are
        // counted.
        drawnBefore = itemsDrawn;
        for (auto _ : state) {
            for (int i = 0; i < window->ItemCount(); ++i) {
                const TRect rect = window->ItemRect(i);
                // Ten pixels down is the middle of an item measured as 20 high.
                window->Perform(WM_MOUSEMOVE, 0, MakeMousePos(rect.Left + 10, rect.Top + 10));
                QCoreApplication::processEvents();
            }
        }
    });
    state.SetItemsProcessed(state.iterations() * kMenuItems);
    state.counters["drawn"] =
        benchmark::Counter(double(itemsDrawn - drawnBefore), benchmark::Counter::kAvgIterations);
    state.SetLabel("40 hot changes, each repainted");
}
BENCHMARK(BM_MouseAcrossOwnerDrawnPopup)->Unit(benchmark::kMicrosecond);

}  // namespace
