// Keyboard menu mode runs its own message loop: a test hands it the steps to run from inside,
// one after the other, each when the queue runs.
#pragma once

#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/MessageQueue.h"
#include "tests/kit/UiInput.h"

#include <functional>
#include <memory>
#include <vector>

using TMenuModeStep = std::function<void()>;

// Start begins the mode by posting what starts it (a key, the form's command); then Steps run
// inside the mode's loop. A mode still running after them is ended; answers whether it had to
// be. ToolBar is read when the steps are done (a step may free it and clear the pointer).
template <class ToolBarClass>
bool RunMenuModeScript(ToolBarClass* const& ToolBar, const TMenuModeStep& Start,
                       std::vector<TMenuModeStep> Steps) {
    auto leftRunning = std::make_shared<bool>(false);
    Steps.push_back([&ToolBar, leftRunning] {
        if (ToolBar != nullptr && ToolBar->InMenuLoop()) {
            *leftRunning = true;
            ToolBar->EndMenuMode();
        }
    });
    Start();
    const auto steps = std::make_shared<std::vector<TMenuModeStep>>(std::move(Steps));
    const auto post = std::make_shared<std::function<void(std::size_t)>>();
    *post = [steps, weak = std::weak_ptr(post)](std::size_t Next) {
        MessageQueue::Post([steps, weak, Next] {
            (*steps)[Next]();
            // What the step set off (timers, queued input) runs before the next one.
            UiInput::ProcessEvents();
            if (const auto again = weak.lock(); again && Next + 1 < steps->size()) {
                (*again)(Next + 1);
            }
        });
    };
    (*post)(0);
    // The mode's loop returns once the mode ends; the steps after that run here.
    for (std::size_t i = 0; i < steps->size() + 2; ++i) {
        UiInput::ProcessEvents();
    }
    return *leftRunning;
}
