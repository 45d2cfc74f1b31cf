// Keeps the cursor position current before Qt hands a window's mouse event to its widgets: Qt
// sends the leave and enter of the widgets it moves between first, and their CM_MOUSELEAVE
// handlers ask where the cursor is.
#pragma once

// Installs the watch once per application; later calls do nothing.
void WatchPointer();
