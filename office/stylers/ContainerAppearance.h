// The frame line of the toolbar container.
#pragma once

#include "office/stylers/ChangeNotifier.h"
#include "platform/graphics/Colors.h"

namespace AdvToolBar {

class TContainerAppearance : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(TColor, LineColor, lineColor_)
    QV_NOTIFY_PROPERTY(bool, Line3D, line3D_)

    // From another container appearance through both writers; any other source raises the
    // conversion error.
    void Assign(TPersistent* Source) override;

private:
    TColor lineColor_ = clBtnShadow;
    bool line3D_ = true;
};

}  // namespace AdvToolBar
