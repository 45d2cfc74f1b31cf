// The ribbon's companions, as far as the pager and its pages need them to be real classes:
// the popup that shows a page of the collapsed ribbon, the form meant to host a ribbon, and
// the quick access toolbar. Their behaviour comes with the collapse, the ribbon form and the
// quick access toolbar themselves.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/RibbonHosts.h"
#include "platform/core/DbgList.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

#include <memory>

class TCustomImageList;
class TPopupMenu;

namespace AdvToolBar {

class TAdvToolBarPager;

// The form class meant to host a ribbon in its top row.
class TAdvToolBarForm : public TForm, public IAdvTones {
public:
    explicit TAdvToolBarForm(TComponent* AOwner);
    // CreateNew: the form without a designed layout; the tones-look border is one pixel.
    TAdvToolBarForm(TComponent* AOwner, int Dummy);

    void SetColorTones(const TColorTones& ATones) override;

    bool SubclassAsRibbon() const { return subClassAsRibbon_; }
    bool NoDropShadow() const { return noDropShadow_; }
    bool SingleBorder() const { return singleBorder_; }
    bool ThickBorder() const { return thickBorder_; }
    bool SizeGrip() const { return sizeGrip_; }
    TColor SizeGripColor() const { return sizeGripColor_; }
    bool AutoScale() const { return autoScale_; }
    int BorderPenWidth() const { return borderWidth_; }
    // Tones arrived while loading; they are applied once the form has loaded.
    bool DoSetMetro() const { return doSetMetro_; }
    bool Created() const { return created_; }
    // A maximized form that covers the whole work area; never so until the form sizes itself.
    bool FillsWorkArea() const { return false; }

    TNotifyEvent OnActivate;

private:
    bool subClassAsRibbon_ = true;
    bool isAeroVista_ = false;
    bool isWin7_ = false;
    bool activated_ = false;
    bool internalActivate_ = false;
    bool created_ = false;
    bool destroying_ = false;
    TWindowState oldWndState_ = wsNormal;
    int maxX_ = 0;
    int maxY_ = 0;
    bool updatingSize_ = false;
    bool doNotSizeWindow_ = false;
    bool switchingOnXP_ = false;
    bool singleBorder_ = false;
    bool thickBorder_ = false;
    bool noDropShadow_ = false;
    bool sizeGrip_ = false;
    TColor sizeGripColor_ = TColor(0x00F2BC00);
    bool itones_ = false;
    bool office2013_ = false;
    bool itonesBeingSet_ = false;
    bool doSetMetro_ = false;
    TColor borderClr_ = clNone;
    int borderWidth_ = 0;
    HWND sysShadowHandle_ = nullptr;
    bool autoScale_ = false;
};

}  // namespace AdvToolBar
