// A whole configuration file saved from and loaded into the main form: the 68 pages encoded
// from (or decoded into) the controls the test kit adds to the form's frame, and the file
// written atomically (or read and checked). Goal: under 20 ms each.
#include "app/FormBuild.h"
#include "app/QV61umM.h"
#include "device/ConfigFile.h"
#include "device/ConfigFileFormat.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <memory>

namespace {

struct FormWithPages {
    FormWithPages() {
        HandlerTable handlers;
        const FormBuildScope scope({&handlers, [](const EventBinding&) {}});
        form = std::make_unique<TQV61umM>(nullptr);
    }
    TApplication application;
    std::unique_ptr<TQV61umM> form;
    QTemporaryDir dir;
    const String file = dir.filePath(QStringLiteral("bench.qxd"));
};

// Runs Body once outside the timing to see that the whole file can be had at all.
template <class Body>
bool Usable(benchmark::State& state, Body body) {
    try {
        body();
        return true;
    } catch (const Exception& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
        return false;
    }
}

void BM_SaveConfigFile(benchmark::State& state) {
    FormWithPages kit;
    const auto save = [&kit] { SaveConfigFile(*kit.form, kit.file); };
    if (!Usable(state, save)) {
        return;
    }
    for (auto _ : state) {
        save();
    }
}
BENCHMARK(BM_SaveConfigFile)->Unit(benchmark::kMillisecond);

// Loads alternate between the defaults and a file whose every page byte differs from them,
// so each load changes every control, as loading another site's file does.
void BM_LoadConfigFile(benchmark::State& state) {
    FormWithPages kit;
    const String other = kit.dir.filePath(QStringLiteral("other.qxd"));
    const auto prepare = [&] {
        SaveConfigFile(*kit.form, kit.file);
        ConfigFileImage image = ParseConfigFile(ReadWholeFile(kit.file), kit.file);
        for (ConfigPage& page : image.pages) {
            for (auto& byte : page) {
                byte ^= 0x01;
            }
        }
        WriteFileAtomically(other, ConfigFileBytes(image));
        LoadConfigFile(*kit.form, other);
    };
    if (!Usable(state, prepare)) {
        return;
    }
    bool defaults = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadConfigFile(*kit.form, defaults ? kit.file : other));
        defaults = !defaults;
    }
}
BENCHMARK(BM_LoadConfigFile)->Unit(benchmark::kMillisecond);

}  // namespace
