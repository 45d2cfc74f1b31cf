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

private:
    int updateCount_ = 0;
};

class TVaComponent : public TComponent {
public:
    using TComponent::TComponent;
};
