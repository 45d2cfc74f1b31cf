// The registry stand-in: keys and typed values kept in one INI file per user
// (~/.config/qv61/registry.ini), one section per key path ("HKEY_CURRENT_USER\Software\X").
// It starts empty, so every lookup of a key nobody wrote finds nothing. A store the program makes
// is its user's alone (0600), and so is its lock file; one already there keeps its access. While
// another process keeps the store from being read (a write lock held past the wait, see
// ContentLock.h), a lookup (OpenKey, KeyExists, ValueExists, the reads) raises ERegistryException
// 'Cannot open file "<store>". Is locked by another process' rather than find a key missing.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/Exception.h"
#include "platform/core/String.h"

#include <cstdint>

class IniDocument;
class TStrings;

using HKEY = std::uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr HKEY HKEY_USERS = 0x80000003u;
constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

using REGSAM = std::uint32_t;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

QV_DECLARE_EXCEPTION(ERegistryException, Exception)

enum TRegDataType { rdUnknown, rdString, rdInteger };

class TRegistry : public TObject {
public:
    explicit TRegistry(REGSAM Access = KEY_ALL_ACCESS);
    // Drops the change watches armed on its key.
    ~TRegistry() override;

    HKEY RootKey() const { return rootKey_; }
    // Closes the open key, as changing the root does on the platform.
    void SetRootKey(HKEY Value);
    REGSAM Access() const { return access_; }
    void SetAccess(REGSAM Value) { access_ = Value; }

    // Key is relative to the open key, or to the root when it starts with "\". False when
    // the key does not exist and may not be created.
    bool OpenKey(const String& Key, bool CanCreate);
    bool OpenKeyReadOnly(const String& Key);
    // Opening another key or closing this one drops the change watches armed on it.
    void CloseKey();
    bool KeyOpen() const { return keyOpen_; }
    // The open key's path without the root ("Software\X"), empty when none is open.
    const String& CurrentPath() const { return currentPath_; }

    bool KeyExists(const String& Key) const;
    bool ValueExists(const String& Name) const;
    // The type of a value of the open key: rdString or rdInteger; rdUnknown when it is missing.
    TRegDataType GetDataType(const String& Name) const;
    // The key and every key below it; False when it does not exist.
    bool DeleteKey(const String& Key);
    bool DeleteValue(const String& Name);
    void GetKeyNames(TStrings& Strings) const;
    void GetValueNames(TStrings& Strings) const;

    // A missing value reads as an empty string.
    String ReadString(const String& Name) const;
    // A missing value raises "Failed to get data for '<name>'", a string value
    // "Invalid data type for '<name>'".
    int ReadInteger(const String& Name) const;
    bool ReadBool(const String& Name) const { return ReadInteger(Name) != 0; }
    // Without an open writable key: "Failed to set data for '<name>'"; refused by the store:
    // "Failed to set data for '<name>': <the store's error>", which names the file and the reason.
    void WriteString(const String& Name, const String& Value);
    void WriteInteger(const String& Name, int Value);
    void WriteBool(const String& Name, bool Value) { WriteInteger(Name, Value ? 1 : 0); }

private:
    String Resolve(const String& Key) const;  // the section name of a key path
    String CurrentSection() const;
    void WriteValue(const String& Name, const String& Value);

    HKEY rootKey_ = HKEY_CURRENT_USER;
    REGSAM access_;
    bool keyOpen_ = false;
    bool keyWritable_ = false;
    String currentPath_;
};

// The file behind the registry stand-in.
String RegistryFileName();
