// What a form build needs from its caller: the handler table its bindings name, and where to
// report a binding whose handler no registered library provides. The entry and the test
// fixtures install one for the time of a build; the form reads it from its constructor.
#pragma once

#include "app/EventBinding.h"
#include "app/HandlerTable.h"

#include <functional>

struct FormBuildContext {
    const HandlerTable* handlers = nullptr;
    std::function<void(const EventBinding&)> missingHandler;
};

class FormBuildScope {
public:
    explicit FormBuildScope(FormBuildContext context);
    ~FormBuildScope();
    FormBuildScope(const FormBuildScope&) = delete;
    FormBuildScope& operator=(const FormBuildScope&) = delete;

    // The context installed now; without one, an empty table whose every binding is reported
    // on standard error.
    static const FormBuildContext& Current();

private:
    FormBuildContext context_;
    const FormBuildContext* previous_;
};
