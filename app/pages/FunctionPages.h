// The pages under "Additional Functions" that hold the scheduler, the SD-card logger, the
// custom status messages and the LCD screens, each built from its tables. Their group words
// are queued, not written.
#pragma once

class FormBuilder;
class TQV61umM;

namespace pages {

void BuildSchedulerPage(FormBuilder& builder, TQV61umM& form);
void BuildSdLoggerPage(FormBuilder& builder, TQV61umM& form);
void BuildStatusPage(FormBuilder& builder, TQV61umM& form);
void BuildLcdPage(FormBuilder& builder, TQV61umM& form);

// The four pages above, in the order of the page tree.
void BuildFunctionPages(FormBuilder& builder, TQV61umM& form);

}  // namespace pages
