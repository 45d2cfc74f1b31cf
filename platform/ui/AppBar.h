// SHAppBarMessage: the task bar's state. There is no task bar here, so it does not hide
// itself (0) unless a test hook says otherwise.
#pragma once

#include "platform/graphics/Geometry.h"

#include <cstdint>

class QWidget;

inline constexpr std::uint32_t ABM_GETSTATE = 4;
inline constexpr std::uintptr_t ABS_AUTOHIDE = 1;
inline constexpr std::uintptr_t ABS_ALWAYSONTOP = 2;

struct APPBARDATA {
    std::uint32_t cbSize = 36;  // the platform's size of the structure
    QWidget* hWnd = nullptr;
    std::uint32_t uCallbackMessage = 0;
    std::uint32_t uEdge = 0;
    RECT rc;
    std::intptr_t lParam = 0;
};

// ABM_GETSTATE: the ABS_ bits; 0 for any other message.
std::uintptr_t SHAppBarMessage(std::uint32_t Message, APPBARDATA* Data);

// A test hook: ABM_GETSTATE answers State while the scope lives.
class TAppBarStateScope {
public:
    explicit TAppBarStateScope(std::uintptr_t State);
    ~TAppBarStateScope();
    TAppBarStateScope(const TAppBarStateScope&) = delete;
    TAppBarStateScope& operator=(const TAppBarStateScope&) = delete;

private:
    std::uintptr_t previous_;
};
