// The ribbon's companions, as far as the pager and its pages need them to be real classes:
// the popup that shows a page of the collapsed ribbon, the form meant to host a ribbon, and
// the quick access toolbar. Their behaviour comes with the collapse, the ribbon form and the
// quick access toolbar themselves.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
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

// The row of buttons a ribbon shows in its caption band or below it.
class TAdvQuickAccessToolBar : public TCustomControl, public IQuickAccessToolBar {
public:
    explicit TAdvQuickAccessToolBar(TComponent* AOwner);
    ~TAdvQuickAccessToolBar() override;

    TWinControl* QuickAccessControl() override { return this; }
    TCustomImageList* Images() const override { return images_; }
    TCustomImageList* DisabledImages() const override { return disabledImages_; }
    // Glass and the styler come from the pager the toolbar sits on.
    bool IsAeroVista() const override;
    TCustomAdvToolBarStyler* GetPagerStyler() const override;
    bool FullSize() const override { return fullSize_; }
    TRect GetButtonsRect() const override { return ClientRect(); }
    // No overflow window is shown yet, so there is nothing to close.
    void HideOverflowWindow() override {}
    // Its overflow does not use the option drop-down's panel yet: nothing to clean.
    void CleanHiddenCtrlList() override {}

    int ButtonWidth() const { return buttonWidth_; }
    int ButtonGap() const { return buttonGap_; }
    bool ShowCustomizeOption() const { return showCustomizeOption_; }
    String CustomizeHint() const { return customizeHint_; }

    TNotifyEvent OnCustomizeClick;

private:
    bool fullSize_ = false;
    std::unique_ptr<TDbgList> ctrlList_ = std::make_unique<TDbgList>();
    std::unique_ptr<TDbgList> hiddenCtrlList_ = std::make_unique<TDbgList>();
    TCustomImageList* images_ = nullptr;
    TCustomImageList* disabledImages_ = nullptr;
    int buttonWidth_ = 14;
    int buttonGap_ = 2;
    TPopupMenu* dropDownPopupMenu_ = nullptr;
    int updateCount_ = 0;
    String customizeHint_;
    bool showCustomizeOption_ = false;
};

}  // namespace AdvToolBar
