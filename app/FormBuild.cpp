/*
 * Chains build contexts through one pointer: a scope installs its own context and its destructor
 * puts back the one before, so nested scopes must end in reverse order.
 */
#include "app/FormBuild.h"

#include <cstdio>

namespace {

const FormBuildContext* current = nullptr;

const FormBuildContext& Unregistered() {
    static const HandlerTable empty;
    static const FormBuildContext context{
        &empty, [](const EventBinding& binding) {
            std::fprintf(stderr, "No handler %s for %s.%s\n", qPrintable(binding.handler),
                         qPrintable(binding.component), qPrintable(binding.event));
        }};
    return context;
}

}  // namespace

FormBuildScope::FormBuildScope(FormBuildContext context)
    : context_(std::move(context)), previous_(current) {
    // The pointer leads into this object, so a context got from Current is valid only while its
    // scope lives.
    current = &context_;
}

FormBuildScope::~FormBuildScope() {
    current = previous_;
}

const FormBuildContext& FormBuildScope::Current() {
    return current != nullptr ? *current : Unregistered();
}
