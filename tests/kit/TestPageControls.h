// The Test page's status displays and command controls, with their design settings, for the
// tests of comms/ until the form builds its pages.
#pragma once

class CommsBuilder;

// The displays a status line writes: analog and supply indicators, text displays, lamps, the
// link and output switches, the signal bar.
void AddStatusDisplays(CommsBuilder& b);
// "Activate Data Communications", the serial-number controls (hidden), "Clear Memo" and
// TestMemo.
void AddCommandControls(CommsBuilder& b);
