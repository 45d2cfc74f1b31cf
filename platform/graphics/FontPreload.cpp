/*
 * Runs a worker thread that initialises fontconfig at once, then waits on a promise before it
 * reads the font families. ApplicationReady answers that promise with true, the destructor with
 * false if that never happened. The worker's completion is shared through a mutex-guarded future,
 * on which AwaitFontPreload waits.
 */
#include "platform/graphics/FontPreload.h"

#include <QtGui/QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace {

std::mutex awaitedGate;
std::shared_future<void> awaited;

void SetAwaited(std::shared_future<void> finished) {
    const std::lock_guard lock(awaitedGate);
    awaited = std::move(finished);
}

}  // namespace

FontPreload::FontPreload(std::function<void()> ReadFamilies)
    : thread_([ready = applicationReady_.get_future(), &finished = finished_,
               read = std::move(ReadFamilies)]() mutable {
          FcInit();
          if (ready.get()) {
              read();
          }
          finished.set_value();
      }) {}

void FontPreload::ReadFontFamilies() {
    QFontDatabase::families();
}

FontPreload::~FontPreload() {
    // Without an answer the worker would wait forever and the join below would never return.
    if (!readySaid_) {
        applicationReady_.set_value(false);
    }
    thread_.join();
    SetAwaited({});
}

void FontPreload::ApplicationReady() {
    if (readySaid_) {
        return;
    }
    readySaid_ = true;
    // Published before the worker is released, so the family read never runs without callers being
    // able to wait for it.
    SetAwaited(finished_.get_future().share());
    applicationReady_.set_value(true);
}

void AwaitFontPreload() {
    std::shared_future<void> finished;
    {
        const std::lock_guard lock(awaitedGate);
        finished = awaited;
    }
    // Waits on a copy, outside the lock, so that SetAwaited is not held up.
    if (finished.valid()) {
        finished.wait();
    }
}
