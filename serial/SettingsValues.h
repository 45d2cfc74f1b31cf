// Named values in the place a port's settings store describes: an entry of an INI file's
// section, or a string value of a registry key.
#pragma once

#include "platform/core/String.h"
#include "serial/SettingsStore.h"

#include <memory>

class SettingsValues {
public:
    virtual ~SettingsValues() = default;
    // A missing or non-numeric value reads as Default.
    virtual int ReadInteger(const String& Name, int Default) const = 0;
    virtual void WriteInteger(const String& Name, int Value) = 0;
    virtual void WriteString(const String& Name, const String& Value) = 0;
    // Brings the writes into the store; raises its error (an INI file on a full disk).
    virtual void Save() {}
};

enum class SettingsAccess { Read, Write };

// An INI store without a file or section takes the default file and ComponentName, and keeps
// them. Writing to a registry key that cannot be created raises ERegistryException; reading a
// missing key finds no values.
std::unique_ptr<SettingsValues> OpenSettingsValues(TSettingsStore& Store,
                                                   const String& ComponentName,
                                                   SettingsAccess Access);

// The program's own INI file: <user configuration folder>/<program name>.INI.
String DefaultSettingsFile();
