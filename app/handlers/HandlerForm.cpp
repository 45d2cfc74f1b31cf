/*
 * Leads from an event's sender back to its main form.
 */
#include "app/handlers/HandlerForm.h"

namespace handlers {

TQV61umM& MainFormOf(TObject* Sender) {
    return OwningForm<TQV61umM>(Sender, "form");
}

}  // namespace handlers
