#include "comms/SdLogFile.h"

void SdLogFile::Open(const String& FileName) {
    AssignFile(file_, FileName);
    Rewrite(file_);
    open_ = true;
}

void SdLogFile::WriteRecord(const AnsiString& Record) {
    WriteLn(file_, Record);
    // On disk at once: a download cut off mid-way keeps every record that arrived.
    Flush(file_);
}

void SdLogFile::Close() {
    open_ = false;
    CloseFile(file_);
}
