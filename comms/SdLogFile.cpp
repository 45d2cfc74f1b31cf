#include "comms/SdLogFile.h"

void SdLogFile::Open(const String& FileName) {
    AssignFile(file_, FileName);
    Rewrite(file_);
    open_ = true;
}

void SdLogFile::WriteRecord(const AnsiString& Record) {
    WriteLn(file_, Record);
}

void SdLogFile::Close() {
    open_ = false;
    CloseFile(file_);
}
