// Base classes of the serial library: a persistent settings object that tells its owner of
// changes outside update brackets, and the component base.
#pragma once

#include "platform/core/Classes.h"

class TVaPersistent : public TPersistent {
public:
    void BeginUpdate() { ++updateCount_; }
    // An unbalanced call cannot take the count below 0; the change is announced either way.
    void EndUpdate();
    TNotifyEvent OnChange;

protected:
    // Announces a change unless an update bracket is open.
    void Changed();

    // Stores a changed value and announces it; an unchanged value does nothing.
    template <class T>
    void SetValue(T& Field, T Value) {
        if (Field != Value) {
            Field = Value;
            Changed();
        }
    }

    // Copies from a source of the same class inside one update bracket, so the owner hears
    // one announcement; any other source goes to the platform's Assign.
    template <class Derived, class Copy>
    void AssignFrom(TPersistent* Source, Copy&& copy) {
        auto* const source = dynamic_cast<Derived*>(Source);
        if (!source) {
            TPersistent::Assign(Source);
            return;
        }
        BeginUpdate();
        try {
            copy(*source);
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
    }

private:
    int updateCount_ = 0;
};

class TVaComponent : public TComponent {
public:
    using TComponent::TComponent;
};
