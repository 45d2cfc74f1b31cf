// Where a port's line settings are saved and loaded: an INI file's section, or a registry
// key with a subkey.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/String.h"

enum TSettingsLocation { slINIFile, slRegistry };
enum TRegRootKey { rrCURRENTUSER, rrLOCALMACHINE };

class TSettingsStore : public TPersistent {
public:
    // INI location: the file's path; registry location: the key path.
    const String& Key() const { return key_; }
    void SetKey(const String& Value) { key_ = Value; }
    TSettingsLocation Location() const { return location_; }
    void SetLocation(TSettingsLocation Value) { location_ = Value; }
    TRegRootKey RegRoot() const { return regRoot_; }
    void SetRegRoot(TRegRootKey Value) { regRoot_ = Value; }
    // INI section, or the registry subkey under Key.
    const String& Section() const { return section_; }
    void SetSection(const String& Value) { section_ = Value; }

    // Copies another store; any other source is ignored.
    void Assign(TPersistent* Source) override;

private:
    String key_;
    TSettingsLocation location_ = slINIFile;
    TRegRootKey regRoot_ = rrCURRENTUSER;
    String section_;
};
