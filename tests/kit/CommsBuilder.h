// Builds the link's components on the main form's frame: each made with the form as owner
// (and parent, for controls), its events bound to the handlers the registrations provide.
#pragma once

#include "app/HandlerTable.h"
#include "app/QV61umM.h"
#include "platform/ui/Button.h"

#include <string>
#include <type_traits>
#include <vector>

class CommsBuilder {
public:
    CommsBuilder(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations)
        : form_(Form) {
        for (const HandlerRegistration registration : Registrations) {
            registration(handlers_);
        }
    }

    // Sets Member of Target to the named handler when a registration provides it.
    template <class Event, class Class, class Target>
    void Bind(Target* Object, Event Class::*Member, const char* Handler) const {
        if (const Event* const body = handlers_.Find<Event>(QString::fromLatin1(Handler))) {
            Object->*Member = *body;
        }
    }

    // Whether the form has a component of that name already (its own, or one added before).
    bool Has(const char* Name) const {
        return form_.FindComponent(QString::fromLatin1(Name)) != nullptr;
    }

    template <class T>
    T* Make(const char* Name) {
        auto* const made = new T(&form_);
        made->SetName(QString::fromLatin1(Name));
        if constexpr (std::is_base_of_v<TControl, T>) {
            made->SetParent(&form_);
        }
        return made;
    }

    // A push button with its caption and click handler (Name + "Click").
    TControl* Button(const char* Name, const char* Caption, bool Enabled) {
        auto* const button = Make<TButton>(Name);
        button->SetCaption(QString::fromLatin1(Caption));
        button->SetEnabled(Enabled);
        Bind(button, &TControl::OnClick, (std::string(Name) + "Click").c_str());
        return button;
    }

private:
    TQV61umM& form_;
    HandlerTable handlers_;
};
