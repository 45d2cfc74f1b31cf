// Persistence of TAdvEdit: the field's text and its lookup history kept in an INI file or the
// registry, saved whenever the window goes and read back once loaded.
#include "edits/AdvEdit.h"

#include "platform/core/FileNames.h"
#include "platform/core/IniFile.h"
#include "platform/core/NumberFormat.h"
#include "platform/system/ConfigPaths.h"
#include "platform/system/RegIniFile.h"
#include "platform/ui/Forms.h"

#include <QtCore/QCoreApplication>

namespace {

const String kCountName = QStringLiteral("LOOKUPCOUNT");
const String kDisplayName = QStringLiteral("LOOKUPDISPL");
const String kValueName = QStringLiteral("LOOKUPVAL");
// A stored value of just this is no value.
const String kNoValue = QStringLiteral("@");

// The program's INI file, in the user's configuration folder: a program folder is not
// writable here.
String ProgramIniFile() {
    const String program = ExtractFileName(QCoreApplication::applicationFilePath());
    return UserConfigFile(ChangeFileExt(program, QStringLiteral(".INI")));
}

// The INI file and section: the program's file and the field's name unless set.
struct IniPlace {
    String file;
    String section;
};

IniPlace IniPlaceOf(const AdvEdit::TPersistence& Persistence, const String& FieldName) {
    return {Persistence.Key().isEmpty() ? ProgramIniFile() : Persistence.Key(),
            Persistence.Section().isEmpty() ? FieldName : Persistence.Section()};
}

// TIniFile and TRegIniFile answer the same calls; the rules below run on either.
template <class Store>
void WriteField(Store& Store_, const String& Section, const String& Name, const String& Text,
                const TLookupSettings& Lookup) {
    Store_.WriteString(Section, Name, Text);
    if (!Lookup.Enabled() || !Lookup.History()) {
        return;
    }
    const TStringList* const display = Lookup.DisplayList();
    const TStringList* const values = Lookup.ValueList();
    Store_.WriteInteger(Section, kCountName, display->Count());
    for (int i = 0; i < display->Count(); ++i) {
        const String n = IntToStr(i + 1);
        Store_.WriteString(Section, kDisplayName + n, display->Get(i));
        if (i < values->Count()) {
            Store_.WriteString(Section, kValueName + n, values->Get(i));
        }
    }
}

// Appends every entry that is present, an empty one too, so that each value stays on its
// entry; an absent name appends nothing.
template <class Store>
void ReadEntry(Store& Store_, const String& Section, const String& Name, TStrings* List) {
    if (Store_.ValueExists(Section, Name)) {
        List->Add(Store_.ReadString(Section, Name, String()));
    }
}

// The stored text, or kNoValue when there is none.
template <class Store>
String ReadField(Store& Store_, const String& Section, const String& Name,
                 TLookupSettings& Lookup) {
    if (Lookup.Enabled() && Lookup.History()) {
        const int count = Store_.ReadInteger(Section, kCountName, 0);
        for (int n = 1; n <= count; ++n) {
            ReadEntry(Store_, Section, kValueName + IntToStr(n), Lookup.ValueList());
            ReadEntry(Store_, Section, kDisplayName + IntToStr(n), Lookup.DisplayList());
        }
    }
    return Store_.ReadString(Section, Name, kNoValue);
}

}  // namespace

void AdvEdit::TPersistence::Assign(TPersistent* Source) {
    const auto* const other = dynamic_cast<TPersistence*>(Source);
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    enable_ = other->enable_;
    key_ = other->key_;
    section_ = other->section_;
    location_ = other->location_;
}

void TAdvEdit::SavePersist() {
    if (!persistence_->Enable()) {
        return;
    }
    const String text = prefix_ + Text() + suffix_;
    if (persistence_->Location() == AdvEdit::plRegistry) {
        TRegIniFile store(persistence_->Key());
        WriteField(store, persistence_->Section(), Name(), text, *lookup_);
        return;
    }
    const IniPlace place = IniPlaceOf(*persistence_, Name());
    TIniFile store(place.file);
    WriteField(store, place.section, Name(), text, *lookup_);
    store.UpdateFile();  // a full disk is reported, not left to the file's end
}

void TAdvEdit::LoadPersist() {
    if (!persistence_->Enable() || HasState(csDesigning)) {
        return;
    }
    String text;
    if (persistence_->Location() == AdvEdit::plRegistry) {
        TRegIniFile store(persistence_->Key());
        text = ReadField(store, persistence_->Section(), Name(), *lookup_);
    } else {
        const IniPlace place = IniPlaceOf(*persistence_, Name());
        const TIniFile store(place.file);
        text = ReadField(store, place.section, Name(), *lookup_);
    }
    if (text != kNoValue) {
        SetControlText(text);
    }
}

void TAdvEdit::DestroyWnd() {
    const TCustomForm* const form = ParentFormOf();
    const bool loading = HasState(csLoading) || (form != nullptr && form->HasState(csLoading));
    if (!HasState(csDesigning) && !loading) {
        SavePersist();
    }
    RevokeDropTarget();
    TCustomEdit::DestroyWnd();
}
