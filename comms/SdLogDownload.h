// The SD-card log download: the user's days, one after the other, into one text file. Each
// day is asked for with "*SDCR" + yymmdd; its records arrive as "*SDREC" lines and its end as
// "*SDEND" or "*SDFRE", which asks for the next day until the last one is done. Days are
// compared as calendar days, whatever time of day each picker holds.
//
// A download that runs (its file open) also ends early: when the port is closed or lost, and
// when no day request or record has come for the watch's 5 s (ChainWatch). The file is then
// closed with every record that came, the label hidden and the status bar says why and how
// many records the file holds. An answer that comes after any end finds no file open.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/String.h"

class TQV61umM;

inline const String kDownloadCompletedText = QStringLiteral("Download Completed");
inline const String kDownloadCountText = QStringLiteral("Busy Downloading Log - ");

// "SDLog_" + site + "_DT" + YYYYMMDD_HHMMSS + ".txt"; the site is Sitename without "SN:" and
// ";", its "/" and "\" made "_" so that the name stays in the chosen folder.
String ProposedSdLogFileName(const String& Sitename, TDateTime When);
// "*SDCR" arguments: the day as yymmdd.
String SdDayArguments(TDateTime Day);

// "SD log download stopped after 3 records; the file holds them".
String SdDownloadStoppedText(int Records);

void AdvSmoothButton5Click(TQV61umM& Form);
// The running download ended early by Cause; nothing happens when none runs.
void StopSdDownload(TQV61umM& Form, const String& Cause);

// The rlSdRec action, and the action of both end-of-day answers.
void SdRecordAnswer(TQV61umM& Form, const AnsiString& Line);
void SdDayEndAnswer(TQV61umM& Form, const AnsiString& Line);
