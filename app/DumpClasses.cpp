/*
 * Answers the dump's questions about one component from lists that each control library supplies.
 * The libraries are gathered once in a static vector, and their factories are merged into one map
 * keyed by exact class. KeyPropertiesOf goes by each list's match test, so a component can collect
 * properties from several lists, while FreshInstanceOf looks up the component's own class only.
 */
#include "app/DumpClasses.h"

#include "app/BuiltForm.h"
#include "app/dump/DumpLists.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "smooth/AdvSmoothTabPager.h"

#include <typeindex>
#include <unordered_map>

namespace {

// Every library whose classes stand on the form; the platform's first (base classes before
// derived ones).
const std::vector<dump::DumpLibrary>& Libraries() {
    static const std::vector<dump::DumpLibrary> libraries{
        dump::PlatformLibrary(),     //
        dump::SerialLibrary(),       //
        dump::EditsLibrary(),        //
        dump::SmoothLibrary(),       //
        dump::InstrumentsLibrary(),  //
        dump::DisplaysLibrary(),
    };
    return libraries;
}

const std::unordered_map<std::type_index, dump::Factory>& Factories() {
    static const auto factories = [] {
        std::unordered_map<std::type_index, dump::Factory> all;
        for (const dump::DumpLibrary& library : Libraries()) {
            // insert keeps an entry that is already there, so if two libraries list one class, the
            // earlier library's factory stays.
            all.insert(library.factories.begin(), library.factories.end());
        }
        return all;
    }();
    return factories;
}

}  // namespace

std::vector<const DumpProperty*> KeyPropertiesOf(TComponent& component) {
    std::vector<const DumpProperty*> properties;
    for (const dump::DumpLibrary& library : Libraries()) {
        for (const dump::ClassList& list : library.lists) {
            if (list.matches(component)) {
                for (const DumpProperty& property : list.properties) {
                    // The pointers lead into the static library list, so they outlive the returned
                    // vector.
                    properties.push_back(&property);
                }
            }
        }
    }
    return properties;
}

std::unique_ptr<TComponent> FreshInstanceOf(const TComponent& component) {
    // A form built in code adds no state of its own: its constructor is the build itself.
    if (dynamic_cast<const TBuiltForm*>(&component) != nullptr) {
        return std::make_unique<TForm>(nullptr);
    }
    // typeid on a reference to a polymorphic object gives its dynamic class, so a class derived
    // from a listed one is not found under its base.
    const auto found = Factories().find(typeid(component));
    if (found == Factories().end()) {
        throw EInvalidOperation(
            QStringLiteral("The form dump does not list the class %1").arg(component.ClassName()));
    }
    return found->second();
}

bool CaptionOf(TComponent& component, String* caption) {
    if (auto* const item = dynamic_cast<TMenuItem*>(&component)) {
        *caption = item->Caption();
        // A menu item reports its caption even when empty, so its line shows ""; a control with an
        // empty one reports none.
        return true;
    }
    if (auto* const control = dynamic_cast<TControl*>(&component)) {
        *caption = control->Caption();
        return !caption->isEmpty();
    }
    return false;
}

PageState PageStateOf(TComponent& component) {
    const auto* const page = dynamic_cast<const TAdvSmoothTabPage*>(&component);
    if (page == nullptr) {
        return {};
    }
    return {true, !page->TabVisible()};
}
