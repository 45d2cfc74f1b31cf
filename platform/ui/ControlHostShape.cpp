// The host widget's mask: the window region a control set, cut to its parent's client area.
#include "platform/ui/ControlHost.h"

#include <utility>

void ControlHost::SetWindowRegion(std::optional<QRegion> Region) {
    windowRegion_ = std::move(Region);
    ApplyShape();
}

void ControlHost::SetParentClip(std::optional<QRect> Clip) {
    if (parentClip_ != Clip) {
        parentClip_ = Clip;
        ApplyShape();
    }
}

void ControlHost::ApplyShape() {
    if (!windowRegion_.has_value() && !parentClip_.has_value()) {
        Widget()->clearMask();
        return;
    }
    QRegion mask = windowRegion_.value_or(QRegion(Widget()->rect()));
    if (parentClip_.has_value()) {
        mask &= *parentClip_;
    }
    // An empty mask means none to Qt; a window cut to nothing shows nothing.
    Widget()->setMask(mask.isEmpty() ? QRegion(-1, -1, 1, 1) : mask);
}
