/*
 * Tracks OLE start-up in one flag, so that repeated starts initialise it once and the end releases
 * only what was begun.
 */
#include "edits/AdvEditUnit.h"

#include "edits/AdvEddd.h"
#include "platform/system/Ole.h"

namespace {

bool advEditOleStarted = false;

}  // namespace

void StartAdvEditUnits() {
    ResetRichText();
    if (!advEditOleStarted) {
        winapi::OleInitialize(nullptr);
        advEditOleStarted = true;
    }
}

void EndAdvEditUnits() {
    if (advEditOleStarted) {
        winapi::OleUninitialize();
        advEditOleStarted = false;
    }
}
