// What the window shows of the link: the page chain's progress, the port's open or closed
// state on the open/close toggle, the SD-card download's label, the link's two panels of the
// status bar and the data-call page. Every touch of those
// controls is here, so that the controls' classes can change in this one place.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

// The progress bar at Percent (the bar holds it to its range, 0..100).
void ShowChainProgress(TQV61umM& Form, double Percent);
void SetChainProgressVisible(TQV61umM& Form, bool Visible);
double ChainProgress(TQV61umM& Form);
bool ChainProgressVisible(TQV61umM& Form);

// The toggle down with "Close Port", or up with "Open Port".
void ShowPortState(TQV61umM& Form, bool Open);
bool PortShownOpen(TQV61umM& Form);
String PortToggleCaption(TQV61umM& Form);

// The SD-card download's label (LogDownloadLabel): its text and whether it shows.
void ShowLogDownloadText(TQV61umM& Form, const String& Text);
void SetLogDownloadLabelVisible(TQV61umM& Form, bool Visible);
String LogDownloadText(TQV61umM& Form);
bool LogDownloadLabelVisible(TQV61umM& Form);

// The status bar's panel 1.
void ShowLinkStatus(TQV61umM& Form, const String& Text);
String LinkStatus(TQV61umM& Form);
// The status bar's panel 0: the last SMS sent.
void ShowSentSms(TQV61umM& Form, const String& Text);
String SentSms(TQV61umM& Form);

// The data-call page ("System Parameters and Datacall Connection") shown in the System Setup
// page's pager; the main pager keeps its page.
void ShowDatacallPage(TQV61umM& Form);
