// A test hook that fixes the desktop's work area (Screen->WorkAreaRect) while it lives, so
// placements against the screen's edges can be checked on any display.
#pragma once

#include "platform/graphics/Geometry.h"

#include <optional>

class TWorkAreaHookScope {
public:
    explicit TWorkAreaHookScope(const TRect& WorkArea);
    ~TWorkAreaHookScope();
    TWorkAreaHookScope(const TWorkAreaHookScope&) = delete;
    TWorkAreaHookScope& operator=(const TWorkAreaHookScope&) = delete;

private:
    std::optional<TRect> previous_;
};

// The work area a hook fixes, if any.
std::optional<TRect> WorkAreaOverride();
