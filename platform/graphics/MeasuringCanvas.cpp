/*
 * Lends out one shared canvas, or makes a private one when the shared one is missing or taken; the
 * destructor gives the shared one back.
 */
#include "platform/graphics/MeasuringCanvas.h"

#include "platform/graphics/ApplicationScoped.h"

namespace {

struct SharedCanvas {
    TCanvas canvas;
    bool inUse = false;
    // The font every measure starts with.
    TFont font;
};

ApplicationScoped<SharedCanvas>& Shared() {
    static ApplicationScoped<SharedCanvas> shared;
    return shared;
}

}  // namespace

MeasuringCanvas::MeasuringCanvas() {
    SharedCanvas* const shared = Shared().Get();
    // A measure inside another must not reset the outer one's font.
    if (shared == nullptr || shared->inUse) {
        own_ = std::make_unique<TCanvas>();
        canvas_ = own_.get();
        return;
    }
    shared->inUse = true;
    sharedInUse_ = &shared->inUse;
    canvas_ = &shared->canvas;
    canvas_->SetFont(&shared->font);
}

MeasuringCanvas::~MeasuringCanvas() {
    if (sharedInUse_ != nullptr) {
        *sharedInUse_ = false;
    }
}
