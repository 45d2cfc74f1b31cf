/*
 * Ties a form's event binding and tear-down together: BindEvents takes the handler table from the
 * current build context, sets each event and keeps the list.
 */
#include "app/BuiltForm.h"

#include "app/EventSlots.h"
#include "app/FormBuild.h"
#include "platform/ui/Application.h"

TBuiltForm::TBuiltForm(TComponent* AOwner) : TForm(AOwner) {}

TBuiltForm::~TBuiltForm() {
    BeforeDestruction();
    // A vector's own destructor promises no order, so the elements are popped from the back.
    while (!attachments_.empty()) {
        attachments_.pop_back();
    }
}

void TBuiltForm::DoCreate() {
    GuardedCall([this] { TForm::DoCreate(); }, this);
}

void TBuiltForm::DoDestroy() {
    GuardedCall([this] { TForm::DoDestroy(); }, this);
}

void TBuiltForm::BindEvents(EventBindings bindings) {
    const FormBuildContext& context = FormBuildScope::Current();
    for (const EventBinding& binding : bindings) {
        TComponent* const component =
            binding.component == Name() ? this : Control<TComponent>(binding.component);
        if (BindEvent(component, binding, *context.handlers) == TBindResult::MissingHandler &&
            context.missingHandler) {
            context.missingHandler(binding);
        }
    }
    // Recorded after the loop: a BindEvent that throws leaves none of this batch listed, while a
    // binding whose handler is missing is still listed.
    bindings_.insert(bindings_.end(), bindings.begin(), bindings.end());
}
