// The toolbar button's model: creation, its host, the property writers, grouping through
// CM_BUTTONPRESSED, loading, the links it keeps (menu, menu item, images) and its action link.
#include "office/toolbar/ToolBarButton.h"

#include "gdiplus/AdvHintInfo.h"
#include "office/menus/AdvPopupMenu.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarContainer.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WinControl.h"

namespace AdvToolBar {

// ---- draw position ----

void TAdvToolBarButtonDrawPosition::Assign(TPersistent* Source) {
    // A null source or one of another class changes nothing.
    if (const auto* const other = dynamic_cast<TAdvToolBarButtonDrawPosition*>(Source)) {
        textX_ = other->textX_;
        textY_ = other->textY_;
        imageX_ = other->imageX_;
        imageY_ = other->imageY_;
        enabled_ = other->enabled_;
    }
}

// ---- action link ----

TAdvToolBarButtonActionLink::TAdvToolBarButtonActionLink(TAdvCustomToolBarButton* AClient)
    : TControlActionLink(AClient), client_(AClient) {}

// The link holds only while button and action agree. Once the button has been set apart from its
// action, SetChecked leaves it alone. The base test comes first, so the action is read only if
// that passes.
bool TAdvToolBarButtonActionLink::IsCheckedLinked() const {
    const TCustomAction* const action = CustomAction();
    return TControlActionLink::IsCheckedLinked() && action->Checked() == client_->Down();
}

// The same rule for the group: a button whose group differs from the action's keeps its own.
bool TAdvToolBarButtonActionLink::IsGroupIndexLinked() const {
    const TCustomAction* const action = CustomAction();
    return action != nullptr && action->GroupIndex() == client_->GroupIndex();
}

void TAdvToolBarButtonActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked()) {
        client_->SetDown(Value);
    }
}

void TAdvToolBarButtonActionLink::SetGroupIndex(int Value) {
    if (IsGroupIndexLinked()) {
        client_->SetGroupIndex(Value);
    }
}

// ---- button ----

TAdvCustomToolBarButton::TAdvCustomToolBarButton(TComponent* AOwner)
    : TAdvCustomToolBarControl(AOwner),
      glyph_(std::make_unique<TBitmap>()),
      glyphHot_(std::make_unique<TBitmap>()),
      glyphDown_(std::make_unique<TBitmap>()),
      glyphChecked_(std::make_unique<TBitmap>()),
      glyphDisabled_(std::make_unique<TBitmap>()),
      glyphShade_(std::make_unique<TBitmap>()),
      picture_(std::make_unique<TPicture>()),
      pictureDisabled_(std::make_unique<TPicture>()),
      appearance_(std::make_unique<TButtonAppearance>()),
      drawPosition_(std::make_unique<TAdvToolBarButtonDrawPosition>()),
      officeHint_(std::make_unique<TAdvHintInfo>()) {
    // A new image can change the size the button needs, so these three go through GlyphChanged,
    // which adjusts the size before repainting. The appearance and the draw position only repaint.
    glyph_->OnChange = [this](TObject*) { GlyphChanged(); };
    picture_->OnChange = [this](TObject*) { GlyphChanged(); };
    pictureDisabled_->OnChange = [this](TObject*) { GlyphChanged(); };
    appearance_->OnChange = [this](TObject*) { Invalidate(); };
    drawPosition_->OnChange = [this](TObject*) { Invalidate(); };
    // The button owns the timer as a component and frees it with itself, hence the plain pointer.
    // It starts disabled.
    unHotTimer_ = new TTimer(this);
    unHotTimer_->SetEnabled(false);
    unHotTimer_->SetInterval(1);
    unHotTimer_->OnTimer = [this](TObject*) { UnHotTimerTick(); };
    SetBounds(0, 0, 22, 23);
    SetControlStyle(csCaptureMouse | csDoubleClicks);
    SetParentFont(true);
    // The button keeps a font of its own.
    Font()->SetName(QStringLiteral("Tahoma"));
    SetParentFont(false);
    SetAutoSize(true);
}

TAdvCustomToolBarButton::~TAdvCustomToolBarButton() {
    *alive_ = false;
}

String TAdvCustomToolBarButton::Version() const {
    const unsigned nr = unsigned(GetVersionNr());
    return QStringLiteral("%1.%2.%3.%4")
        .arg(nr >> 24)
        .arg((nr >> 16) & 0xFF)
        .arg((nr >> 8) & 0xFF)
        .arg(nr & 0xFF);
}

// ---- host ----

bool TAdvCustomToolBarButton::IsVertical() const {
    // A button that may not rotate counts as horizontal even on a vertical toolbar.
    return !IsHorizontal() && canRotate_;
}

bool TAdvCustomToolBarButton::OnGlass() const {
    return AdvQuickAccessToolBar() != nullptr && AdvQuickAccessToolBar()->IsAeroVista();
}

// A toolbar takes precedence over the quick access toolbar. The result may be null, for a button
// with no host among others, so callers have to test it; SourceAppearance and CaptionFont then use
// the button's own settings.
TCustomAdvToolBarStyler* TAdvCustomToolBarButton::HostStyler() const {
    if (AdvToolBar() != nullptr) {
        return AdvToolBar()->CurrentToolBarStyler();
    }
    return AdvQuickAccessToolBar() != nullptr ? AdvQuickAccessToolBar()->GetPagerStyler() : nullptr;
}

TButtonAppearance* TAdvCustomToolBarButton::SourceAppearance() const {
    TCustomAdvToolBarStyler* const styler = HostStyler();
    return parentStyler_ && styler != nullptr ? styler->ButtonAppearance() : appearance_.get();
}

// The button's own font applies when it does not follow the styler or has none. Otherwise the root
// item's font comes before that of the styler's appearance.
TFont* TAdvCustomToolBarButton::CaptionFont() const {
    TCustomAdvToolBarStyler* const styler = HostStyler();
    if (!parentStyler_ || styler == nullptr) {
        return Font();
    }
    // A menu-bar button writes in the menu bar's font.
    if (TRootItem* const root = MenuBarRootItem()) {
        return root->Font();
    }
    return styler->ButtonAppearance()->CaptionFont();
}

TCustomImageList* TAdvCustomToolBarButton::HostImages() const {
    if (AdvToolBar() != nullptr) {
        return AdvToolBar()->Images();
    }
    return AdvQuickAccessToolBar() != nullptr ? AdvQuickAccessToolBar()->Images() : nullptr;
}

// Starts from the host's images and the button's own index. An action that belongs to a list
// replaces the index in any case but the images only if its list has some; otherwise its index
// counts into the host's images.
void TAdvCustomToolBarButton::ImageSource(TCustomImageList*& Images, int& Index) const {
    Images = HostImages();
    Index = imageIndex_;
    const auto* const action = dynamic_cast<const TCustomAction*>(Action());
    if (action != nullptr && action->ActionList() != nullptr) {
        if (action->ActionList()->Images() != nullptr) {
            Images = action->ActionList()->Images();
        }
        Index = action->ImageIndex();
    }
}

// The position in toolbar order, or -1 without a toolbar. The const_cast serves only the lookup.
int TAdvCustomToolBarButton::Index() const {
    return AdvToolBar() != nullptr
               ? AdvToolBar()->IndexOfToolBarControl(const_cast<TAdvCustomToolBarButton*>(this))
               : -1;
}

void TAdvCustomToolBarButton::SetParent(TWinControl* AParent) {
    TAdvCustomToolBarControl::SetParent(AParent);
    // Inside a container the parent is not the toolbar itself, so the button is linked to the
    // toolbar the container belongs to. Under any other parent this method leaves the link as it
    // is.
    if (auto* const container = dynamic_cast<TAdvToolBarContainer*>(AParent)) {
        LinkToolBar(container->AdvToolBar());
    }
}

// ---- writers ----

void TAdvCustomToolBarButton::GlyphChanged() {
    AdjustSize();
    Invalidate();
}

void TAdvCustomToolBarButton::SetAutoSize(bool Value) {
    if (Value != autoSize_) {
        autoSize_ = Value;
        AdjustSize();
    }
}

// Copies the content into the button's own object and does not keep the pointer, so the caller
// still owns what it passed. The writers below that call Assign work the same way.
void TAdvCustomToolBarButton::SetAppearance(TButtonAppearance* Value) {
    appearance_->Assign(Value);
}

void TAdvCustomToolBarButton::SetDrawPosition(TAdvToolBarButtonDrawPosition* Value) {
    drawPosition_->Assign(Value);
}

void TAdvCustomToolBarButton::SetOfficeHint(TAdvHintInfo* Value) {
    officeHint_->Assign(Value);
}

void TAdvCustomToolBarButton::SetGlyphHot(TBitmap* Value) {
    glyphHot_->Assign(Value);
}

void TAdvCustomToolBarButton::SetGlyphDown(TBitmap* Value) {
    glyphDown_->Assign(Value);
}

void TAdvCustomToolBarButton::SetGlyphDisabled(TBitmap* Value) {
    glyphDisabled_->Assign(Value);
}

void TAdvCustomToolBarButton::SetGlyphChecked(TBitmap* Value) {
    glyphChecked_->Assign(Value);
}

void TAdvCustomToolBarButton::SetPicture(TPicture* Value) {
    picture_->Assign(Value);
    Invalidate();
}

void TAdvCustomToolBarButton::SetPictureDisabled(TPicture* Value) {
    pictureDisabled_->Assign(Value);
    Invalidate();
}

void TAdvCustomToolBarButton::SetDropDownButton(bool Value) {
    // Size and painting are touched only if the value really differs. The writers below that leave
    // out AdjustSize change the look but not the size.
    if (StoreChanged(dropDownButton_, Value)) {
        AdjustSize();
        Invalidate();
    }
}

void TAdvCustomToolBarButton::SetGlyphPosition(TGlyphPosition Value) {
    if (StoreChanged(glyphPosition_, Value)) {
        AdjustSize();
        Invalidate();
    }
}

void TAdvCustomToolBarButton::SetCanRotate(bool Value) {
    if (StoreChanged(canRotate_, Value)) {
        AdjustSize();
        Invalidate();
    }
}

void TAdvCustomToolBarButton::SetShowCaption(bool Value) {
    showCaption_ = Value;
    AdjustSize();
    Invalidate();
}

void TAdvCustomToolBarButton::SetImageIndex(int Value) {
    if (StoreChanged(imageIndex_, Value)) {
        // The shade is built again before the repaint, so that it does not stay that of the
        // previous image.
        if (shaded_) {
            GenerateShade();
        }
        AdjustSize();
        Invalidate();
    }
}

void TAdvCustomToolBarButton::SetTransparent(bool Value) {
    if (StoreChanged(transparent_, Value)) {
        Invalidate();
    }
}

void TAdvCustomToolBarButton::SetParentStyler(bool Value) {
    if (StoreChanged(parentStyler_, Value)) {
        Invalidate();
    }
}

void TAdvCustomToolBarButton::SetRotateDirection(TRotateDirection Value) {
    if (StoreChanged(rotateDirection_, Value)) {
        Invalidate();
    }
}

void TAdvCustomToolBarButton::SetShaded(bool Value) {
    shaded_ = Value;
    // While loading, the image settings may not all have been read yet, so Loaded builds the shade
    // instead.
    if (Value && !Loading()) {
        GenerateShade();
    }
}

void TAdvCustomToolBarButton::SetDropDownMenu(TAdvPopupMenu* Value) {
    // The menu is not owned. The request for a notification lets Notification clear the pointer
    // when the menu is destroyed first. Null simply detaches it.
    dropDownMenu_ = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
    }
}

// ---- down and groups ----

void TAdvCustomToolBarButton::SetDown(bool Value) {
    // Only remembered for now: the group and style it depends on may not have been read yet.
    // Loaded applies it.
    if (Loading()) {
        initialDown_ = Value;
        return;
    }
    // A plain button outside a group cannot stay down, so a request for down is turned into up.
    if (groupIndex_ == 0 && style_ == tasButton) {
        Value = false;
    }
    // A check button stands alone: it skips the group rules below, tells no partners and repaints
    // even when the value is unchanged.
    if (style_ == tasCheck) {
        down_ = Value;
        state_ = Value ? absDown : absUp;
        Repaint();
        return;
    }
    // In a group that does not allow all buttons up, a button that is down cannot be released
    // through here. It goes up only when a partner is pressed, in ButtonPressed.
    if (Value == down_ || (down_ && !allowAllUp_)) {
        return;
    }
    down_ = Value;
    if (Value) {
        if (state_ == absUp) {
            Invalidate();
        }
        state_ = absExclusive;
    } else {
        state_ = absUp;
        Repaint();
    }
    if (Value) {
        // Has to follow the change of down_, because the partners ask the sender whether it is
        // down before they give way.
        NotifyGroupDown();
    }
}

void TAdvCustomToolBarButton::SetAllowAllUp(bool Value) {
    if (StoreChanged(allowAllUp_, Value)) {
        // The partners copy this setting from the sender, so the whole group comes to agree on it.
        NotifyGroupDown();
    }
}

void TAdvCustomToolBarButton::SetGroupIndex(int Value) {
    if (StoreChanged(groupIndex_, Value)) {
        // A button that is down when it joins a group makes the partner that is down there go up.
        NotifyGroupDown();
    }
}

void TAdvCustomToolBarButton::NotifyGroupDown() {
    // Group 0 means no group, and without a parent there is no one to tell.
    if (groupIndex_ == 0 || Parent() == nullptr) {
        return;
    }
    // The group travels in WParam and the sender in LParam. The sender may receive its own
    // broadcast and ignores it in ButtonPressed.
    TMessage message{CM_BUTTONPRESSED, WPARAM(groupIndex_), LPARAM(this), 0};
    Parent()->Broadcast(message);
    // The partners hidden in another window: the toolbar of a container or of the option
    // drop-down, or the quick access toolbar.
    TWinControl* other = nullptr;
    // At most one further window is told. A button outside a toolbar reaches the toolbar it is
    // linked to; one on a toolbar reaches the option panel if there is one, and only otherwise the
    // quick access toolbar.
    auto* const toolBar = dynamic_cast<TAdvCustomToolBar*>(Parent());
    if (toolBar == nullptr) {
        other = AdvToolBar();
    } else if (toolBar->OptionWindowPanel() != nullptr) {
        other = toolBar->OptionWindowPanel();
    } else if (AdvQuickAccessToolBar() != nullptr) {
        other = AdvQuickAccessToolBar()->QuickAccessControl();
    }
    // Keeps the same parent from getting the message twice.
    if (other != nullptr && other != Parent()) {
        other->Broadcast(message);
    }
}

void TAdvCustomToolBarButton::ButtonPressed(TMessage& Message) {
    auto* const sender =
        dynamic_cast<TAdvCustomToolBarButton*>(reinterpret_cast<TObject*>(Message.LParam));
    if (int(Message.WParam) != groupIndex_ || sender == nullptr || sender == this) {
        return;
    }
    // Gives way only to a sender that is down; one that is up has merely changed a group setting.
    // down_ is written directly because SetDown would refuse the release while allowAllUp_ is
    // false.
    if (sender->Down() && down_) {
        down_ = false;
        state_ = absUp;
        if (auto* const action = dynamic_cast<TCustomAction*>(Action())) {
            // The action is cleared along with the button, or it would go on reporting itself as
            // checked.
            action->SetChecked(false);
        }
        Invalidate();
    }
    allowAllUp_ = sender->AllowAllUp();
}

// ---- lifecycle and links ----

void TAdvCustomToolBarButton::Loaded() {
    // Must come first: it ends the loading state, during which SetDown would only store the value
    // again.
    TAdvCustomToolBarControl::Loaded();
    if (initialDown_ != down_) {
        SetDown(initialDown_);
    }
    if (shaded_) {
        GenerateShade();
    }
    AdjustSize();
}

void TAdvCustomToolBarButton::Notification(TComponent* AComponent, TOperation Operation) {
    TAdvCustomToolBarControl::Notification(AComponent, Operation);
    // While the button itself is being destroyed there is no point in updating its links.
    if (Operation != TOperation::opRemove || HasState(csDestroying)) {
        return;
    }
    if (AComponent == dropDownMenu_) {
        dropDownMenu_ = nullptr;
    }
    if (AComponent == menuItem_) {
        // With null, SetMenuItem only drops the pointer; the caption, hint and other values taken
        // from the item stay.
        SetMenuItem(nullptr);
    }
    const bool toolBarImages = AdvToolBar() != nullptr && AComponent == AdvToolBar()->Images();
    const bool quickAccessImages =
        AdvQuickAccessToolBar() != nullptr && AComponent == AdvQuickAccessToolBar()->Images();
    if (AComponent != nullptr && (toolBarImages || quickAccessImages)) {
        // The index pointed into the image list that is going away, so the button is left without
        // an image.
        SetImageIndex(-1);
    }
}

void TAdvCustomToolBarButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TAdvCustomToolBarControl::ActionChange(Sender, CheckDefaults);
    if (const auto* const action = dynamic_cast<TCustomAction*>(Sender)) {
        if (CheckDefaults || groupIndex_ == 0) {
            SetGroupIndex(action->GroupIndex());
        }
        SetImageIndex(action->ImageIndex());
    }
}

std::unique_ptr<TControlActionLink> TAdvCustomToolBarButton::CreateActionLink() {
    return std::make_unique<TAdvToolBarButtonActionLink>(this);
}

// Takes over the item's values once, at the time of the call. Null ends the link without resetting
// anything.
void TAdvCustomToolBarButton::SetMenuItem(TMenuItem* Item) {
    if (Item != nullptr) {
        if (Item != menuItem_) {
            // Asked for only when the item is new to the button, so that calling again to refresh
            // the values does not register it twice.
            FreeNotification(Item);
        }
        // The action goes first because setting it runs ActionChange, which writes the image index
        // too. The item's own values come after it and so prevail.
        SetAction(Item->Action());
        SetCaption(Item->Caption());
        SetDown(Item->Checked());
        SetEnabled(Item->Enabled());
        SetHint(Item->Hint());
        SetImageIndex(Item->ImageIndex());
        SetVisible(Item->Visible());
    }
    menuItem_ = Item;
}

// Ends the mouse tracking and shows the button as up; down_ itself is not changed.
void TAdvCustomToolBarButton::ResetState() {
    mouseDownInControl_ = false;
    mouseInControl_ = false;
    state_ = absUp;
    Invalidate();
}

int TAdvCustomToolBarButton::VisibleMenuItemCount() const {
    // The button's own drop-down menu takes precedence over the linked menu item. With neither,
    // items is null and the count is 0. Only direct entries are counted, not those of submenus.
    const TMenuItem* const items = dropDownMenu_ != nullptr ? dropDownMenu_->Items() : menuItem_;
    int count = 0;
    for (int i = 0; items != nullptr && i < items->Count(); ++i) {
        count += items->Items(i)->Visible() ? 1 : 0;
    }
    return count;
}

}  // namespace AdvToolBar
