// The analog-input pages AN1_Tab to AN8_Tab, AdvSmoothTabPage3 and AdvSmoothTabPage4 (inputs 9
// and 10): scaling, levels, output control, recipients and options of each input; and the Help
// page with the 4-20 mA calculator.
#pragma once

class FormBuilder;
class TQV61umM;

namespace pages {

void BuildAnalogPages(FormBuilder& builder, TQV61umM& form);

}  // namespace pages
