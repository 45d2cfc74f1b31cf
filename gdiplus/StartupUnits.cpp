/*
 * Brings up OLE and the theme library for the component code, then registers a window message and
 * the clipboard format. The flag and the message number kept here are the only state.
 */
#include "gdiplus/StartupUnits.h"

#include "gdiplus/AdvSmoothXPVS.h"
#include "gdiplus/GDIPFill.h"
#include "platform/system/Ole.h"

namespace {

bool oleStarted = false;
std::uint16_t clearHintControl = 0;

void StartOle() {
    winapi::OleInitialize(nullptr);  // the result is not looked at
    oleStarted = true;
}

void EndOle() {
    // The flag keeps OleUninitialize paired with one start, even when this runs a second time.
    if (oleStarted) {
        winapi::OleUninitialize();
        oleStarted = false;
    }
}

}  // namespace

void StartComponentUnits() {
    StartOle();
    try {
        AdvSmoothXPVS::LoadThemeLibrary();
    } catch (...) {
        EndComponentUnits();
        throw;
    }
    clearHintControl = std::uint16_t(RegisterWindowMessage(QStringLiteral("ClearHintControl")));
    FillClipboardFormat();
}

void EndComponentUnits() {
    AdvSmoothXPVS::FreeThemeLibrary();
    EndOle();
}

std::uint16_t ClearHintControlMessage() {
    return clearHintControl;
}
