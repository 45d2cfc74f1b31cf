// How the link's handler bodies join the form's handler table: each entry finds the main form
// from its sender (a component the form owns, or the form) and runs the body on it.
#pragma once

#include "app/HandlerTable.h"
#include "app/QV61umM.h"
#include "platform/core/Exception.h"

#include <functional>

// The form (of class Form) that owns Sender or is it.
template <class Form>
Form& OwningForm(TObject* Sender) {
    return OwningForm<Form>(Sender, "link");
}

template <class Form>
void AddFormHandler(HandlerTable& Table, const char* Name, void (*Body)(Form&)) {
    Table.Add<TNotifyEvent>(QString::fromLatin1(Name),
                            [Body](TObject* Sender) { Body(OwningForm<Form>(Sender)); });
}

inline void AddFormHandler(HandlerTable& Table, const String& Name,
                           std::function<void(TQV61umM&)> Body) {
    Table.Add<TNotifyEvent>(
        Name, [Body = std::move(Body)](TObject* Sender) { Body(OwningForm<TQV61umM>(Sender)); });
}
