// The enhanced edit's persistence settings: where SavePersist and LoadPersist keep the field's
// text and lookup history. In the unit's namespace: the toolbar library has a class of the
// same name.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/String.h"

namespace AdvEdit {

enum TPersistenceLocation { plInifile, plRegistry };

class TPersistence : public TPersistent {
public:
    void Assign(TPersistent* Source) override;

    bool Enable() const { return enable_; }
    void SetEnable(bool Value) { enable_ = Value; }
    // The INI file's path (empty: the program's file), or the key below the user's root.
    String Key() const { return key_; }
    void SetKey(const String& Value) { key_ = Value; }
    // The INI section (empty: the field's Name) or registry subkey.
    String Section() const { return section_; }
    void SetSection(const String& Value) { section_ = Value; }
    TPersistenceLocation Location() const { return location_; }
    void SetLocation(TPersistenceLocation Value) { location_ = Value; }

private:
    bool enable_ = false;
    String key_;
    String section_;
    TPersistenceLocation location_ = plInifile;
};

}  // namespace AdvEdit
