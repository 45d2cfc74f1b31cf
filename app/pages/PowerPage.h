// The power page Power_Tab: the mains-on, mains-off and battery events on the page itself.
#pragma once

class FormBuilder;
class TQV61umM;

namespace pages {

void BuildPowerPage(FormBuilder& builder, TQV61umM& form);

}  // namespace pages
