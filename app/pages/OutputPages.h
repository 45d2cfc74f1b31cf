// The digital-output pages Out1_Tab to Out8_Tab (the output's function panels, SMS control words
// and follow grid) and the page "Output SMS Programming".
#pragma once

class FormBuilder;

namespace pages {

void BuildOutputPages(FormBuilder& builder);

}  // namespace pages
