// The program's own entry up to the first paint of the main form, then a normal close.
#include "app/ProgramEntry.h"
#include "app/QV61umM.h"
#include "bench/app/PaintProbe.h"

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<FirstPaintProbe> probe;
    ProgramSetup setup;
    setup.missingHandler = [](const EventBinding&) {};
    setup.formReady = [&probe](TQV61umM& form) {
        probe = std::make_unique<FirstPaintProbe>([&form] { form.Close(); });
    };
    return RunProgram(argc, argv, setup);
}
