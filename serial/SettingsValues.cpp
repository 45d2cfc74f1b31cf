/*
 * Gives access to a port's stored settings through one interface, wherever they are kept.
 * OpenSettingsValues chooses the INI or the registry implementation by the store's location, and
 * the caller then reads and writes values by name. Only the INI kind overrides Save, so a caller
 * that writes must end with Save for both to work alike.
 */
#include "serial/SettingsValues.h"

#include "platform/core/FileNames.h"
#include "platform/core/IniFile.h"
#include "platform/system/ConfigPaths.h"
#include "platform/system/Registry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace {

class IniSettingsValues final : public SettingsValues {
public:
    IniSettingsValues(const String& fileName, const String& section)
        : file_(fileName), section_(section) {}

    int ReadInteger(const String& Name, int Default) const override {
        return file_.ReadInteger(section_, Name, Default);
    }
    void WriteInteger(const String& Name, int Value) override {
        file_.WriteInteger(section_, Name, Value);
    }
    void WriteString(const String& Name, const String& Value) override {
        file_.WriteString(section_, Name, Value);
    }
    void Save() override { file_.UpdateFile(); }

private:
    TIniFile file_;
    const String section_;
};

// Numbers are kept as string values holding the decimal number.
class RegistrySettingsValues final : public SettingsValues {
public:
    RegistrySettingsValues(HKEY root, const String& keyPath, SettingsAccess access)
        : registry_(access == SettingsAccess::Write ? KEY_ALL_ACCESS : KEY_READ) {
        registry_.SetRootKey(root);
        if (access == SettingsAccess::Read) {
            // The result is not checked on purpose: ReadInteger then falls back to its defaults.
            registry_.OpenKeyReadOnly(keyPath);  // a missing key leaves every value missing
        } else if (!registry_.OpenKey(keyPath, true)) {
            throw ERegistryException(QStringLiteral("Failed to create key %1").arg(keyPath));
        }
    }

    int ReadInteger(const String& Name, int Default) const override {
        bool ok = false;
        // Text that is not a decimal number within int's range, such as "12a", gives Default.
        const int value = registry_.ReadString(Name).toInt(&ok);
        return ok ? value : Default;
    }
    void WriteInteger(const String& Name, int Value) override {
        registry_.WriteString(Name, String::number(Value));
    }
    void WriteString(const String& Name, const String& Value) override {
        registry_.WriteString(Name, Value);
    }

private:
    TRegistry registry_;
};

HKEY RootKeyOf(TRegRootKey root) {
    return root == rrLOCALMACHINE ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

std::unique_ptr<SettingsValues> OpenIniValues(TSettingsStore& store, const String& componentName,
                                              SettingsAccess access) {
    // The defaults are put into the caller's own store, so it shows afterwards which file and
    // section were used. A later open keeps that section, even under another component name.
    if (store.Key().isEmpty()) {
        store.SetKey(DefaultSettingsFile());
    }
    if (store.Section().isEmpty()) {
        store.SetSection(componentName);
    }
    // The configuration folder may not exist yet on a first save.
    if (access == SettingsAccess::Write && store.Key() == DefaultSettingsFile()) {
        MakeFolders(QFileInfo(store.Key()).absolutePath());
    }
    return std::make_unique<IniSettingsValues>(store.Key(), store.Section());
}

}  // namespace

// A Linux program folder is not writable, so the file lives in the user's configuration
// folder rather than beside the program.
String DefaultSettingsFile() {
    // A program file named tool gives tool.INI, so renaming the program changes the default file.
    const String program = ExtractFileName(QCoreApplication::applicationFilePath());
    return UserConfigFile(ChangeFileExt(program, QStringLiteral(".INI")));
}

std::unique_ptr<SettingsValues> OpenSettingsValues(TSettingsStore& Store,
                                                   const String& ComponentName,
                                                   SettingsAccess Access) {
    if (Store.Location() == slRegistry) {
        // Key and Section are joined as they are: the defaults from OpenIniValues, ComponentName
        // among them, do not apply here.
        return std::make_unique<RegistrySettingsValues>(
            RootKeyOf(Store.RegRoot()), Store.Key() + u'\\' + Store.Section(), Access);
    }
    return OpenIniValues(Store, ComponentName, Access);
}
