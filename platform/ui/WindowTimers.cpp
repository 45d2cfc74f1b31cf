#include "platform/ui/WindowTimers.h"

#include "platform/ui/ControlHost.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QObject>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using TimerKey = std::pair<HWND, UINT_PTR>;

std::map<TimerKey, std::unique_ptr<TTimer>>& WindowTimerTable() {
    static std::map<TimerKey, std::unique_ptr<TTimer>> timers;
    return timers;
}

// The windows whose destruction is watched.
std::set<HWND>& WatchedWindows() {
    static std::set<HWND> windows;
    return windows;
}

void KillWindowTimers(HWND Window) {
    WatchedWindows().erase(Window);
    auto& timers = WindowTimerTable();
    // Moved out first: freeing a timer must not happen while the table is being changed.
    std::vector<std::unique_ptr<TTimer>> killed;
    for (auto it = timers.lower_bound({Window, 0});
         it != timers.end() && it->first.first == Window;) {
        killed.push_back(std::move(it->second));
        it = timers.erase(it);
    }
}

}  // namespace

UINT_PTR SetTimer(HWND Window, UINT_PTR IDEvent, UINT Elapse) {
    QWidget* const widget = WindowHandles::WidgetOf(Window);
    if (widget == nullptr) {
        return 0;
    }
    auto& timers = WindowTimerTable();
    const TimerKey key{Window, IDEvent};
    auto& timer = timers[key];
    if (timer == nullptr) {
        timer = std::make_unique<TTimer>(nullptr);
        timer->SetEnabled(false);
        timer->OnTimer = [Window, IDEvent](TObject*) {
            if (TWinControl* const owner = WindowHandles::ControlOf(Window)) {
                owner->Perform(WM_TIMER, IDEvent, 0);
            }
        };
        if (WatchedWindows().insert(Window).second) {
            QObject::connect(widget, &QObject::destroyed, [Window] { KillWindowTimers(Window); });
        }
    }
    // Restarted: the next tick comes a whole period from now.
    timer->SetEnabled(false);
    timer->SetInterval(Elapse);
    timer->SetEnabled(true);
    return IDEvent;
}

bool KillTimer(HWND Window, UINT_PTR IDEvent) {
    auto& timers = WindowTimerTable();
    const auto found = timers.find({Window, IDEvent});
    if (found == timers.end()) {
        return false;
    }
    // Taken out before it is freed: it may be the timer whose tick is running.
    const std::unique_ptr<TTimer> timer = std::move(found->second);
    timers.erase(found);
    return true;
}
