// A form whose customizer finds a large layout file: the toolbar's load writes its snapshot and
// applies the customized layout, key by key, as the form is built; the customize dialog's OK
// rewrites the layout key by key, its Reset empties it key by key, and a toolbar saves the
// visibility of each of its items into its position store. The cost must grow with the file,
// not with the file times its keys: 4,000 entries may take at most 10x what 500 take, and a
// Reset at most 3x the load of the same file.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarLayoutFile.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/core/Exception.h"
#include "platform/core/IniDocument.h"
#include "platform/core/StringList.h"
#include "platform/ui/Forms.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kButtons = 8;

String ButtonName(int Number) {
    return QStringLiteral("Button%1").arg(Number);
}

void WriteFile(const String& Path, const IniDocument& Content) {
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw Exception(QStringLiteral("Cannot create ") + Path);
    }
    file.write(Content.Text().toLatin1());
}

// The customized layout of a user who has been at it for long: every entry names one of the
// toolbar's buttons, the first ones with every property.
IniDocument Layout(int Entries) {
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
    return layout;
}

void WriteLayout(const String& Path, int Entries) {
    WriteFile(Path, Layout(Entries));
}

// A form with a toolbar of buttons and a customizer keeping its layout in Path, built as a
// designed form is loaded.
class LayoutForm {
public:
    explicit LayoutForm(const String& Path) : form_(nullptr) {
        form_.BeginLoading();
        toolBar_ = new AdvToolBar::TAdvToolBar(&form_);
        toolBar_->SetName(QStringLiteral("Bar"));
        toolBar_->SetParent(&form_);
        for (int i = 0; i < kButtons; ++i) {
            auto* const button = new AdvToolBar::TAdvToolBarButton(&form_);
            button->SetName(ButtonName(i));
            button->SetCaption(ButtonName(i));
            button->SetAdvToolBar(toolBar_);
            buttons_.push_back(button);
        }
        customizer_ = new AdvToolBar::ROdeVavaZirUrezivedez(&form_);
        customizer_->SetName(QStringLiteral("Cust"));
        customizer_->SetFileName(Path);
        customizer_->SetAdvToolBar(toolBar_);
        form_.EndLoading();
    }

    AdvToolBar::ROdeVavaZirUrezivedez& Customizer() { return *customizer_; }
    int ItemCount() const { return toolBar_->ToolBarControlCount(); }

    // The dialog's item list as a user left it: every entry one of the toolbar's buttons.
    void FillDialogList(TStrings& Entries, int Count) {
        records_.clear();
        for (int i = 0; i < Count; ++i) {
            auto record = std::make_unique<AdvToolBar::TATBItemProp>();
            record->ATBItem = buttons_[std::size_t(i % kButtons)];
            record->Caption = ButtonName(i % kButtons);
            Entries.AddObject(record->Caption, record.get());
            records_.push_back(std::move(record));
        }
    }

private:
    TForm form_;
    AdvToolBar::TAdvToolBar* toolBar_ = nullptr;
    AdvToolBar::ROdeVavaZirUrezivedez* customizer_ = nullptr;
    std::vector<AdvToolBar::TAdvToolBarButton*> buttons_;
    std::vector<std::unique_ptr<AdvToolBar::TATBItemProp>> records_;
};

void BuildForm(const String& Path) {
    const LayoutForm form(Path);
    benchmark::DoNotOptimize(form.ItemCount());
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

void BM_CustomizeDialogReset(benchmark::State& state) {
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("layout.ini"));
    WriteLayout(path, int(state.range(0)));
    LayoutForm form(path);
    const IniDocument layout = Layout(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        WriteFile(path, layout);
        state.ResumeTiming();
        form.Customizer().RestoreInitialLayout();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CustomizeDialogReset)
    ->Arg(500)
    ->Arg(4000)
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

void BM_CustomizeDialogOk(benchmark::State& state) {
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("layout.ini"));
    WriteLayout(path, int(state.range(0)));
    LayoutForm form(path);
    TStringList entries;
    form.FillDialogList(entries, int(state.range(0)));
    for (auto _ : state) {
        AdvToolBar::SaveToolBarItemsToIni(&form.Customizer(), entries, QStringLiteral("Standard"),
                                          0, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CustomizeDialogOk)->Arg(500)->Arg(4000)->MinTime(2.0)->Unit(benchmark::kMillisecond);

// A toolbar of many items saving their visibility into a store that holds the opposite of
// each, as after a session that showed what was hidden.
void BM_PositionStoreSave(benchmark::State& state) {
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("positions.ini"));
    const int items = int(state.range(0));
    TForm form(nullptr);
    auto* const toolBar = new AdvToolBar::TAdvToolBar(&form);
    toolBar->SetName(QStringLiteral("Bar"));
    toolBar->SetParent(&form);
    for (int i = 0; i < items; ++i) {
        auto* const button = new AdvToolBar::TAdvToolBarButton(&form);
        button->SetName(ButtonName(i));
        button->SetAdvToolBar(toolBar);
    }
    AdvToolBar::TPersistence& persistence = *toolBar->Persistence();
    persistence.SetLocation(AdvToolBar::plIniFile);
    persistence.SetKey(path);
    persistence.SetSection(QStringLiteral("Positions"));
    persistence.SetEnabled(true);
    IniDocument stored;
    for (int i = 0; i < items; ++i) {
        stored.SetValue(QStringLiteral("Positions"), QStringLiteral("Bar.") + ButtonName(i),
                        QStringLiteral("0"));
    }
    for (auto _ : state) {
        state.PauseTiming();
        WriteFile(path, stored);
        state.ResumeTiming();
        toolBar->SavePosition();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PositionStoreSave)->Arg(500)->Arg(4000)->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace
