// TScreen's monitor list, kept in step with the desktop's layout.
#include "platform/ui/Screen.h"

#include <utility>

const std::vector<std::unique_ptr<TMonitor>>& TScreen::CurrentMonitors() const {
    std::vector<TMonitorLayout> layout = CurrentMonitorLayout();
    // An unchanged layout keeps the TMonitor objects, so pointers handed out earlier stay valid;
    // any difference replaces them all, even for a monitor that stayed the same.
    if (layout != monitorsLayout_ || monitors_.empty()) {
        monitors_.clear();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            monitors_.push_back(std::make_unique<TMonitor>(int(i), layout[i]));
        }
        // Moved only after the loop, which still reads layout.
        monitorsLayout_ = std::move(layout);
    }
    return monitors_;
}

int TScreen::MonitorCount() const {
    return int(CurrentMonitors().size());
}

TMonitor* TScreen::Monitors(int Index) const {
    const auto& monitors = CurrentMonitors();
    if (Index < 0 || Index >= int(monitors.size())) {
        RaiseListIndexError(Index);
    }
    return monitors[std::size_t(Index)].get();
}

TMonitor* TScreen::MonitorOfHandle(HMONITOR Handle) const {
    const int index = MonitorIndex(Handle);
    // A negative index means no monitor and gives nullptr, where Monitors would raise an index
    // error.
    return index < 0 ? nullptr : Monitors(index);
}

TMonitor* TScreen::MonitorFromPoint(TPoint Point, TMonitorDefaultTo Default) const {
    // The leading :: is needed, as the plain name would find this method instead of the global
    // function.
    return MonitorOfHandle(::MonitorFromPoint(Point, MonitorDefaultFlags(Default)));
}

TMonitor* TScreen::MonitorFromWindow(HWND Window, TMonitorDefaultTo Default) const {
    return MonitorOfHandle(::MonitorFromWindow(Window, MonitorDefaultFlags(Default)));
}
