// A form whose customizer finds a large layout file: the toolbar's load writes its snapshot and
// applies the customized layout, key by key, as the form is built. The cost must grow with the
// file, not with the file times its keys: 4,000 entries may take at most 10x what 500 take.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/core/Exception.h"
#include "platform/core/IniDocument.h"
#include "platform/ui/Forms.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kButtons = 8;

String ButtonName(int Number) {
    return QStringLiteral("Button%1").arg(Number);
}

// The customized layout of a user who has been at it for long: every entry names one of the
// toolbar's buttons, the first ones with every property.
void WriteLayout(const String& Path, int Entries) {
    IniDocument layout;
    const String section = QStringLiteral("Cust");
    layout.SetValue(section, QStringLiteral("ATBCaption"), QStringLiteral("Standard"));
    layout.SetValue(section, QStringLiteral("ToolBarItemCount"), QString::number(Entries));
    for (int i = 0; i < Entries; ++i) {
        const String key = QStringLiteral("Name%1").arg(i);
        layout.SetValue(section, key, ButtonName(i % kButtons));
        layout.SetValue(section, key + QStringLiteral(".ClassName"),
                        QStringLiteral("ADVTOOLBARBUTTON"));
        if (i < kButtons) {
            layout.SetValue(section, key + QStringLiteral(".ImageIndex"), QStringLiteral("-1"));
            layout.SetValue(section, key + QStringLiteral(".ShowCaption"), QStringLiteral("1"));
            layout.SetValue(section, key + QStringLiteral(".Caption"), ButtonName(i));
            layout.SetValue(section, key + QStringLiteral(".Hint"), ButtonName(i));
        }
    }
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw Exception(QStringLiteral("Cannot create ") + Path);
    }
    file.write(layout.Text().toLatin1());
}

void BuildForm(const String& Path) {
    TForm form(nullptr);
    form.BeginLoading();
    auto* const toolBar = new AdvToolBar::TAdvToolBar(&form);
    toolBar->SetName(QStringLiteral("Bar"));
    toolBar->SetParent(&form);
    for (int i = 0; i < kButtons; ++i) {
        auto* const button = new AdvToolBar::TAdvToolBarButton(&form);
        button->SetName(ButtonName(i));
        button->SetCaption(ButtonName(i));
        button->SetAdvToolBar(toolBar);
    }
    auto* const customizer = new AdvToolBar::ROdeVavaZirUrezivedez(&form);
    customizer->SetName(QStringLiteral("Cust"));
    customizer->SetFileName(Path);
    customizer->SetAdvToolBar(toolBar);
    form.EndLoading();
    benchmark::DoNotOptimize(toolBar->ToolBarControlCount());
}

void BM_FormLoadFromLayoutFile(benchmark::State& state) {
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("layout.ini"));
    WriteLayout(path, int(state.range(0)));
    // The form has been opened before: the file holds the snapshot of the designed layout too.
    BuildForm(path);
    for (auto _ : state) {
        BuildForm(path);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormLoadFromLayoutFile)
    ->Arg(500)
    ->Arg(4000)
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
