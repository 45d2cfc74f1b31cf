// An Office popup of 40 items with a side bar and a tiled background picture, in a real menu
// window: opening it (measuring every item and the first paint, closing included), then the
// hover walking across every item (each step repaints the old and the new hot item).
#include "tools/office-demo/OfficeMenusDemo.h"

#include "office/menus/GradientBars.h"
#include "office/menus/SideBar.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPopupItems = 40;

using BenchDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Delivers the events already waiting, the menu window's paint among them, and returns without
// waiting for more.
void ProcessMenuEvents() {
    QCoreApplication::processEvents();
}

struct PopupFixture {
    PopupFixture() {
        TSideBar* const bar = popup.CurrentMenuStyler()->SideBar();
        bar->SetCaption(QStringLiteral("Quorvan"));
        bar->SetVisibleIn(viFirstLevel);
        bar->SetVisible(true);
        TBitmap tile(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The XOR gives eight shades that repeat every 8 pixels. Only the lowest byte
                // changes: x = 5, y = 3 adds 6 and gives 0xF0E0D6.
                tile.Canvas()->SetPixels(x, y, TColor(0xF0E0D0 + ((x ^ y) & 7)));
            }
        }
        TPicture picture;
        picture.SetGraphic(&tile);
        popup.CurrentMenuStyler()->Background()->SetImage(&picture);
        popup.CurrentMenuStyler()->Background()->SetPosition(bpTiled);
        for (int i = 0; i < kPopupItems; ++i) {
            TMenuItem* const item = AddOfficeMenuItem(
                popup, QStringLiteral("Item number %1").arg(i + 1).toUtf8().constData());
            // Checks six of the 40 items: 0, 7, 14, 21, 28 and 35.
            item->SetChecked(i % 7 == 0);
            if (i % 5 == 0) {
                // Eight items get a shortcut. The remainder keeps the key within A to Z: item 25
                // gets Z, item 30 gets E.
                item->SetShortCut(ShortCut(std::uint16_t('A' + i % 26), ssCtrl));
            }
        }
    }
    TAdvPopupMenu popup{nullptr};
};

void BM_OfficePopupOpenAndFirstPaint(benchmark::State& state) {
    PopupFixture fixture;
    // Must be in place before the first Popup, as it does its work from inside the menu's loop.
    const BenchDriverScope driver([](TMenuLoop&) { ProcessMenuEvents(); });
    for (auto _ : state) {
        fixture.popup.Popup(100, 20);
    }
}
BENCHMARK(BM_OfficePopupOpenAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_OfficePopupHoverAcrossEveryItem(benchmark::State& state) {
    PopupFixture fixture;
    // The timed loop runs inside the driver because the menu window is there only while Popup
    // runs. Opening and closing therefore stay out of the figure, and the events are processed
    // first to keep the first paint out too.
    const BenchDriverScope driver([&state](TMenuLoop& Loop) {
        ProcessMenuEvents();
        TMenuWindow* const window = Loop.Window(0);
        for (auto _ : state) {
            for (int position = 0; position < window->ItemCount(); ++position) {
                window->SetHotPosition(position);
                // Paints at once, so that the repaints of successive steps are not merged into
                // one.
                window->Update();
            }
        }
    });
    // Called once only, since a benchmark state's loop can be run through a single time.
    fixture.popup.Popup(100, 20);
}
BENCHMARK(BM_OfficePopupHoverAcrossEveryItem)->Unit(benchmark::kMillisecond);

}  // namespace
