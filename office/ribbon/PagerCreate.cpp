// The pager's creation and destruction, loading, parents, the free notifications and the
// messages that lay it out.
#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/PagerHints.h"
#include "office/ribbon/PagerPictures.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabScroller.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PositionStore.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/core/Exception.h"
#include "platform/graphics/ImageList.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowPaint.h"

namespace AdvToolBar {

namespace {

// Builds the ribbon pager's helpers, wires their change callbacks back to it, and takes everything
// down again in a fixed order. Loaded() finishes what the constructor starts and sets
// propertiesLoaded_, which Update() and the glass branch of Invalidate() test. WndProc() offers a
// message to the key and glass handlers first, then to the base class, and only then lays out
// pages, tabs and buttons or tracks child controls. The stylers, image lists and popup menu can
// die before the pager, so Notification() drops the pointers to them.
std::unique_ptr<TTimer> DisabledTimer(std::uint32_t Interval) {
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->SetEnabled(false);
    timer->SetInterval(Interval);
    return timer;
}

}  // namespace

// Two stylers are made here: currentToolBarStyler_ points to the internal one while the settings
// are built and ends on the Office one. Callbacks capture this, so each helper that holds one must
// not outlive the pager.
TAdvToolBarPager::TAdvToolBarPager(TComponent* AOwner) : TCustomControl(AOwner) {
    // The system's look: glass needs common controls 6, Vista or later, the style services
    // and desktop composition.
    isAeroVista_ = IsComCtl32V6() && IsWindowsVistaOrLater() && StyleServicesEnabled() &&
                   IsCompositionEnabled() && !HasState(csDesigning);
    winapi::OSVERSIONINFO version;
    winapi::GetVersionEx(version);
    // Version 6.0 sets neither flag, 6.1 sets only isWin7_, and 6.2 or 10.0 sets both.
    isWin7_ =
        version.dwMajorVersion > 6 || (version.dwMajorVersion == 6 && version.dwMinorVersion >= 1);
    isWin8_ =
        version.dwMajorVersion > 6 || (version.dwMajorVersion == 6 && version.dwMinorVersion > 1);
    SetWindows8Flag(isWin8_);

    TControlStyle style = (ControlStyle() | csAcceptsControls) & ~csOpaque;
    if (isAeroVista_) {
        style |= csParentBackground;
    }
    SetControlStyle(style);

    hints_ = std::make_unique<TPagerHints>();
    hints_->OnChange = [this](TObject*) { HintsChanged(); };
    internalToolBarStyler_ = new TCustomAdvToolBarStyler(this);
    internalToolBarStyler_->SetName(QStringLiteral("InternalStyler"));
    currentToolBarStyler_ = internalToolBarStyler_;
    internalToolBarStyler_->AddControl(this);
    internalToolBarStyler_->SetSubComponent(true);

    tabScroller_ = std::make_unique<TATBTabScroller>();
    LoadOptionPictures();
    CreateSettings();

    SetShowHint(false);
    tabGroups_ = std::make_unique<TTabGroups>(this);
    tabGroups_->OnChange = [this](TObject*) { TabGroupsChanged(); };
    persistence_ = std::make_unique<TPersistence>(this);
    SetDoubleBuffered(true);
    officeHint_ = std::make_unique<TAdvHintInfo>();
    SetTabStop(true);
    shortCutHintWinList_ = std::make_unique<TDbgList>();
    // Both timers start disabled, so no tick can arrive while the pager is still being built.
    shortCutTimer_ = DisabledTimer(50);

    officeToolBarStyler_ = new TAdvToolBarOfficeStyler(this);
    currentToolBarStyler_ = officeToolBarStyler_;
    officeToolBarStyler_->SetStyle(bsOffice2007Luna);

    dblClickTimer_ = DisabledTimer(600);
    dblClickTimer_->OnTimer = [this](TObject*) { DblClickTimerTick(); };
    brandingPicture_ = std::make_unique<TGDIPPicture>();

    expandedHeight_ = Height();
    SetAlign(alTop);
    SetHeight(149);
    CreateCaptionLayer();
}

// The handlers are attached after the two option pictures are loaded, so loading them cannot call
// back into a half-built pager. The help picture starts without an image.
void TAdvToolBarPager::LoadOptionPictures() {
    const auto repaintWithToolBars = [this](TObject*) {
        Invalidate();
        if (TAdvPage* const page = ActivePage()) {
            page->Invalidate();
            page->InvalidateToolBars();
        }
    };
    optionPicture_ = std::make_unique<TGDIPPicture>();
    LoadPictureFromBitmapResource(*optionPicture_, "OPTIONIND_PIC");
    optionPicture_->OnChange = repaintWithToolBars;
    optionDisabledPicture_ = std::make_unique<TGDIPPicture>();
    LoadPictureFromBitmapResource(*optionDisabledPicture_, "OPTIONIND_PICD");
    optionDisabledPicture_->OnChange = repaintWithToolBars;
    helpButtonPicture_ = std::make_unique<TGDIPPicture>();
    helpButtonPicture_->OnChange = [this](TObject*) { UpdateHelpButton(); };
}

void TAdvToolBarPager::CreateSettings() {
    tabSettings_ = std::make_unique<TATBTabSettings>();
    tabSettings_->OnChange = [this](TObject*) { TabSettingsChanged(); };
    tabSettings_->OnGlassChange = [this](TObject*) { GlassChanged(); };
    // The current values start as copies of the settings, with tabs and group tabs sharing the
    // same margins, so layout can work on them without altering what the user configured.
    currentTabSpacing_ = tabSettings_->Spacing();
    currentTabLeftMargin_ = tabSettings_->LeftMargin();
    currentTabRightMargin_ = tabSettings_->RightMargin();
    currentGroupTabLeftMargin_ = tabSettings_->LeftMargin();
    currentGroupTabRightMargin_ = tabSettings_->RightMargin();
    caption_ = std::make_unique<TAdvPageCaption>();
    caption_->OnChange = [this](TObject*) { CaptionChanged(); };
}

// Destroying() comes first, so notifications raised during the teardown find csDestroying set and
// skip the setters. State is saved next, while the pages and stylers are still in place.
TAdvToolBarPager::~TAdvToolBarPager() {
    Destroying();
    // The form may outlive the pager: it stops watching it first.
    UnsubclassParentForm();
    RemoveRibbonKeyHook();
    if (persistence_->Enabled() && !HasState(csDesigning)) {
        // A store that cannot be written is reported; the pager still goes.
        SaveReportingErrors(this, [this] { SaveState(); });
    }
    // An outside styler lives on and must drop the pager from its controls. The internal one is
    // left out because it is deleted below.
    if (!HasState(csDesigning) && toolBarStyler_ != nullptr &&
        toolBarStyler_ != internalToolBarStyler_) {
        toolBarStyler_->RemoveControl(this);
    }
    toolBarStyler_ = nullptr;
    hints_.reset();
    // Cleared before the stylers are deleted: from here CurrentToolBarStylerDestroying() returns
    // true, and nothing can reach a freed styler through this pointer.
    currentToolBarStyler_ = nullptr;
    delete internalToolBarStyler_;
    internalToolBarStyler_ = nullptr;
    delete officeToolBarStyler_;
    officeToolBarStyler_ = nullptr;
    brandingPicture_.reset();
    dblClickTimer_.reset();
    // The pages belong to their owner and stay; they only forget the pager.
    for (int i = 0; i < advPages_->Count(); ++i) {
        AdvPages(i)->advToolBarPager_ = nullptr;
        AdvPages(i)->shortCutHint_ = nullptr;  // the badges are the pager's
    }
    // The list is emptied only after the loop, which needs it to reach the pages.
    advPages_->Clear();
    shownPage_ = nullptr;
    shortCutTimer_.reset();
}

// Runs after streaming, or from the first Update() of a pager that was never streamed. Tabs are
// fitted before the scroller is reset, and saved state is loaded over the finished layout. The key
// hook and form watch set up here are undone by the destructor.
void TAdvToolBarPager::Loaded() {
    TCustomControl::Loaded();
    UpdateCaptionButtons(true);
    if (autoMDIButtons_) {
        // The streamed value goes through the writer so the MDI buttons are made.
        autoMDIButtons_ = false;
        SetAutoMDIButtons(true);
    }
    UpdateHelpButton();
    UpdateExpCollapsButton();
    propertiesLoaded_ = true;
    UpdateTabs();
    FitTabs();
    ResetTabScroller();
    if (persistence_->Enabled() && !HasState(csDesigning)) {
        LoadState();
    }
    UpdateCaptionLayer();
    if (!HasState(csDesigning)) {
        InstallRibbonKeyHook();
    }
    // Only a pager placed directly on a form starts the watch here. SubclassParentForm() keeps its
    // own flag, so a repeated call does not add a second watch.
    if (dynamic_cast<TForm*>(Parent()) != nullptr) {
        SubclassParentForm();
    }
}

// Does nothing while streaming, since Loaded() will follow. Otherwise the first call on a pager
// that has not been loaded runs Loaded() in full, and later calls only refresh the buttons, tabs
// and caption layer.
void TAdvToolBarPager::Update() {
    TCustomControl::Update();
    if (HasState(csLoading | csReading)) {
        return;
    }
    if (propertiesLoaded_) {
        UpdateCaptionButtons(true);
        UpdateHelpButton();
        UpdateExpCollapsButton();
        FitTabs();
        ResetTabScroller();
        UpdateCaptionLayer();
    } else {
        Loaded();
    }
    Invalidate();
}

void TAdvToolBarPager::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) {
        return;
    }
    if (AComponent == toolBarStyler_) {
        // The dying styler is only forgotten, never asked anything.
        toolBarStyler_ = nullptr;
        // During the pager's own destruction the setter is avoided, and the internal styler simply
        // takes over as the current one.
        if (HasState(csDestroying)) {
            currentToolBarStyler_ = internalToolBarStyler_;
        } else {
            SetToolBarStyler(nullptr);
        }
    }
    if (HasState(csDestroying)) {
        return;
    }
    if (AComponent == popupMenu_) {
        SetPopupMenu(nullptr);
    }
    // Separate tests rather than an else chain, because one image list may serve as both images_
    // and disabledImages_ and must then be dropped from both.
    if (AComponent == images_) {
        SetImages(nullptr);
    }
    if (AComponent == disabledImages_) {
        SetDisabledImages(nullptr);
    }
}

// A refused parent throws before anything changes, so the pager keeps the parent it had. A null
// parent passes this test, as the casts of null give null.
void TAdvToolBarPager::SetParent(TWinControl* AParent) {
    if (dynamic_cast<TAdvDockPanelBase*>(AParent) != nullptr ||
        dynamic_cast<TAdvCustomToolBar*>(AParent) != nullptr ||
        dynamic_cast<TAdvToolBarPager*>(AParent) != nullptr ||
        dynamic_cast<TAdvPage*>(AParent) != nullptr) {
        throw Exception(QStringLiteral("Invalid Parent"));
    }
    // Glass is drawn only by the ribbon form: anywhere else the pager leaves it for good.
    if (isAeroVista_ && !HasState(csDesigning) &&
        dynamic_cast<TAdvToolBarForm*>(AParent) == nullptr) {
        isAeroVista_ = false;
        SetControlStyle(ControlStyle() & ~csParentBackground);
    }
    TCustomControl::SetParent(AParent);
}

// The base class aligns first, then a page gets its place from AlignPage(). For other controls, or
// a null AControl, the base result stands.
void TAdvToolBarPager::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    if (auto* const page = dynamic_cast<TAdvPage*>(AControl)) {
        AlignPage(page);
    }
}

// A message taken by the key handler or the glass erase never reaches the base class. The rest
// runs after it, so the hit test can adjust the base's result and HandleSize() works with the new
// size.
void TAdvToolBarPager::WndProc(TMessage& Message) {
    if (HandleKeyMessage(Message)) {
        return;
    }
    if (Message.Msg == WM_ERASEBKGND && EraseOnGlass(Message)) {
        return;
    }
    TCustomControl::WndProc(Message);
    HandleMouseMessages(Message);
    if (Message.Msg == WM_NCHITTEST) {
        HandleNonClientHitTest(Message);
    } else if (Message.Msg == WM_SIZE) {
        HandleSize();
    } else if (Message.Msg == CM_CONTROLCHANGE) {
        ControlChanged(reinterpret_cast<TControl*>(Message.WParam), Message.LParam != 0);
    } else if (Message.Msg == CM_MOUSEENTER && OnMouseEnter) {
        OnMouseEnter(this);
    }
}

// The scroller is reset after FitTabs(), the same order as in Loaded() and Update(), because it
// depends on how the tabs came out.
void TAdvToolBarPager::HandleSize() {
    AlignPages();
    FitTabs();
    ResetTabScroller();
    UpdateCaptionButtons(false);
    UpdateMDIButtons(false);
    UpdateHelpButton();
    UpdateExpCollapsButton();
    QATPagerSized();
}

// The quick access toolbar inserted last is the one remembered, and only the removal of that same
// toolbar clears the pointer.
void TAdvToolBarPager::ControlChanged(TControl* Control, bool Inserted) {
    if (!Inserted) {
        // A child being freed is no longer known by its class: compared by its address.
        if (Control == static_cast<TControl*>(quickAccessToolBar_)) {
            quickAccessToolBar_ = nullptr;
        }
        return;
    }
    if (auto* const toolBar = dynamic_cast<TAdvQuickAccessToolBar*>(Control)) {
        quickAccessToolBar_ = toolBar;
    }
    if (IsAppShapeButton(*Control)) {
        ColorAppButtonOnGlass(*Control);
    }
}

void TAdvToolBarPager::Invalidate() {
    // On glass the caption band belongs to the caption layer.
    if (isAeroVista_ && propertiesLoaded_ && !HasState(csDesigning | csLoading) &&
        HandleAllocated()) {
        // Rows 0 to 26 are left out, so only the area from row 27 down is repainted.
        // HandleAllocated() is tested first because asking for Handle() would create the window.
        TRect below = ClientRect();
        below.Top = 27;
        InvalidateRect(Handle(), &below, true);
        return;
    }
    TCustomControl::Invalidate();
}

// Only the call that brings the count to zero repaints: from 2 the first call leaves 1 and does
// nothing, the second repaints. Surplus calls are ignored, so the count cannot go negative.
void TAdvToolBarPager::EndUpdate() {
    if (updateCount_ == 0) {
        return;
    }
    if (--updateCount_ == 0) {
        Invalidate();
    }
}

// A missing styler counts as a dying one, so a false result means the pointer can be used.
bool TAdvToolBarPager::CurrentToolBarStylerDestroying() const {
    return currentToolBarStyler_ == nullptr || currentToolBarStyler_->HasState(csDestroying);
}

bool TAdvToolBarPager::InternalToolBarStylerDestroying() const {
    return internalToolBarStyler_ == nullptr || internalToolBarStyler_->HasState(csDestroying);
}

bool TAdvToolBarPager::TabSettingsGlass() const {
    return tabSettings_->Glass();
}

void TAdvToolBarPager::SetTabSettingsGlass(bool Value) {
    tabSettings_->SetGlass(Value);
}

// The list is not owned. FreeNotification() makes its destruction arrive in Notification(), which
// calls this setter with null.
void TAdvToolBarPager::SetImages(TCustomImageList* Value) {
    images_ = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
    }
    Invalidate();
}

void TAdvToolBarPager::SetDisabledImages(TCustomImageList* Value) {
    disabledImages_ = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
    }
    Invalidate();
}

// Negative and unchanged values are ignored; zero is allowed. The field is set before AlignPages()
// so that the pages are laid out with the new margin.
void TAdvToolBarPager::SetPageLeftMargin(int Value) {
    if (Value == pageLeftMargin_ || Value < 0) {
        return;
    }
    pageLeftMargin_ = Value;
    AlignPages();
    if (TAdvPage* const page = ActivePage()) {
        page->Invalidate();
    }
}

void TAdvToolBarPager::SetPageRightMargin(int Value) {
    if (Value == pageRightMargin_ || Value < 0) {
        return;
    }
    pageRightMargin_ = Value;
    AlignPages();
    if (TAdvPage* const page = ActivePage()) {
        page->Invalidate();
    }
}

void TAdvToolBarPager::SetShowNonSelectedTabs(bool Value) {
    showNonSelectedTabs_ = Value;
    InvalidateTabStrip();
}

}  // namespace AdvToolBar
