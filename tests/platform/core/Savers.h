// Each save of the program over a whole file, for the tests that hold every save to one rule.
#pragma once

#include "platform/core/AtomicFile.h"
#include "platform/core/IniFile.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

// Saves Bytes as the whole content of the file at a path.
struct Saver {
    const char* name;
    std::function<void(const String& path, const AnsiString& bytes)> save;
};

inline const Saver kSavers[] = {
    {"WriteFileAtomically",
     [](const String& path, const AnsiString& bytes) { WriteFileAtomically(path, bytes); }},
    {"a string list",
     [](const String& path, const AnsiString& bytes) {
         TStringList list;
         list.Add(QString::fromLatin1(bytes));
         list.SaveToFile(path);
     }},
    {"a stream",
     [](const String& path, const AnsiString& bytes) {
         TMemoryStream stream;
         stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
         stream.SaveToFile(path);
     }},
};

// Every save over a whole file, and an INI write with its sync (the content as a key's value).
inline std::vector<Saver> EverySaveAndIniSync() {
    std::vector<Saver> saves(std::begin(kSavers), std::end(kSavers));
    saves.push_back({"an INI sync", [](const String& path, const AnsiString& bytes) {
                         TIniFile ini(path);
                         ini.WriteString("S", "k", QString::fromLatin1(bytes));
                         ini.UpdateFile();
                     }});
    return saves;
}
