// Where a dock panel, a toolbar or a ribbon pager keeps its layout: the store's kind, the
// registry key path or INI file name, the section, and whether the owner uses it at all.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/String.h"

namespace AdvToolBar {

enum TPersistenceLocation { plRegistry, plIniFile };

class TPersistence : public TPersistent {
public:
    explicit TPersistence(TComponent* AOwner) : owner_(AOwner) {}

    // Copies Location, Key, Section and Enabled of another TPersistence without telling
    // OnChange; any other source raises the assignment error and changes nothing.
    void Assign(TPersistent* Source) override;

    // The writers store a different value and then call Change; an equal value does nothing.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    // The registry key path or INI file name.
    const String& Key() const { return key_; }
    void SetKey(const String& Value);
    TPersistenceLocation Location() const { return location_; }
    void SetLocation(TPersistenceLocation Value);
    // The INI section or registry subkey under Key.
    const String& Section() const { return section_; }
    void SetSection(const String& Value);

    TNotifyEvent OnChange;

protected:
    TPersistent* GetOwner() override { return owner_; }
    void Change();

private:
    template <typename T>
    void Store(T& Field, const T& Value);

    TComponent* owner_;  // not owned
    String key_;
    String section_;
    TPersistenceLocation location_ = plRegistry;
    bool enabled_ = false;
};

}  // namespace AdvToolBar
