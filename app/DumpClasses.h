// The per-class lists of the canonical dump: for each class on the main form, its key
// properties in a fixed order, and how to make a fresh instance to compare against (only
// values that differ from it are written). Each control library's classes join here when
// they reach the form, so the libraries themselves need not change.
#pragma once

#include "platform/core/String.h"

#include <functional>
#include <memory>
#include <vector>

class TComponent;

struct DumpProperty {
    String key;
    std::function<String(TComponent&)> value;
    // Whether the component keeps a value of its own (a colour or font taken from the parent
    // is not written); always when empty.
    std::function<bool(TComponent&)> stored;
};

// The key properties of the component's class: those of its base classes first.
std::vector<const DumpProperty*> KeyPropertiesOf(TComponent& component);

// A fresh instance of the component's own class as its constructor leaves it. Raises
// EInvalidOperation naming the class when the dump does not list it.
std::unique_ptr<TComponent> FreshInstanceOf(const TComponent& component);

// The text the line shows in quotes (a control's caption, a menu item's), if the class has one.
bool CaptionOf(TComponent& component, String* caption);

// Whether the component is a page of a tab pager, and whether its tab is hidden.
struct PageState {
    bool page = false;
    bool tabHidden = false;
};
PageState PageStateOf(TComponent& component);
