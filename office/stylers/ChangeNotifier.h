// The change signal every appearance object of the toolbar unit gives its owner, and the
// property shapes they are written with.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/SettingChange.h"

class TFont;

namespace AdvToolBar {

class TChangeNotifier : public TPersistent {
public:
    // Bound by the owner; called with the object itself as sender.
    TNotifyEvent OnChange;

protected:
    virtual void Changed() {
        if (OnChange) {
            OnChange(this);
        }
    }
    // Stores a changed value, then notifies; an equal value does nothing.
    template <typename T>
    void Change(T& Field, const T& Value) {
        if (StoreChanged(Field, Value)) {
            Changed();
        }
    }
};

// The system font of the running Windows version, as the appearances start from it.
void ApplyAppearanceSystemFont(TFont& Font);
// The system font at 8 points without style: the tab and caption-band texts.
void ApplySmallSystemFont(TFont& Font);
// Stores a changed SystemFont switch; turning it on applies the system font again, turning it
// off leaves the font as it is.
void StoreSystemFont(bool& Field, bool Value, TFont& Font);

}  // namespace AdvToolBar

// A property whose writer stores a changed value and fires OnChange.
#define QV_NOTIFY_PROPERTY(Type, Name, Field) \
    Type Name() const {                       \
        return Field;                         \
    }                                         \
    void Set##Name(Type Value) {              \
        Change(Field, Value);                 \
    }

// A property whose writer only stores.
#define QV_FIELD_PROPERTY(Type, Name, Field) \
    Type Name() const {                      \
        return Field;                        \
    }                                        \
    void Set##Name(Type Value) {             \
        Field = Value;                       \
    }
