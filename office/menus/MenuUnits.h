// What the menu units do once per run: the menu animation is off from the start to the end
// (this program's own setting), and the layered-window entry points are looked up.
#pragma once

// Looks the layered-window entry points up, then saves the menu-animation setting and
// switches it off, telling the program's windows.
void StartAdvMenuUnits();
// Writes the saved menu-animation setting back, telling the program's windows.
void EndAdvMenuUnits();
