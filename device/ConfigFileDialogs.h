// The two buttons of the configuration file: "Write to file" asks for a file name through
// SaveDialog1, proposing one from the site and the clock, and saves; "Load from File" asks
// through OpenDialog1 and loads, beeping once for each extra line after the pages. Cancelling
// a dialog changes nothing. Errors go on to the caller (the application shows them).
#pragma once

class TQV61umM;

void SaveConfigFileThroughDialog(TQV61umM& Form);
void LoadConfigFileThroughDialog(TQV61umM& Form);
