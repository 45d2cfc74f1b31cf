#include "office/toolbar/PositionStore.h"

#include "office/toolbar/IniFileNames.h"
#include "office/toolbar/StoredSection.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/core/NumberParse.h"
#include "platform/system/RegistryIniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Monitors.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// The parts of Piece that Hole leaves: up to four bands round it.
void AddPiecesOutside(const TRect& Piece, const TRect& Hole, std::vector<TRect>& Pieces) {
    const TRect common(std::max(Piece.Left, Hole.Left), std::max(Piece.Top, Hole.Top),
                       std::min(Piece.Right, Hole.Right), std::min(Piece.Bottom, Hole.Bottom));
    if (common.Left >= common.Right || common.Top >= common.Bottom) {
        Pieces.push_back(Piece);
        return;
    }
    const TRect bands[] = {TRect(Piece.Left, Piece.Top, Piece.Right, common.Top),
                           TRect(Piece.Left, common.Bottom, Piece.Right, Piece.Bottom),
                           TRect(Piece.Left, common.Top, common.Left, common.Bottom),
                           TRect(common.Right, common.Top, Piece.Right, common.Bottom)};
    for (const TRect& band : bands) {
        if (band.Left < band.Right && band.Top < band.Bottom) {
            Pieces.push_back(band);
        }
    }
}

// Whether the work areas together cover Strip: a window across two monitors side by side is
// within reach as much as one on a single monitor.
bool WorkAreasCover(const TRect& Strip, const std::vector<TMonitorLayout>& Monitors) {
    std::vector<TRect> uncovered{Strip};
    for (const TMonitorLayout& monitor : Monitors) {
        std::vector<TRect> left;
        for (const TRect& piece : uncovered) {
            AddPiecesOutside(piece, monitor.WorkArea, left);
        }
        uncovered = std::move(left);
    }
    return uncovered.empty();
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
    // At least a pixel, so that an empty window is still looked for on the screens.
    const TRect caption(Bounds.Left, Bounds.Top, std::max(Bounds.Right, Bounds.Left + 1),
                        Bounds.Top + std::max(1, std::min(CaptionHeight, Bounds.Height())));
    if (WorkAreasCover(caption, CurrentMonitorLayout())) {
        return Bounds.TopLeft();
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
