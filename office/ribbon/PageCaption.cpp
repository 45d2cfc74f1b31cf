/*
 * Copies one caption band's settings to another, storing the plain fields first so that listeners
 * run by the later setters read the new values.
 */
#include "office/ribbon/PageCaption.h"

namespace AdvToolBar {

void TAdvPageCaption::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TAdvPageCaption*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    caption_ = source->caption_;
    height_ = source->height_;
    SetVisible(source->Visible());
    SetIndent(source->Indent());
    SetMinWidth(source->MinWidth());
}

}  // namespace AdvToolBar
