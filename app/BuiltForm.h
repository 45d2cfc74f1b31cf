// A form built in code under the loading protocol, with what the main form's users need
// beyond its members: controls by name and class, event bindings kept as data and applied
// from the handler table, and attachments (state of other libraries that the form owns).
#pragma once

#include "app/EventBinding.h"
#include "app/TypeNames.h"
#include "platform/core/Exception.h"
#include "platform/ui/Forms.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class TBuiltForm : public TForm {
public:
    explicit TBuiltForm(TComponent* AOwner);
    // Fires OnDestroy, then frees the attachments (last made first), while every component
    // still exists.
    ~TBuiltForm() override;

    // The owned component of that name and class. Raises EComponentError naming the name and
    // the class when there is none or it is of another class.
    template <class T>
    T* Control(const String& name) const {
        TComponent* const found = FindComponent(name);
        if (found == nullptr) {
            throw EComponentError(QStringLiteral("%1 has no component %2 (wanted a %3)")
                                      .arg(Name(), name, TypeName(typeid(T))));
        }
        if (T* const typed = dynamic_cast<T*>(found)) {
            return typed;
        }
        throw EComponentError(QStringLiteral("%1 is a %2, not a %3")
                                  .arg(name, found->ClassName(), TypeName(typeid(T))));
    }

    // The form's one object of type T, made (default-constructed) on first use and freed
    // with the form.
    template <class T>
    T& Attachment() {
        const std::type_index key(typeid(T));
        for (const auto& [type, held] : attachments_) {
            if (type == key) {
                return static_cast<Held<T>&>(*held).value;
            }
        }
        auto made = std::make_unique<Held<T>>();
        T& value = made->value;
        attachments_.emplace_back(key, std::move(made));
        return value;
    }

    // The bindings the form was built with, in the order they were applied.
    const EventBindings& Bindings() const { return bindings_; }

protected:
    // An exception of FormCreate or FormDestroy goes to the application's exception handler:
    // the build, or the shut-down, goes on.
    void DoCreate() override;
    void DoDestroy() override;
    // Binds each event to its handler from the current build context (FormBuildScope); a
    // handler no library registered is reported there and its event stays unbound.
    void BindEvents(EventBindings bindings);

private:
    struct HeldBase {
        virtual ~HeldBase() = default;
    };
    template <class T>
    struct Held final : HeldBase {
        T value{};
    };

    EventBindings bindings_;
    std::vector<std::pair<std::type_index, std::unique_ptr<HeldBase>>> attachments_;
};

// The form of class Form that owns Sender or is it, for the handlers the libraries register.
// The form's destroy event comes from the base class's destructor, where the form is a
// TBuiltForm only. Raises EComponentError naming Library when Sender is on no such form.
template <class Form>
Form& OwningForm(TObject* Sender, const char* Library) {
    for (auto* component = dynamic_cast<TComponent*>(Sender); component != nullptr;
         component = component->Owner()) {
        if (auto* const form = dynamic_cast<Form*>(component)) {
            return *form;
        }
    }
    throw EComponentError(QStringLiteral("The sender of a %1 handler is not on the main form")
                              .arg(QLatin1String(Library)));
}
