/*
 * Presents registry storage through the TCustomIniFile interface, so code written against INI
 * files can use either backend. The constructor creates one TRegIniFile on the given name, and
 * that object serves each call for as long as this one lives. Arguments and defaults pass through
 * unchanged, and no data is cached here, so what a read returns and which errors a write raises
 * are decided by the registry object.
 */
#include "platform/system/RegistryIniFile.h"

// The base class and the registry object get the same name, so the name the base was given is also
// the key path in use.
TRegistryIniFile::TRegistryIniFile(const String& FileName)
    : TCustomIniFile(FileName), regIniFile_(std::make_unique<TRegIniFile>(FileName)) {}

TRegistryIniFile::~TRegistryIniFile() = default;

// Const holds for the pointer only: a const read may still call non-const methods of the registry
// object.
String TRegistryIniFile::ReadString(const String& Section, const String& Ident,
                                    const String& Default) const {
    return regIniFile_->ReadString(Section, Ident, Default);
}

int TRegistryIniFile::ReadInteger(const String& Section, const String& Ident, int Default) const {
    return regIniFile_->ReadInteger(Section, Ident, Default);
}

bool TRegistryIniFile::ReadBool(const String& Section, const String& Ident, bool Default) const {
    return regIniFile_->ReadBool(Section, Ident, Default);
}

void TRegistryIniFile::WriteString(const String& Section, const String& Ident,
                                   const String& Value) {
    regIniFile_->WriteString(Section, Ident, Value);
}

void TRegistryIniFile::WriteInteger(const String& Section, const String& Ident, int Value) {
    regIniFile_->WriteInteger(Section, Ident, Value);
}

void TRegistryIniFile::WriteBool(const String& Section, const String& Ident, bool Value) {
    regIniFile_->WriteBool(Section, Ident, Value);
}

void TRegistryIniFile::ReadSection(const String& Section, TStrings& Strings) const {
    regIniFile_->ReadSection(Section, Strings);
}

void TRegistryIniFile::ReadSections(TStrings& Strings) const {
    regIniFile_->ReadSections(Strings);
}

void TRegistryIniFile::ReadSectionValues(const String& Section, TStrings& Strings) const {
    regIniFile_->ReadSectionValues(Section, Strings);
}

void TRegistryIniFile::EraseSection(const String& Section) {
    regIniFile_->EraseSection(Section);
}

// Ident names one value within the section, unlike TRegistry::DeleteKey, which takes a key path
// and removes the whole subtree.
void TRegistryIniFile::DeleteKey(const String& Section, const String& Ident) {
    regIniFile_->DeleteKey(Section, Ident);
}

bool TRegistryIniFile::SectionExists(const String& Section) const {
    return regIniFile_->SectionExists(Section);
}

bool TRegistryIniFile::ValueExists(const String& Section, const String& Ident) const {
    return regIniFile_->ValueExists(Section, Ident);
}
