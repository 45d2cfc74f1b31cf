// Line-oriented text files with the platform's semantics: assign a name, open it for reading
// (Reset), writing (Rewrite) or appending (Append), read and write lines, close. Text is
// Windows-1252 (AnsiString overloads move bytes unchanged); WriteLn ends every line with
// CR LF. ReadLn ends a line at CR LF, LF or CR, and at the end of the file reads an empty
// line. Every failure raises EInOutError with the platform's text and code: "File not found"
// (2), "Invalid filename" (3), "Too many open files" (4), "File access denied" (5), "Disk full"
// (101), "I/O error 102" (no file name assigned), "I/O error 103" (file not open),
// "I/O error 104" (not open for reading), "I/O error 105" (not open for writing); any other
// system error gives the system's text with the errno as code.
//
// A file opened for writing (Rewrite, Append) passes the checks of a save first (AtomicFile.h):
// a name that leads to something other than a regular file (a FIFO, whose open would wait for a
// reader; a socket; a device) or to another user's link in a sticky shared folder is refused
// with access denied (5) and the reason as the text ("Is not a regular file", "Is a link of
// another user in a shared folder"), a folder, a file the user may not write and an append-only
// or immutable file or folder as "File access denied". The open never waits, and a file is
// emptied only once it is known to be a regular one. It opens the file the checks found, or,
// where they found none, makes one new (CheckedOpen.h): a file put in the name's place
// meanwhile (one another user planted in a shared folder) is checked afresh and refused as the
// checks refuse it ("Is a file of another user in a shared folder"), never written.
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
    std::FILE* OpenForWriting(const char* mode, int missingFileCode) const;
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
// Opens an existing file for writing at its end (one the user may write, even if not read).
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
