// The digital-input pages Input1_Tab to Input8_Tab: the On and Off events, the counter and the
// hour meter of each input.
#pragma once

class FormBuilder;

namespace pages {

void BuildInputPages(FormBuilder& builder);

}  // namespace pages
