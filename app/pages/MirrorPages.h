// The pages under "Additional Functions" that show settings of other pages again: Monitor Mode
// (the modes, and the mode-enable lamps of every event) and Dial Out (the dial settings, and the
// "Trigger Voice Call" lamp of every event); and the Hybrid/HSC page.
#pragma once

class FormBuilder;
class TQV61umM;

namespace pages {

// The mirror lamps join their groups by number; the groups' words are queued, so the pages that
// hold the mirrored settings may be built before or after these.
void BuildMonitorModePage(FormBuilder& builder);
void BuildDialOutPage(FormBuilder& builder);

// Sets the form's members for the components the status handlers write.
void BuildHybridPage(FormBuilder& builder, TQV61umM& form);

}  // namespace pages
