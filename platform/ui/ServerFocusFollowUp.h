// A window manager may take a window for focused that the X server's focus never reached, and
// then ignore the program's requests for it. Seen under awesome when a focused popup hides and the
// program gives the focus back to its form itself (Qt sets the focus on a window whose transient
// has it without asking the window manager): awesome's own focus change for the popup that went,
// still pending, reaches the server after the program's, stamped with a later time, and puts the
// focus on a window of awesome's; in the same stroke awesome takes the server's report of the
// form's focus as the form focused, and asked for the form's activation it does nothing more.
#pragma once

#include <functional>

class QWidget;

// A short while after the program asked for Window's activation, when StillWanted holds, Window
// is shown and the server's focus is not on it: where the window manager names Window itself
// active, the program puts the server's focus there itself, as the window manager means it to be;
// where it names none (or another of the program's windows), the program asks once more; where it
// names another program's window, the user went on to that program, and nothing is done. A later
// call takes the place of an earlier one.
void FollowUpTheActivationRequest(QWidget* Window, std::function<bool()> StillWanted);
