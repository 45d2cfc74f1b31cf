#include "app/handlers/HandlerForm.h"

namespace handlers {

TQV61umM& MainFormOf(TObject* Sender) {
    for (auto* component = dynamic_cast<TComponent*>(Sender); component != nullptr;
         component = component->Owner()) {
        if (auto* const form = dynamic_cast<TQV61umM*>(component)) {
            return *form;
        }
    }
    throw EComponentError(QStringLiteral("The sender of a form handler is not on the main form"));
}

}  // namespace handlers
