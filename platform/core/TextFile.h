// Line-oriented text files with the platform's semantics: assign a name, open it for reading
// (Reset), writing (Rewrite) or appending (Append), read and write lines, close. Text is
// Windows-1252 (AnsiString overloads move bytes unchanged); WriteLn ends every line with
// CR LF. ReadLn ends a line at CR LF, LF or CR, and at the end of the file reads an empty
// line. Every failure raises EInOutError with the platform's text and code: "File not found"
// (2), "Invalid filename" (3), "Too many open files" (4), "File access denied" (5), "Disk full"
// (101), "I/O error 102" (no file name assigned), "I/O error 103" (file not open),
// "I/O error 104" (not open for reading), "I/O error 105" (not open for writing); any other
// system error gives the system's text with the errno as code.
#pragma once

#include "platform/core/String.h"

#include <cstdio>
#include <memory>

class TextFile {
public:
    TextFile();
    // Closes an open file; a failure at that point is not reported (use CloseFile).
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

private:
    enum class Mode { Unassigned, Closed, Input, Output };
    struct FileCloser {
        void operator()(std::FILE* f) const;
    };

    friend void AssignFile(TextFile& F, const String& FileName);
    friend void Rewrite(TextFile& F);
    friend void Reset(TextFile& F);
    friend void Append(TextFile& F);
    friend void CloseFile(TextFile& F);
    friend bool Eof(TextFile& F);
    friend void ReadLn(TextFile& F, AnsiString& S);
    friend void Write(TextFile& F, const AnsiString& S);
    friend void Flush(TextFile& F);

    void Open(const char* mode, Mode newMode, int missingFileCode);
    void CloseQuietly();
    void Require(Mode mode) const;
    void CheckWrite(bool ok);

    String name_;
    Mode mode_ = Mode::Unassigned;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

// Names the file; an open file is closed first.
void AssignFile(TextFile& F, const String& FileName);
// Creates (or empties) the file for writing.
void Rewrite(TextFile& F);
// Opens an existing file for reading.
void Reset(TextFile& F);
// Opens an existing file for writing at its end.
void Append(TextFile& F);
void CloseFile(TextFile& F);
bool Eof(TextFile& F);

void ReadLn(TextFile& F, AnsiString& S);
void ReadLn(TextFile& F, String& S);
void ReadLn(TextFile& F);  // skips a line

void Write(TextFile& F, const AnsiString& S);
void Write(TextFile& F, const String& S);
void Write(TextFile& F, const char* S);
void WriteLn(TextFile& F, const AnsiString& S);
void WriteLn(TextFile& F, const String& S);
void WriteLn(TextFile& F, const char* S);
void WriteLn(TextFile& F);
// Hands buffered text to the system.
void Flush(TextFile& F);
