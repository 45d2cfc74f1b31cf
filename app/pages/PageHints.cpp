/*
 * Turns on hint display for those of the form's components that are controls with a hint text,
 * passing over the others.
 */
#include "app/pages/PageHints.h"

#include "app/QV61umM.h"
#include "platform/ui/Controls.h"

namespace pages {

void ShowPageHints(TQV61umM& form) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* const control = dynamic_cast<TControl*>(form.Components(i));
            control != nullptr && !control->Hint().isEmpty()) {
            control->SetShowHint(true);
        }
    }
}

}  // namespace pages
