#include "platform/system/Beep.h"

#include <QtWidgets/QApplication>

#include <atomic>

namespace winapi {

namespace {

std::atomic<int> beeps{0};

}  // namespace

bool MessageBeep(std::uint32_t Type) {
    ++beeps;
    if (qApp != nullptr) {
        QApplication::beep();
    }
    return true;
}

int MessageBeepCount() {
    return beeps;
}

}  // namespace winapi
