// The components that run the SMS launchers, with their captions and the handler each is
// bound to, as the window shows them (the captions keep the window's spelling: double blanks,
// "Shedular", "Requeist" in the item names). Popup-menu items are the last sixteen rows.
#pragma once

#include <span>

struct LauncherComponent {
    const char* component;
    const char* caption;
    const char* handler;
    bool menuItem = false;
};

std::span<const LauncherComponent> LauncherComponents();
