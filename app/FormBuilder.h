// What every builder of the main form uses: components made owned by the form (which is
// loading, so each is created with csLoading and gets Loaded at the end, in creation order),
// named, placed on their parent; and the event bindings the builders name, applied by the form
// once every component exists.
#pragma once

#include "app/BuiltForm.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>
#include <utility>
#include <vector>

class FormBuilder {
public:
    explicit FormBuilder(TBuiltForm& form) : form_(form) {}

    TBuiltForm& Form() const { return form_; }

    // A component that stands on no parent (non-visual, or placed later).
    template <class T>
    T* Add(const String& name) {
        auto* const made = new T(&form_);
        made->SetName(name);
        return made;
    }

    // A control on `parent` at `bounds` (parent coordinates).
    template <class T>
    T* Place(TWinControl* parent, const String& name, const TRect& bounds) {
        T* const made = Add<T>(name);
        made->SetParent(parent);
        made->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return made;
    }

    void Bind(const String& component, const char* event, const String& handler) {
        bindings_.push_back({component, QLatin1String(event), handler});
    }

    // Whether an event of that component is bound already (a page builder bound it).
    bool IsBound(const String& component, const char* event) const {
        for (const EventBinding& binding : bindings_) {
            if (binding.component == component && binding.event == QLatin1String(event)) {
                return true;
            }
        }
        return false;
    }

    // The bindings named so far, in the order they were named.
    EventBindings TakeBindings() { return std::exchange(bindings_, {}); }

    // A lamp group's start word, named by its head lamp. The words are written once every page
    // is built, so that each member and mirror, wherever it stands, shows its bit.
    struct GroupWord {
        String head;
        std::int32_t word;
    };
    void QueueGroupWord(String head, std::int32_t word) {
        groupWords_.push_back({std::move(head), word});
    }
    std::vector<GroupWord> TakeGroupWords() { return std::exchange(groupWords_, {}); }

private:
    TBuiltForm& form_;
    EventBindings bindings_;
    std::vector<GroupWord> groupWords_;
};
