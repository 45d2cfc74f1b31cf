#include "platform/graphics/Colors.h"

#include <QtGui/QColor>

#include <array>
#include <atomic>
#include <optional>

namespace {

// The Windows 7 default scheme, indexed like the platform's COLOR_* constants.
constexpr std::array<COLORREF, 31> kSystemColors = {
    RGB(200, 200, 200),  // 0 scroll bar
    RGB(0, 0, 0),        // 1 desktop
    RGB(153, 180, 209),  // 2 active caption
    RGB(191, 205, 219),  // 3 inactive caption
    RGB(240, 240, 240),  // 4 menu
    RGB(255, 255, 255),  // 5 window
    RGB(100, 100, 100),  // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(0, 0, 0),        // 9 caption text
    RGB(180, 180, 180),  // 10 active border
    RGB(244, 247, 252),  // 11 inactive border
    RGB(171, 171, 171),  // 12 application workspace
    RGB(51, 153, 255),   // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(240, 240, 240),  // 15 button face
    RGB(160, 160, 160),  // 16 button shadow
    RGB(109, 109, 109),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(67, 78, 84),     // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(105, 105, 105),  // 21 3D dark shadow
    RGB(227, 227, 227),  // 22 3D light
    RGB(0, 0, 0),        // 23 info text
    RGB(255, 255, 225),  // 24 info background
    RGB(0, 0, 0),        // 25 unused
    RGB(0, 102, 204),    // 26 hot light
    RGB(185, 209, 234),  // 27 gradient active caption
    RGB(215, 228, 242),  // 28 gradient inactive caption
    RGB(51, 153, 255),   // 29 menu highlight
    RGB(240, 240, 240),  // 30 menu bar
};

// The scheme in force: the table's values unless a test has set others.
class SystemColorScheme {
public:
    SystemColorScheme() {
        for (std::size_t i = 0; i < kSystemColors.size(); ++i) {
            values_[i].store(kSystemColors[i], std::memory_order_relaxed);
        }
    }
    static bool Holds(int index) { return index >= 0 && index < int(kSystemColors.size()); }
    COLORREF Get(int index) const {
        return values_[std::size_t(index)].load(std::memory_order_relaxed);
    }
    COLORREF Exchange(int index, COLORREF value) {
        return values_[std::size_t(index)].exchange(value);
    }

private:
    std::array<std::atomic<COLORREF>, kSystemColors.size()> values_;
};

SystemColorScheme& Scheme() {
    static SystemColorScheme scheme;
    return scheme;
}

std::optional<int> SystemColorIndex(TColor color) {
    const int index = color & 0xFF;
    if ((color & clSystemColor) != clSystemColor || (color & 0x00FFFF00) != 0 ||
        !SystemColorScheme::Holds(index)) {
        return std::nullopt;
    }
    return index;
}

}  // namespace

COLORREF GetSysColor(int index) {
    return SystemColorScheme::Holds(index) ? Scheme().Get(index) : 0;
}

ScopedSystemColors::ScopedSystemColors(std::initializer_list<SystemColorValue> values) {
    for (const SystemColorValue& value : values) {
        if (const auto index = SystemColorIndex(value.color)) {
            previous_.emplace_back(*index, Scheme().Exchange(*index, value.rgb));
        }
    }
}

ScopedSystemColors::~ScopedSystemColors() {
    // Backwards, so that a colour given twice gets its first value back.
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
        Scheme().Exchange(it->first, it->second);
    }
}

std::uint32_t ColorToRGB(TColor color) {
    if (color < 0) {
        return GetSysColor(color & 0xFF);
    }
    return std::uint32_t(color);
}

QColor ToQColor(TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) {
    return TColor(RGB(color.red(), color.green(), color.blue()));
}
