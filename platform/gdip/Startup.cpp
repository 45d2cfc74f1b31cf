#include "platform/gdip/Startup.h"

#include <cstdlib>
#include <set>

namespace {

// Never destroyed: a session held by a static made before the first start-up ends after this
// set would have been destroyed, as when the program exits from inside its event loop.
std::set<ULONG_PTR>& LiveTokens() {
    static std::set<ULONG_PTR>& tokens = *new std::set<ULONG_PTR>;
    return tokens;
}

ULONG_PTR nextToken = 1;
int allocFailures = 0;

// Nothing runs in the background here, so there is nothing to hook.
Status NotificationHook(ULONG_PTR* token) {
    if (token == nullptr) {
        return InvalidParameter;
    }
    *token = 0;
    return Ok;
}

void NotificationUnhook(ULONG_PTR) {}

}  // namespace

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output) {
    if (token == nullptr || input == nullptr) {
        return InvalidParameter;
    }
    if (input->GdiplusVersion != 1) {
        return UnsupportedGdiplusVersion;
    }
    if (input->SuppressBackgroundThread) {
        if (output == nullptr) {
            return InvalidParameter;
        }
        output->NotificationHook = &NotificationHook;
        output->NotificationUnhook = &NotificationUnhook;
    }
    *token = nextToken++;
    LiveTokens().insert(*token);
    return Ok;
}

void GdiplusShutdown(ULONG_PTR token) {
    LiveTokens().erase(token);
}

bool GdiplusStarted() {
    return !LiveTokens().empty();
}

void* GdipAlloc(std::size_t size) {
    return allocFailures > 0 ? nullptr : std::malloc(size);
}

void GdipFree(void* pointer) {
    std::free(pointer);
}

ScopedGdipAllocFailure::ScopedGdipAllocFailure() {
    ++allocFailures;
}

ScopedGdipAllocFailure::~ScopedGdipAllocFailure() {
    --allocFailures;
}
