// The SD-card log download: the user's days, one after the other, into one text file. Each
// day is asked for with "*SDCR" + yymmdd; its records arrive as "*SDREC" lines and its end as
// "*SDEND" or "*SDFRE", which asks for the next day until the last one is done. Days are
// compared as calendar days, whatever time of day each picker holds.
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

void AdvSmoothButton5Click(TQV61umM& Form);

// The rlSdRec action, and the action of both end-of-day answers.
void SdRecordAnswer(TQV61umM& Form, const AnsiString& Line);
void SdDayEndAnswer(TQV61umM& Form, const AnsiString& Line);
