// The ribbon's paint: a ribbon of nine tabs, one tab group and three toolbars of glow buttons
// on its first page, painted whole (pager, page and toolbars) once warm, and the tab strip
// repainted alone as each frame of a tab's glow makes it. A glow frame must stay far below a
// 16-ms frame.
#include "gdiplus/AdvGDIPStartup.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabGroups.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

constexpr int kRibbonWidth = 800;
constexpr int kRibbonHeight = 149;
constexpr int kRibbonTabs = 9;
constexpr int kRibbonToolBars = 3;
constexpr int kRibbonButtons = 3;

struct RibbonPaintWorld {
    RibbonPaintWorld() {
        AdvToolBar::StartToolBarUnit();
        form->SetBounds(0, 0, kRibbonWidth + 40, 400);
        pager->SetAlign(alNone);
        pager->SetParent(form.get());
        pager->SetBounds(0, 0, kRibbonWidth, kRibbonHeight);
        pager->Caption()->SetCaption(QStringLiteral("Document1 - Ribbon Demo"));
        const char* const captions[kRibbonTabs] = {"Home", "Insert", "Design", "Layout", "Review",
                                                   "View", "Format", "Table",  "Help"};
        for (const char* const caption : captions) {
            pager->AddAdvPage(QString::fromLatin1(caption));
        }
        AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
        group->SetCaption(QStringLiteral("Tools"));
        group->SetTabIndexStart(6);
        group->SetTabIndexEnd(7);
        pager->SetActivePageIndex(0);
        pager->Update();
        AdvToolBar::TAdvPage* const home = pager->AdvPages(0);
        for (int t = 0; t < kRibbonToolBars; ++t) {
            AdvToolBar::TAdvToolBar* const toolBar = home->CreateAdvToolBar();
            toolBar->SetCaption(QStringLiteral("Group %1").arg(t + 1));
            for (int b = 0; b < kRibbonButtons; ++b) {
                auto* const button = new TAdvGlowButton(form.get());
                button->SetCaption(QStringLiteral("Button"));
                button->SetBounds(0, 0, 40, 22);
                toolBar->AddToolBarControl(button);
            }
        }
        form->Show();
        memory = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(memory, kRibbonWidth, kRibbonHeight);
        previous = SelectObject(memory, bitmap);
    }
    ~RibbonPaintWorld() {
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }

    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();
    TGdiplusStartup gdiplus;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    AdvToolBar::TAdvToolBarPager* pager = new AdvToolBar::TAdvToolBarPager(form.get());
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

void BM_RibbonWarmFullPaint(benchmark::State& state) {
    RibbonPaintWorld world;
    QWidget* const widget = world.pager->Widget();
    QImage image(widget->size(), QImage::Format_ARGB32);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (auto _ : state) {
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RibbonWarmFullPaint)->Unit(benchmark::kMicrosecond);

void BM_RibbonGlowFrameTabStrip(benchmark::State& state) {
    RibbonPaintWorld world;
    const TRect strip = world.pager->GetTabStripRect();
    world.pager->Perform(WM_PAINT, WPARAM(world.memory));
    for (auto _ : state) {
        IntersectClipRect(world.memory, strip.Left, strip.Top, strip.Right, strip.Bottom);
        world.pager->Perform(WM_PAINT, WPARAM(world.memory));
        SelectClipRgn(world.memory, nullptr);
    }
}
BENCHMARK(BM_RibbonGlowFrameTabStrip)->Unit(benchmark::kMicrosecond);

}  // namespace
