// Asks the window system itself which window has the keyboard focus now: the reports of focus
// changes the program gets come later, and on a busy desktop several can still be on their way.
#pragma once

#include <functional>
#include <optional>

class QWidget;

// Whether Window's top-level window has the focus on the window system now; nothing where the
// window system cannot be asked (no X server).
std::optional<bool> HasFocusOnTheServer(const QWidget* Window);
// Whether one of the program's windows has the focus on the window system now (not another
// program's, nor none); nothing where the window system cannot be asked.
std::optional<bool> ProgramHasFocusOnTheServer();

// The question as a test asks it instead (an empty one: the window system's own); answers the
// one it replaces. Each question is a blocking round trip to the X server.
using TServerFocusQuery = std::function<std::optional<bool>(const QWidget*)>;
TServerFocusQuery SetServerFocusQuery(TServerFocusQuery Query);
