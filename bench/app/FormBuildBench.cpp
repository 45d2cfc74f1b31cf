// Building and freeing the main form in one process, with the handlers the program registers:
// the part of start-up that is the program's own work, without process start and library
// loading. The form is also painted once into an image, as its first paint does.
#include "app/FormBuild.h"
#include "app/QV61umM.h"
#include "app/handlers/MainWindowHandlers.h"
#include "comms/CommsHandlers.h"
#include "device/DeviceHandlers.h"
#include "platform/ui/Application.h"
#include "tests/kit/GdiplusSession.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>

#include <memory>

namespace {

// What a form needs around it, as the tests build it.
struct FormSurroundings {
    GdiplusSession gdiplus;
    TApplication application;
};

std::unique_ptr<TQV61umM> BuildForm() {
    static FormSurroundings surroundings;
    HandlerTable handlers;
    for (const HandlerRegistration registration :
         {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers, RegisterCommsHandlers}) {
        registration(handlers);
    }
    const FormBuildScope scope({&handlers, [](const EventBinding&) {}});
    return std::make_unique<TQV61umM>(nullptr);
}

void BM_BuildMainForm(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildForm());
    }
}
BENCHMARK(BM_BuildMainForm)->Unit(benchmark::kMillisecond);

void BM_BuildAndPaintMainForm(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<TQV61umM> form = BuildForm();
        QImage image(form->Width(), form->Height(), QImage::Format_ARGB32_Premultiplied);
        form->Widget()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BuildAndPaintMainForm)->Unit(benchmark::kMillisecond);

}  // namespace
