// What the main form's own handlers share: the form a sender belongs to, and controls looked up
// by name where a page may be missing (a form built with only part of its pages leaves the
// values of the absent pages alone instead of failing).
#pragma once

#include "app/QV61umM.h"

namespace handlers {

// The main form that owns Sender or is it. Raises EComponentError for a sender off the form.
TQV61umM& MainFormOf(TObject* Sender);

// The component of that name and class, or nullptr when the form has none of that class.
template <class T>
T* Find(const TQV61umM& form, const String& name) {
    return dynamic_cast<T*>(form.FindComponent(name));
}

}  // namespace handlers
