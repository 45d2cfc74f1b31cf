// Asks the window system itself which window has the keyboard focus now: the reports of focus
// changes the program gets come later, and on a busy desktop several can still be on their way.
#pragma once

#include <optional>

class QWidget;

// Whether Window's top-level window has the focus on the window system now; nothing where the
// window system cannot be asked (no X server).
std::optional<bool> HasFocusOnTheServer(const QWidget* Window);
