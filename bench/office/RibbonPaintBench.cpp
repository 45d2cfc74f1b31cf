// The ribbon's paint: a ribbon of nine tabs, one tab group and three toolbars of glow buttons
// on its first page, painted whole (pager, page and toolbars) once warm, and the tab strip
// repainted alone as each frame of a tab's glow makes it. A glow frame must stay far below a
// 16-ms frame. The yardstick for the whole paint is the same make-up in plain Qt widgets: a
// tab bar of nine tabs over three toolbars of three text buttons, painted by the Fusion style;
// the ribbon's warm paint is to stay within twice its time.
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
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

// The ribbon and the plain Qt yardstick are both built from these constants, so a change here
// alters both sides and the two times stay comparable. The width and height also size the memory
// bitmap that the glow benchmark paints into.
constexpr int kRibbonWidth = 800;
constexpr int kRibbonHeight = 149;
// Tied to the caption list in RibbonPaintWorld: a smaller count fails to compile, and a larger one
// leaves null captions at the end of the array.
constexpr int kRibbonTabs = 9;
constexpr int kRibbonToolBars = 3;
constexpr int kRibbonButtons = 3;

// Builds the ribbon on a shown form and a memory DC with a bitmap of the ribbon's size. The full
// paint renders the pager's widget into a QImage and leaves the DC alone; the glow frame paints
// through the DC.
struct RibbonPaintWorld {
    RibbonPaintWorld() {
        AdvToolBar::StartToolBarUnit();
        form->SetBounds(0, 0, kRibbonWidth + 40, 400);
        // With no alignment the bounds set below stand, instead of the form fitting the pager to
        // its own width, which is 40 px larger.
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
            // The toolbars go on the active page, so the 3 x 3 = 9 buttons are part of what a
            // whole paint draws.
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
        // The DC's former bitmap is kept because the destructor has to put it back.
        previous = SelectObject(memory, bitmap);
    }
    ~RibbonPaintWorld() {
        // The order matters: a bitmap still selected into a DC cannot be deleted, so the old one
        // goes back first, then the bitmap is deleted, then the DC.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }

    // Members are built in this order and destroyed in reverse: the application and GDI+ are up
    // before the form and pager exist, and go only after the form has gone.
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();
    TGdiplusStartup gdiplus;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    // Created with the form as its owner and not deleted here, so it must not be used once the
    // form is gone.
    AdvToolBar::TAdvToolBarPager* pager = new AdvToolBar::TAdvToolBarPager(form.get());
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

// Times the pager's widget with its children. The empty region means the whole widget, and
// DrawChildren makes the render go down into the page and its toolbars.
void BM_RibbonWarmFullPaint(benchmark::State& state) {
    RibbonPaintWorld world;
    QWidget* const widget = world.pager->Widget();
    QImage image(widget->size(), QImage::Format_ARGB32);
    // An untimed paint first, so that whatever is built on a first paint stays out of the measured
    // rounds.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (auto _ : state) {
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RibbonWarmFullPaint)->Unit(benchmark::kMicrosecond);

// The plain Qt yardstick, each widget in the Fusion style, laid out as the ribbon is.
struct QtRibbonAnchor {
    // Every widget passes through Styled, because a style set on a Qt widget does not reach its
    // children. Setting it on the root alone would leave the tab bar, toolbars and buttons in the
    // application's style.
    QtRibbonAnchor() {
        Styled(&root);
        auto* const column = new QVBoxLayout(&root);
        column->setContentsMargins(0, 0, 0, 0);
        auto* const tabs = Styled(new QTabBar(&root));
        for (int t = 0; t < kRibbonTabs; ++t) {
            tabs->addTab(QStringLiteral("Tab %1").arg(t + 1));
        }
        column->addWidget(tabs);
        auto* const row = new QHBoxLayout;
        for (int t = 0; t < kRibbonToolBars; ++t) {
            auto* const toolBar = Styled(new QToolBar(&root));
            for (int b = 0; b < kRibbonButtons; ++b) {
                auto* const button = Styled(new QToolButton(toolBar));
                button->setText(QStringLiteral("Button"));
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                toolBar->addWidget(button);
            }
            row->addWidget(toolBar);
        }
        // The stretches take the spare width and height, so the toolbars stay packed at the left
        // and the rows at the top.
        row->addStretch();
        column->addLayout(row);
        column->addStretch();
        root.resize(kRibbonWidth, kRibbonHeight);
        root.show();
    }
    template <class W>
    W* Styled(W* widget) {
        // setStyle does not take ownership, so the style has to outlive each widget that uses it.
        widget->setStyle(fusion.get());
        return widget;
    }

    // Declared before root so that it is destroyed after it: root's destructor deletes the child
    // widgets while their style still exists.
    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
    QWidget root;
};

void BM_RibbonAnchorQtFusionPaint(benchmark::State& state) {
    QtRibbonAnchor anchor;
    QImage image(anchor.root.size(), QImage::Format_ARGB32);
    // The root is a bare QWidget that paints nothing itself, so the window background is asked for
    // here; without it the ground between the children would not be filled.
    const auto flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    anchor.root.render(&image, QPoint(), QRegion(), flags);
    for (auto _ : state) {
        anchor.root.render(&image, QPoint(), QRegion(), flags);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RibbonAnchorQtFusionPaint)->Unit(benchmark::kMicrosecond);

// Paints through WM_PAINT with the memory DC in WPARAM, so the output lands in the bitmap and not
// on the screen. The first, unclipped paint is the untimed warm-up; each timed round then clips to
// the tab strip.
void BM_RibbonGlowFrameTabStrip(benchmark::State& state) {
    RibbonPaintWorld world;
    const TRect strip = world.pager->GetTabStripRect();
    world.pager->Perform(WM_PAINT, WPARAM(world.memory));
    for (auto _ : state) {
        IntersectClipRect(world.memory, strip.Left, strip.Top, strip.Right, strip.Bottom);
        world.pager->Perform(WM_PAINT, WPARAM(world.memory));
        // IntersectClipRect can only narrow the clip, so it is cleared to let each round start
        // from the whole bitmap.
        SelectClipRgn(world.memory, nullptr);
    }
}
BENCHMARK(BM_RibbonGlowFrameTabStrip)->Unit(benchmark::kMicrosecond);

}  // namespace
