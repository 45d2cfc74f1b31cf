// MessageBeep: the system's alert sound, over QApplication::beep. Every call is counted, so
// that tests can tell how often a control or a handler beeped.
#pragma once

#include <cstdint>

namespace winapi {

// The sound types; every one of them gives the same beep here.
inline constexpr std::uint32_t MB_OK = 0x00000000;
inline constexpr std::uint32_t MB_ICONHAND = 0x00000010;
inline constexpr std::uint32_t MB_ICONASTERISK = 0x00000040;

// Always succeeds. Without an application object only the count moves.
bool MessageBeep(std::uint32_t Type);
// The number of beeps since the program started; tests compare two readings.
int MessageBeepCount();

}  // namespace winapi
