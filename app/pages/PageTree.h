// The page tree under the form's pager: a sub-pager on every top page but Power_Tab, with its
// sub-pages (some with hidden tabs), each sub-pager on its first page.
#pragma once

class FormBuilder;
class TQV61umM;

namespace pages {

void BuildPageTree(FormBuilder& builder, TQV61umM& form);

}  // namespace pages
