// The Test page's status displays and command controls and the SD-card logger tab's download
// controls, with their design settings, for the tests of comms/ until the form builds its
// pages. One stand-in: the download's smooth label is a plain label.
#pragma once

class CommsBuilder;

// The displays a status line writes: analog and supply indicators, text displays, lamps, the
// link and output switches, the signal bar (the Hybrid/HSC page's displays are the form's).
void AddStatusDisplays(CommsBuilder& b);
// "Activate Data Communications", the serial-number controls (hidden), "Clear Memo" and
// TestMemo.
void AddCommandControls(CommsBuilder& b);
// The download button, its label and SDMemo (the save dialog is the form's).
void AddSdLoggerControls(CommsBuilder& b);
