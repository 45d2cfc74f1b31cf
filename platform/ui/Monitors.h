// The desktop's monitors: the platform's monitor calls (MonitorFromPoint, MonitorFromRect,
// MonitorFromWindow, GetMonitorInfo) and the TMonitor objects the screen lists, over the screens
// Qt reports or the layout a TWorkAreaHookScope fixes. A monitor handle names a monitor of the
// layout in force; after the layout changes an old handle may name another monitor or none.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/WindowHandles.h"
#include "platform/ui/WorkAreaHook.h"

#include <cstdint>
#include <vector>

struct HMONITOR__;
using HMONITOR = HMONITOR__*;

inline constexpr std::uint32_t MONITOR_DEFAULTTONULL = 0;
inline constexpr std::uint32_t MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr std::uint32_t MONITOR_DEFAULTTONEAREST = 2;
inline constexpr std::uint32_t MONITORINFOF_PRIMARY = 1;

struct MONITORINFO {
    std::uint32_t cbSize = sizeof(MONITORINFO);
    RECT rcMonitor;
    RECT rcWork;
    std::uint32_t dwFlags = 0;
};

// The monitors in force, the primary one first.
std::vector<TMonitorLayout> CurrentMonitorLayout();

// The monitor that holds the point; else by Flags: none, the primary or the nearest one.
HMONITOR MonitorFromPoint(POINT Point, std::uint32_t Flags);
// The monitor with the largest part of the rectangle; else by Flags as for a point.
HMONITOR MonitorFromRect(const RECT* Rect, std::uint32_t Flags);
// As MonitorFromRect, for the window's rectangle on the screen.
HMONITOR MonitorFromWindow(HWND Window, std::uint32_t Flags);
// False for an unknown handle or a structure smaller than MONITORINFO.
bool GetMonitorInfo(HMONITOR Monitor, MONITORINFO* Info);

enum TMonitorDefaultTo { mdNearest, mdNull, mdPrimary };

class TMonitor {
public:
    TMonitor(int MonitorNum, const TMonitorLayout& Layout);

    HMONITOR Handle() const;
    int MonitorNum() const { return monitorNum_; }
    bool Primary() const { return monitorNum_ == 0; }
    TRect BoundsRect() const { return layout_.Bounds; }
    TRect WorkareaRect() const { return layout_.WorkArea; }
    int Left() const { return layout_.Bounds.Left; }
    int Top() const { return layout_.Bounds.Top; }
    int Width() const { return layout_.Bounds.Width(); }
    int Height() const { return layout_.Bounds.Height(); }

private:
    int monitorNum_;
    TMonitorLayout layout_;
};

// The index in CurrentMonitorLayout a handle names, or -1.
int MonitorIndex(HMONITOR Monitor);
// The flags of the platform's calls that a TMonitorDefaultTo stands for.
std::uint32_t MonitorDefaultFlags(TMonitorDefaultTo Default);
