// Creation, destruction, loading and the free notifications of the toolbar.
#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/GDIPicture.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/PositionStore.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SizeConstraints.h"

namespace AdvToolBar {

TAdvCustomToolBar::TAdvCustomToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle((ControlStyle() | csAcceptsControls) & ~csOpaque);
    SetBounds(Left(), Top(), Width(), 26);
    Constraints()->SetMinWidth(minLength_);
    owner_ = AOwner;

    internalToolBarStyler_ = new TCustomAdvToolBarStyler(this);
    internalToolBarStyler_->SetName(QStringLiteral("InternalStyler"));
    currentToolBarStyler_ = internalToolBarStyler_;
    internalToolBarStyler_->AddControl(this);
    internalToolBarStyler_->SetSubComponent(true);

    atbControls_ = std::make_unique<TDbgList>();
    ruControls_ = std::make_unique<TDbgList>();
    luHidedControls_ = std::make_unique<TDbgList>();
    seqControlList_ = std::make_unique<TDbgList>();

    captionFont_ = std::make_unique<TFont>();
    sizeAtDock_ = Height();
    maxLength_ = Constraints()->MinWidth();

    persistence_ = std::make_unique<TPersistence>(this);
    persistence_->SetSection(QStringLiteral("UnDockedAdvToolBars"));
    // Until the first layout the toolbar is exactly its least length long.
    Constraints()->SetMaxWidth(Constraints()->MinWidth());

    SetShowHint(true);
    SetDoubleBuffered(true);
    TextAutoOptionMenu = QStringLiteral("Add or Remove Buttons");
    TextOptionMenu = QStringLiteral("Options");

    const auto repaint = [this](TObject*) { Invalidate(); };
    optionPicture_ = std::make_unique<TGDIPPicture>();
    optionPicture_->OnChange = repaint;
    optionDisabledPicture_ = std::make_unique<TGDIPPicture>();
    optionDisabledPicture_->OnChange = repaint;
    officeHint_ = std::make_unique<TAdvHintInfo>();
}

TAdvCustomToolBar::~TAdvCustomToolBar() {
    Destroying();
    // A panel in its own destruction is no dock panel any more and is not told.
    if (auto* const dock = dynamic_cast<TAdvDockPanelBase*>(Parent());
        dock != nullptr && dock == currentDock_) {
        dock->ToolBarDestroying(this);
    }
    if (persistence_->Enabled() && !HasState(csDesigning)) {
        SaveReportingErrors(this, [this] { SavePosition(); });
    }
    LeaveMenuBar();
    // The owner form must not keep calling into the freed toolbar.
    ReleaseMDISupport();
    // The floating window belongs to the toolbar's owner and outlives it: it must not reach
    // the freed toolbar through its close or resize.
    for (TFloatingWindow* const window :
         {floatingWindow_, dynamic_cast<TFloatingWindow*>(Parent())}) {
        if (window != nullptr && !window->HasState(csDestroying) &&
            window->AdvCustomToolBar() == this) {
            window->SetAdvCustomToolBar(nullptr);
            window->Hide();
        }
    }
    if (toolBarStyler_ != nullptr && toolBarStyler_ != internalToolBarStyler_) {
        toolBarStyler_->RemoveControl(this);
        toolBarStyler_ = nullptr;
    }
    currentToolBarStyler_ = nullptr;
    delete internalToolBarStyler_;
    internalToolBarStyler_ = nullptr;
}

void TAdvCustomToolBar::SetFloatingWindow(TFloatingWindow* Value) {
    floatingWindow_ = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
    }
}

void TAdvCustomToolBar::Loaded() {
    TCustomControl::Loaded();
    oldCursor_ = Cursor();
    SortToolBarControls();
    PositionControls(true);
    BuildSequenceList(seqControlList_.get(), true);
    // A toolbar its dock panel loaded first has read its section already.
    if (persistence_->Enabled() && !HasState(csDesigning) && !persistSettingLoaded_) {
        LoadPosition();
    }
    if (menu_ != nullptr) {
        AdjustItemSizes(true);
        UpdateMenu();
    }
    LoadedAutoMDIButtons();
    LoadCustomizedLayout();
    ApplyStylerToControls();
    propertiesLoaded_ = true;
    if (Parent() != nullptr && dynamic_cast<IRibbonPage*>(Parent()) != nullptr &&
        dynamic_cast<IRibbonPager*>(Parent()->Parent()) != nullptr) {
        SetParentStyler(parentStyler_);
        if (!HasState(csDesigning)) {
            UpdateButtonRows();
        }
    }
}

void TAdvCustomToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) {
        return;
    }
    // The destructor still reaches the floating window: a toolbar docked again keeps it hidden,
    // and the form may free it first.
    if (AComponent == floatingWindow_) {
        floatingWindow_ = nullptr;
    }
    if (HasState(csDestroying)) {
        if (AComponent == toolBarStyler_) {
            toolBarStyler_ = nullptr;
            currentToolBarStyler_ = internalToolBarStyler_;
        }
        return;
    }
    if (AComponent == currentDock_) {
        currentDock_ = nullptr;
    }
    if (AComponent == lastDock_) {
        lastDock_ = nullptr;
    }
    if (AComponent == parentForm_) {
        parentForm_ = nullptr;
    }
    if (AComponent == images_) {
        SetImages(nullptr);
        Invalidate();
    }
    if (AComponent == disabledImages_) {
        disabledImages_ = nullptr;
        Invalidate();
    }
    if (AComponent == toolBarStyler_) {
        // The dying styler is only forgotten, never asked anything.
        toolBarStyler_ = nullptr;
        currentToolBarStyler_ = internalToolBarStyler_;
        SelectStyler(nullptr);
    }
    if (AComponent == optionMenu_) {
        optionMenu_ = nullptr;
    }
    MenuLinkRemoved(AComponent);
    CustomizerLinkRemoved(AComponent);
    if (auto* const control = dynamic_cast<TControl*>(AComponent)) {
        ControlRemoved(control);
    }
}

}  // namespace AdvToolBar
