// Published properties read by name, as code that finds its partners at run time asks for
// them ("has this control a Transparent property?"). Each library registers, at start-up, the
// properties its classes publish: per class a name with an integer or a string reader. A class's
// properties hold for the classes derived from it.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/Exception.h"

#include <cstdint>
#include <functional>
#include <typeindex>

QV_DECLARE_EXCEPTION(EPropertyError, Exception)

enum class TPropKind { Ordinal, String };

struct TPropInfo {
    String Name;
    TPropKind Kind = TPropKind::Ordinal;
    std::function<std::int64_t(TObject*)> ReadOrd;
    std::function<String(TObject*)> ReadStr;
};

namespace TypInfoDetail {
// Adds or replaces the class's property of that name; Accepts tells whether an object is of
// the class (or derived from it).
void Register(std::type_index Class, std::function<bool(TObject*)> Accepts, TPropInfo Info);
}  // namespace TypInfoDetail

// Publishes an integer (or Boolean, or enumeration) property of class T.
template <typename T, typename Read>
void RegisterOrdProp(const String& Name, Read ReadValue) {
    TypInfoDetail::Register(
        typeid(T), [](TObject* object) { return dynamic_cast<T*>(object) != nullptr; },
        TPropInfo{Name, TPropKind::Ordinal,
                  [ReadValue](TObject* object) {
                      return std::int64_t(std::invoke(ReadValue, *dynamic_cast<T*>(object)));
                  },
                  nullptr});
}

// Publishes a string property of class T.
template <typename T, typename Read>
void RegisterStrProp(const String& Name, Read ReadValue) {
    TypInfoDetail::Register(
        typeid(T), [](TObject* object) { return dynamic_cast<T*>(object) != nullptr; },
        TPropInfo{Name, TPropKind::String, nullptr, [ReadValue](TObject* object) {
                      return String(std::invoke(ReadValue, *dynamic_cast<T*>(object)));
                  }});
}

// The published property of the object's class (names compare without regard to case), or
// nullptr for none or a null object.
const TPropInfo* GetPropInfo(TObject* Instance, const String& PropName);
bool IsPublishedProp(TObject* Instance, const String& PropName);
// Raise EPropertyError "Property <name> does not exist" when the class publishes no such
// property of that kind.
std::int64_t GetOrdProp(TObject* Instance, const String& PropName);
String GetStrProp(TObject* Instance, const String& PropName);
