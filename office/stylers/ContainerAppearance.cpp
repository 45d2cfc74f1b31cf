/*
 * Copies both frame line settings from another container appearance through their writers, and
 * sends a null or foreign Source to the base Assign.
 */
#include "office/stylers/ContainerAppearance.h"

namespace AdvToolBar {

void TContainerAppearance::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TContainerAppearance*>(Source);
    if (source == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    SetLineColor(source->lineColor_);
    SetLine3D(source->line3D_);
}

}  // namespace AdvToolBar
