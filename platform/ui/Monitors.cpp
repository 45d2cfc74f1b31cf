/*
 * Answers monitor queries from a layout that is computed afresh on each call, either from Qt's
 * screens or from the override in force. A handle is just a position in that layout plus one, so
 * nothing is allocated or freed and the primary monitor is the first entry. Point, rectangle and
 * window lookups search the layout for a match and otherwise share one fallback driven by the
 * flags. Reading a handle back checks it against the layout of that moment.
 */
#include "platform/ui/Monitors.h"

#include "platform/ui/WindowPlacement.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <limits>

namespace {

// No display at all: one monitor of the size the layouts assume.
constexpr TRect kHeadlessMonitor(0, 0, 1024, 768);

// Never returns an empty list, which lets callers use front() and index 0 unchecked.
std::vector<TMonitorLayout> QtMonitorLayout() {
    std::vector<TMonitorLayout> result;
    const QScreen* const primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return {{kHeadlessMonitor, kHeadlessMonitor}};
    }
    result.push_back(
        {TRect::FromQRect(primary->geometry()), TRect::FromQRect(primary->availableGeometry())});
    // The primary screen was added first, so it is skipped here whatever its place in Qt's list.
    for (const QScreen* const screen : QGuiApplication::screens()) {
        if (screen != primary) {
            result.push_back({TRect::FromQRect(screen->geometry()),
                              TRect::FromQRect(screen->availableGeometry())});
        }
    }
    return result;
}

// The offset keeps null free to mean no monitor: index 0 becomes handle value 1. The pointer is
// only a number and must not be dereferenced.
HMONITOR HandleOfIndex(int Index) {
    return Index < 0 ? nullptr : reinterpret_cast<HMONITOR>(std::uintptr_t(Index) + 1);
}

// Squared distance from the point to the nearest pixel of the rectangle.
long long DistanceSquared(TPoint Point, const TRect& Rect) {
    // Right and Bottom lie just outside the rectangle. With Left 0 and Right 1024, X 1023 gives 0
    // and X 1024 gives 1.
    const long long dx = Point.X < Rect.Left     ? Rect.Left - Point.X
                         : Point.X >= Rect.Right ? Point.X - (Rect.Right - 1)
                                                 : 0;
    const long long dy = Point.Y < Rect.Top       ? Rect.Top - Point.Y
                         : Point.Y >= Rect.Bottom ? Point.Y - (Rect.Bottom - 1)
                                                  : 0;
    // Multiplied as long long, since an int square overflows once the distance passes 46340.
    return dx * dx + dy * dy;
}

// Where nothing matched: no monitor, the primary one, or the one nearest to the point.
HMONITOR MonitorFallBack(const std::vector<TMonitorLayout>& Monitors, TPoint Point,
                         std::uint32_t Flags) {
    if (Flags == MONITOR_DEFAULTTOPRIMARY) {
        return HandleOfIndex(0);
    }
    if (Flags != MONITOR_DEFAULTTONEAREST) {
        return nullptr;
    }
    int nearest = 0;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < Monitors.size(); ++i) {
        const long long distance = DistanceSquared(Point, Monitors[i].Bounds);
        // Strictly less, so on a tie the earlier monitor wins, the primary before the others.
        if (distance < best) {
            best = distance;
            nearest = int(i);
        }
    }
    return HandleOfIndex(nearest);
}

}  // namespace

std::vector<TMonitorLayout> CurrentMonitorLayout() {
    // A fixed monitor list replaces Qt's screens entirely, and a fixed work area is then ignored.
    // Without a list, the fixed work area applies to the primary monitor alone.
    const auto& fixed = WorkAreaOverride();
    if (fixed && !fixed->monitors.empty()) {
        return fixed->monitors;
    }
    std::vector<TMonitorLayout> monitors = QtMonitorLayout();
    if (fixed && fixed->workArea) {
        monitors.front().WorkArea = *fixed->workArea;
    }
    return monitors;
}

HMONITOR MonitorFromPoint(POINT Point, std::uint32_t Flags) {
    const std::vector<TMonitorLayout> monitors = CurrentMonitorLayout();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        if (monitors[i].Bounds.Contains(Point)) {
            return HandleOfIndex(int(i));
        }
    }
    return MonitorFallBack(monitors, Point, Flags);
}

HMONITOR MonitorFromRect(const RECT* Rect, std::uint32_t Flags) {
    // There is no position to measure from, so even MONITOR_DEFAULTTONEAREST gives the primary
    // monitor.
    if (Rect == nullptr) {
        return Flags == MONITOR_DEFAULTTONULL ? nullptr : HandleOfIndex(0);
    }
    const std::vector<TMonitorLayout> monitors = CurrentMonitorLayout();
    int best = -1;
    long long bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const TRect& bounds = monitors[i].Bounds;
        const long long width =
            std::min(Rect->Right, bounds.Right) - std::max(Rect->Left, bounds.Left);
        const long long height =
            std::min(Rect->Bottom, bounds.Bottom) - std::max(Rect->Top, bounds.Top);
        // Both sides must be positive, or two negative overlaps would multiply to a positive area.
        // For X from 900 to 1100 over monitors split at 1024, the widths are 124 and 76, so the
        // left one wins.
        if (width > 0 && height > 0 && width * height > bestArea) {
            bestArea = width * height;
            best = int(i);
        }
    }
    if (best >= 0) {
        return HandleOfIndex(best);
    }
    // An empty rectangle also ends up here, even inside a monitor, because it covers no area; only
    // the flags then decide whether it gets one.
    const TPoint centre(Rect->Left + Rect->Width() / 2, Rect->Top + Rect->Height() / 2);
    return MonitorFallBack(monitors, centre, Flags);
}

HMONITOR MonitorFromWindow(HWND Window, std::uint32_t Flags) {
    if (Window == nullptr) {
        return MonitorFromRect(nullptr, Flags);
    }
    TRect onScreen;
    if (!GetWindowRect(Window, &onScreen)) {
        return MonitorFromRect(nullptr, Flags);
    }
    return MonitorFromRect(&onScreen, Flags);
}

// With two monitors, values 1 and 2 give 0 and 1, while null and 3 give -1.
int MonitorIndex(HMONITOR Monitor) {
    const auto value = reinterpret_cast<std::uintptr_t>(Monitor);
    const std::vector<TMonitorLayout> monitors = CurrentMonitorLayout();
    return value >= 1 && value <= monitors.size() ? int(value - 1) : -1;
}

bool GetMonitorInfo(HMONITOR Monitor, MONITORINFO* Info) {
    // The caller must have set cbSize, as the structure's default does. On failure Info is left
    // untouched.
    if (Info == nullptr || Info->cbSize < sizeof(MONITORINFO)) {
        return false;
    }
    const int index = MonitorIndex(Monitor);
    if (index < 0) {
        return false;
    }
    const TMonitorLayout monitor = CurrentMonitorLayout()[std::size_t(index)];
    Info->rcMonitor = monitor.Bounds;
    Info->rcWork = monitor.WorkArea;
    Info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    return true;
}

std::uint32_t MonitorDefaultFlags(TMonitorDefaultTo Default) {
    switch (Default) {
        case mdNull:
            return MONITOR_DEFAULTTONULL;
        case mdPrimary:
            return MONITOR_DEFAULTTOPRIMARY;
        case mdNearest:
            break;
    }
    return MONITOR_DEFAULTTONEAREST;
}

TMonitor::TMonitor(int MonitorNum, const TMonitorLayout& Layout)
    : monitorNum_(MonitorNum), layout_(Layout) {}

// Built from the number alone, whereas the bounds are a copy taken at construction and do not
// follow later layout changes.
HMONITOR TMonitor::Handle() const {
    return HandleOfIndex(monitorNum_);
}
