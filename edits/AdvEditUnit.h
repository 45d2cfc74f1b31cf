// The start and end of the enhanced edit's units for the program's start-up sequence: OLE is
// initialised once when the edit unit starts and released when it ends; the drag-and-drop
// unit starts with no rich-text format registered and rich text switched off.
#pragma once

void StartAdvEditUnits();
// Ends what StartAdvEditUnits began (nothing when it did not run).
void EndAdvEditUnits();
