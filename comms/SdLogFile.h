// The SD-card log's output file: one record a line, in Windows-1252, lines ending CR LF, each
// handed to the system as it is written. It knows whether it is open, so that a new download
// can close the file of a stalled one.
#pragma once

#include "platform/core/TextFile.h"

class SdLogFile {
public:
    // Creates (or empties) the file; raises EInOutError when it cannot.
    void Open(const String& FileName);
    // Raises EInOutError "I/O error 103" when no file is open, or the system's error.
    void WriteRecord(const AnsiString& Record);
    // Raises EInOutError "I/O error 103" when no file is open.
    void Close();
    bool IsOpen() const { return open_; }

private:
    TextFile file_;
    bool open_ = false;
};
