// Saving the window's configuration to a configuration file and loading it back. Saving
// encodes all 68 pages in memory and then replaces the file in one step, so a failure keeps
// the old file; loading reads and checks the whole file before it changes the caption or any
// control.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

// The caption a loaded file's header follows.
inline const String kFileLoadedCaption =
    QStringLiteral("Quorvan 61K7u-M Logger Configuration Tool - File Loaded: ");

// The name the save dialog proposes: the site and the current time.
String ProposedConfigFileName(TQV61umM& Form);
// Writes the header (site and the current time) and the 68 encoded pages to FileName.
// Raises the number fields' check's, the encoder's or the file's error, leaving the old file as
// it was.
void SaveConfigFile(TQV61umM& Form, const String& FileName);
// Shows the file's header in the caption and decodes its 68 pages in address order. Raises
// before changing anything when the file cannot be read or is not a configuration file.
// Returns the number of extra lines after the pages, each of which deserves a beep.
int LoadConfigFile(TQV61umM& Form, const String& FileName);
