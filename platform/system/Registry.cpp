#include "platform/system/Registry.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileErrors.h"
#include "platform/core/FileLock.h"
#include "platform/core/IniDocument.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Strings.h"
#include "platform/core/WritersTurn.h"
#include "platform/system/ConfigPaths.h"
#include "platform/system/RegistryStoreText.h"
#include "platform/system/RegistryWatch.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <functional>

namespace {

const String kStringTag = QStringLiteral("sz:");
const String kIntegerTag = QStringLiteral("dword:");
const QChar kSeparator = u'\\';

String RootName(HKEY root) {
    switch (root) {
        case HKEY_CLASSES_ROOT:
            return QStringLiteral("HKEY_CLASSES_ROOT");
        case HKEY_LOCAL_MACHINE:
            return QStringLiteral("HKEY_LOCAL_MACHINE");
        case HKEY_USERS:
            return QStringLiteral("HKEY_USERS");
        case HKEY_CURRENT_CONFIG:
            return QStringLiteral("HKEY_CURRENT_CONFIG");
        default:
            return QStringLiteral("HKEY_CURRENT_USER");
    }
}

// "\a\\b\" -> "a\b".
String NormalisedPath(const String& path) {
    QStringList parts = path.split(kSeparator, Qt::SkipEmptyParts);
    return parts.join(kSeparator);
}

bool BreaksLines(const String& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// Key paths and value names that would break the file's lines or sections are refused.
bool StorableName(const String& text) {
    return !BreaksLines(text) && !text.contains(u']');
}

// Quoted, so that blanks at either end survive the file's trimming.
String Stored(const String& tag, const String& value) {
    return u'"' + tag + value + u'"';
}

RegularFileRead ReadStoreFile(const String& FileName) {
    return ReadRegularFile(QFile::encodeName(FileName), kSettingsFileLimit);
}

String ReadRefusal(const String& FileName, int Error) {
    return String("Cannot open file \"%1\". %2").arg(FileName, SettingsFileErrorText(Error));
}

// The store as its file holds it, empty when there is none yet; raises EFOpenError when the
// file cannot be read, is not a regular file or holds more than a settings file may (a store
// linked to /dev/zero would be read until memory ran out).
RegistryStoreText ReadStore() {
    const String fileName = RegistryFileName();
    const RegularFileRead read = ReadStoreFile(fileName);
    if (read.error != 0 && read.error != ENOENT) {
        throw EFOpenError(ReadRefusal(fileName, read.error));
    }
    return RegistryStoreText::Decode(read.bytes);
}

// For lookups, a store that cannot be read holds nothing; one another process keeps from being
// read raises ERegistryException, so that no key is reported missing that may be there.
IniDocument LoadStore() {
    const String fileName = RegistryFileName();
    const RegularFileRead read = ReadStoreFile(fileName);
    if (HeldByAnotherProcess(read.error)) {
        throw ERegistryException(ReadRefusal(fileName, read.error));
    }
    return read.error == 0 ? RegistryStoreText::Decode(read.bytes).document : IniDocument();
}

// A change reads the store afresh under its lock and writes it whole, so that programs changing
// the registry at once undo none of each other's values. Without the lock, or without the
// store's values, it would undo them: it raises instead, and the store stays as it was. The lock
// is the one beside the file the store's links lead to, so that every name of a shared store
// takes one lock.
void ChangeStore(const std::function<void(IniDocument&)>& Change) {
    const String fileName = RegistryFileName();
    MakeFolders(QFileInfo(fileName).absolutePath());
    // A store that may not be replaced (not a regular file, say) gets no lock file beside it.
    if (const int refused = SaveTargetError(fileName)) {
        throw EFCreateError(
            String("Cannot create file \"%1\". %2").arg(fileName, FileErrorText(refused)));
    }
    // Made before its lock file, which then takes its access: both its user's alone.
    MakePrivateFile(fileName);
    const String realName = RealFileName(fileName);
    const WritersTurn turn(QFile::encodeName(realName));
    if (!turn.Held()) {
        throw EFCreateError(String("Cannot create file \"%1.lock\". %2")
                                .arg(realName, FileErrorText(turn.Lock()->Error())));
    }
    RegistryStoreText store = ReadStore();
    Change(store.document);
    const AnsiString bytes = store.Encode();
    // A store past what a read takes would read as empty and refuse every later change.
    if (bytes.size() > kSettingsFileLimit) {
        throw EFCreateError(String("Cannot create file \"%1\". %2")
                                .arg(fileName, SettingsFileErrorText(kOverLimit)));
    }
    WriteFileAtomically(fileName, bytes);
}

bool IsBelow(const String& section, const String& key) {
    return section.size() > key.size() && section.startsWith(key, Qt::CaseInsensitive) &&
           section[key.size()] == kSeparator;
}

}  // namespace

String RegistryFileName() {
    return UserConfigFile(QStringLiteral("registry.ini"));
}

TRegistry::TRegistry(REGSAM Access) : access_(Access) {}

TRegistry::~TRegistry() {
    RegistryWatch::Cancel(this);
}

void TRegistry::SetRootKey(HKEY Value) {
    CloseKey();
    rootKey_ = Value;
}

String TRegistry::Resolve(const String& Key) const {
    const bool absolute = Key.startsWith(kSeparator);
    String path = NormalisedPath(Key);
    if (!absolute && keyOpen_ && !currentPath_.isEmpty()) {
        path = path.isEmpty() ? currentPath_ : currentPath_ + kSeparator + path;
    }
    return path;
}

String TRegistry::CurrentSection() const {
    return currentPath_.isEmpty() ? RootName(rootKey_)
                                  : RootName(rootKey_) + kSeparator + currentPath_;
}

bool TRegistry::OpenKey(const String& Key, bool CanCreate) {
    const String path = Resolve(Key);
    if (!StorableName(path)) {
        return false;
    }
    const String section =
        path.isEmpty() ? RootName(rootKey_) : RootName(rootKey_) + kSeparator + path;
    if (!KeyExists(kSeparator + path)) {
        if (!CanCreate || (access_ & KEY_CREATE_SUB_KEY) == 0) {
            return false;
        }
        // A key with no values is kept as an empty section.
        ChangeStore([&](IniDocument& store) {
            store.SetValue(section, QStringLiteral("created"), kStringTag);
            store.DeleteKey(section, QStringLiteral("created"));
        });
        RegistryWatch::KeyCreated(rootKey_, path);
    }
    RegistryWatch::Cancel(this);
    currentPath_ = path;
    keyOpen_ = true;
    keyWritable_ = (access_ & KEY_SET_VALUE) != 0;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const String& Key) {
    const REGSAM saved = access_;
    access_ = KEY_READ;
    const bool opened = OpenKey(Key, false);
    access_ = saved;
    return opened;
}

void TRegistry::CloseKey() {
    RegistryWatch::Cancel(this);
    keyOpen_ = false;
    keyWritable_ = false;
    currentPath_.clear();
}

bool TRegistry::KeyExists(const String& Key) const {
    const String path = Resolve(Key);
    if (path.isEmpty()) {
        return true;  // the root itself
    }
    const String section = RootName(rootKey_) + kSeparator + path;
    for (const String& existing : LoadStore().Sections()) {
        if (existing.compare(section, Qt::CaseInsensitive) == 0 || IsBelow(existing, section)) {
            return true;
        }
    }
    return false;
}

bool TRegistry::ValueExists(const String& Name) const {
    return keyOpen_ && LoadStore().Value(CurrentSection(), Name).has_value();
}

TRegDataType TRegistry::GetDataType(const String& Name) const {
    const auto stored =
        keyOpen_ ? LoadStore().Value(CurrentSection(), Name) : std::optional<String>();
    if (!stored) {
        return rdUnknown;
    }
    return stored->startsWith(kIntegerTag) ? rdInteger : rdString;
}

bool TRegistry::DeleteKey(const String& Key) {
    const String path = Resolve(Key);
    if (path.isEmpty() || !KeyExists(kSeparator + path)) {
        return false;
    }
    const String section = RootName(rootKey_) + kSeparator + path;
    ChangeStore([&](IniDocument& store) {
        for (const String& existing : store.Sections()) {
            if (existing.compare(section, Qt::CaseInsensitive) == 0 || IsBelow(existing, section)) {
                store.EraseSection(existing);
            }
        }
    });
    RegistryWatch::KeyDeleted(rootKey_, path);
    return true;
}

bool TRegistry::DeleteValue(const String& Name) {
    if (!keyOpen_ || !keyWritable_ || !ValueExists(Name)) {
        return false;
    }
    ChangeStore([&](IniDocument& store) { store.DeleteKey(CurrentSection(), Name); });
    RegistryWatch::ValueChanged(rootKey_, currentPath_);
    return true;
}

void TRegistry::GetKeyNames(TStrings& Strings) const {
    Strings.Clear();
    const String section = CurrentSection();
    for (const String& existing : LoadStore().Sections()) {
        if (IsBelow(existing, section)) {
            const String child = existing.mid(section.size() + 1).section(kSeparator, 0, 0);
            if (Strings.IndexOf(child) < 0) {
                Strings.Add(child);
            }
        }
    }
}

void TRegistry::GetValueNames(TStrings& Strings) const {
    Strings.Clear();
    if (!keyOpen_) {
        return;
    }
    for (const String& name : LoadStore().Keys(CurrentSection())) {
        Strings.Add(name);
    }
}

String TRegistry::ReadString(const String& Name) const {
    if (!keyOpen_) {
        return String();
    }
    const auto stored = LoadStore().Value(CurrentSection(), Name);
    if (!stored) {
        return String();
    }
    if (stored->startsWith(kIntegerTag)) {
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(Name));
    }
    return stored->startsWith(kStringTag) ? stored->mid(kStringTag.size()) : *stored;
}

int TRegistry::ReadInteger(const String& Name) const {
    const auto stored =
        keyOpen_ ? LoadStore().Value(CurrentSection(), Name) : std::optional<String>();
    if (!stored) {
        throw ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(Name));
    }
    bool ok = false;
    const int value =
        stored->startsWith(kIntegerTag) ? stored->mid(kIntegerTag.size()).toInt(&ok) : 0;
    if (!ok) {
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(Name));
    }
    return value;
}

void TRegistry::WriteValue(const String& Name, const String& Value) {
    if (!keyOpen_ || !keyWritable_ || Name.contains(u'=') || !StorableName(Name) ||
        BreaksLines(Value)) {
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(Name));
    }
    try {
        ChangeStore([&](IniDocument& store) { store.SetValue(CurrentSection(), Name, Value); });
    } catch (const EStreamError& refused) {
        // The file and the reason, so that the user knows what to mend.
        throw ERegistryException(
            QStringLiteral("Failed to set data for '%1': %2").arg(Name, refused.Message()));
    }
    RegistryWatch::ValueChanged(rootKey_, currentPath_);
}

void TRegistry::WriteString(const String& Name, const String& Value) {
    WriteValue(Name, Stored(kStringTag, Value));
}

void TRegistry::WriteInteger(const String& Name, int Value) {
    WriteValue(Name, Stored(kIntegerTag, QString::number(Value)));
}
