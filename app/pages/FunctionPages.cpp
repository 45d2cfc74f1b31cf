/*
 * Calls the four page builders on one shared builder and form, LCD before status.
 */
#include "app/pages/FunctionPages.h"

namespace pages {

void BuildFunctionPages(FormBuilder& builder, TQV61umM& form) {
    BuildSchedulerPage(builder, form);
    BuildSdLoggerPage(builder, form);
    BuildLcdPage(builder, form);
    BuildStatusPage(builder, form);
}

}  // namespace pages
