// The system-setup pages: system parameters with the data-call connection
// (SystemsParameters_Tab), GPRS set-up (GPRSSetup_Tab) and the ethernet add-on
// (AdvSmoothTabPage2); and the test page (Test_Page_Tab) under "Testing".
#pragma once

class FormBuilder;
class TQV61umM;

namespace pages {

void BuildSystemPages(FormBuilder& builder, TQV61umM& form);
void BuildTestPage(FormBuilder& builder, TQV61umM& form);

}  // namespace pages
