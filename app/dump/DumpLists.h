// How a library's classes join the canonical dump: for each class, its key properties in a
// fixed order (ListOf), and a factory for the fresh instance its values are compared with
// (Make). One file per library fills a DumpLibrary; DumpClasses.cpp gathers them.
#pragma once

#include "app/DumpClasses.h"
#include "platform/graphics/Colors.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace dump {

// One class's own keys; the class is matched with dynamic_cast, so derived classes share them.
struct ClassList {
    std::function<bool(TComponent&)> matches;
    std::vector<DumpProperty> properties;
};

template <class Class>
struct Key {
    Key(const char* name, std::function<String(Class&)> reader, bool (*isStored)(Class&) = nullptr)
        : key(name), read(std::move(reader)), stored(isStored) {}
    const char* key;
    std::function<String(Class&)> read;
    bool (*stored)(Class&);
};

template <class Class>
ClassList ListOf(std::vector<Key<Class>> keys) {
    ClassList list{[](TComponent& c) { return dynamic_cast<Class*>(&c) != nullptr; }, {}};
    for (Key<Class>& key : keys) {
        DumpProperty property{
            QLatin1String(key.key),
            [read = std::move(key.read)](TComponent& c) { return read(dynamic_cast<Class&>(c)); },
            nullptr};
        if (key.stored) {
            property.stored = [stored = key.stored](TComponent& c) {
                return stored(dynamic_cast<Class&>(c));
            };
        }
        list.properties.push_back(std::move(property));
    }
    return list;
}

using Factory = std::function<std::unique_ptr<TComponent>()>;

template <class Made>
std::pair<std::type_index, Factory> Make() {
    return {typeid(Made), [] { return std::make_unique<Made>(nullptr); }};
}

struct DumpLibrary {
    std::vector<ClassList> lists;  // base classes before derived ones
    std::vector<std::pair<std::type_index, Factory>> factories;
};

// A colour by its name ("clYellow") or as hexadecimal.
String ColorText(TColor color);
// A referenced component by its name; "nil" for none.
String ComponentText(const TComponent* component);

DumpLibrary PlatformLibrary();
DumpLibrary SerialLibrary();
DumpLibrary EditsLibrary();
DumpLibrary SmoothLibrary();
DumpLibrary InstrumentsLibrary();
DumpLibrary DisplaysLibrary();

}  // namespace dump
