#include "office/toolbar/PositionStore.h"

#include "office/toolbar/IniFileNames.h"
#include "office/toolbar/StoredSection.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/core/NumberParse.h"
#include "platform/system/RegistryIniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Monitors.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// Window coordinates beyond this wrap on the display; no screen reaches them.
constexpr int kFarthestCoordinate = 32767;

int ReadStoredInRange(const TStoredSection& Stored, const String& Ident, int Default, int Least,
                      int Most) {
    int value = 0;
    if (!TryStrToInt(Stored.ReadString(Ident, String()), value) || value < Least || value > Most) {
        return Default;
    }
    return value;
}

bool WorkAreaHolds(const TRect& Outer, const TRect& Inner) {
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
           Inner.Bottom <= Outer.Bottom;
}

// The start that puts Length inside [Low, High), at Low when it cannot fit.
int StartWithin(int Start, int Length, int Low, int High) {
    return std::max(Low, std::min(Start, High - Length));
}

}  // namespace

int ReadStoredCoordinate(const TStoredSection& Stored, const String& Ident, int Default) {
    return ReadStoredInRange(Stored, Ident, Default, -kFarthestCoordinate, kFarthestCoordinate);
}

int ReadStoredExtent(const TStoredSection& Stored, const String& Ident, int Default) {
    return ReadStoredInRange(Stored, Ident, Default, 0, kFarthestCoordinate);
}

TPoint ReachableWindowPosition(const TRect& Bounds, int CaptionHeight) {
    const TRect caption(Bounds.Left, Bounds.Top, Bounds.Right,
                        Bounds.Top + std::min(CaptionHeight, Bounds.Height()));
    for (const TMonitorLayout& monitor : CurrentMonitorLayout()) {
        if (WorkAreaHolds(monitor.WorkArea, caption)) {
            return Bounds.TopLeft();
        }
    }
    MONITORINFO info;
    const HMONITOR nearest = MonitorFromRect(&Bounds, MONITOR_DEFAULTTONEAREST);
    if (nearest == nullptr || !GetMonitorInfo(nearest, &info)) {
        return Bounds.TopLeft();
    }
    const TRect& work = info.rcWork;
    return TPoint(StartWithin(Bounds.Left, Bounds.Width(), work.Left, work.Right),
                  StartWithin(Bounds.Top, Bounds.Height(), work.Top, work.Bottom));
}

std::unique_ptr<TCustomIniFile> OpenPositionStore(const TPersistence& Settings,
                                                  const TComponent& Owner) {
    if (!Settings.Enabled() || Settings.Key().isEmpty() || Settings.Section().isEmpty() ||
        Owner.HasState(csDesigning)) {
        return nullptr;
    }
    if (Settings.Location() == plIniFile) {
        return std::make_unique<TIniFile>(PreparedIniFileName(Settings.Key()));
    }
    return std::make_unique<TRegistryIniFile>(Settings.Key());
}

void SaveReportingErrors(TComponent* Sender, const std::function<void()>& Save) noexcept {
    try {
        Save();
    } catch (...) {
        if (Application != nullptr) {
            Application->HandleException(Sender);
        }
    }
}

}  // namespace AdvToolBar
