// A test hook that fixes the desktop's monitors while it lives, so placements against the
// screen's edges can be checked on any display: either the primary monitor's work area alone
// (Screen->WorkAreaRect; the bounds stay the screen's) or a whole list of monitors.
#pragma once

#include "platform/graphics/Geometry.h"

#include <optional>
#include <vector>

// One monitor of the desktop, in virtual-screen coordinates.
struct TMonitorLayout {
    TRect Bounds;
    TRect WorkArea;
    friend bool operator==(const TMonitorLayout&, const TMonitorLayout&) = default;
};

class TWorkAreaHookScope {
public:
    explicit TWorkAreaHookScope(const TRect& WorkArea);
    // The monitors in order; the first is the primary one. An empty list is taken as none.
    explicit TWorkAreaHookScope(std::vector<TMonitorLayout> Monitors);
    ~TWorkAreaHookScope();
    TWorkAreaHookScope(const TWorkAreaHookScope&) = delete;
    TWorkAreaHookScope& operator=(const TWorkAreaHookScope&) = delete;

    // What a hook fixes: the primary work area alone, or the monitor list.
    struct Fixed {
        std::optional<TRect> workArea;
        std::vector<TMonitorLayout> monitors;
    };

private:
    std::optional<Fixed> previous_;
};

// What the innermost live hook fixes, if any.
const std::optional<TWorkAreaHookScope::Fixed>& WorkAreaOverride();
