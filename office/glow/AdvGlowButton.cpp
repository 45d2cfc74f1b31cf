// TAdvCustomGlowButton: construction, the property setters, assignment, the window and
// component life cycle, the styles, the size states and the messages it answers.
#include "office/glow/AdvGlowButton.h"

#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/ComponentVersion.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowActionLink.h"
#include "office/glow/GlowKeyTip.h"
#include "office/glow/GlowStyles.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/Timer.h"

// Shared by the glow buttons rather than kept per button: one call of SetColorTones on one of them
// changes it for the rest.
std::int32_t GlowInterval = 20;

// The sub-objects exist before the body runs, so the handlers can be attached at once. The
// handlers capture this, which holds because the button owns the objects that call them.
TAdvCustomGlowButton::TAdvCustomGlowButton(TComponent* AOwner)
    : TCustomControl(AOwner),
      appearance_(std::make_unique<TGlowButtonAppearance>()),
      picture_(std::make_unique<TGDIPPicture>()),
      disabledPicture_(std::make_unique<TGDIPPicture>()),
      hotPicture_(std::make_unique<TGDIPPicture>()),
      notes_(std::make_unique<TStringList>()),
      notesFont_(std::make_unique<TFont>()),
      officeHint_(std::make_unique<TAdvHintInfo>()),
      imageChangeLink_(std::make_unique<TChangeLink>()),
      disabledImageChangeLink_(std::make_unique<TChangeLink>()),
      hotImageChangeLink_(std::make_unique<TChangeLink>()) {
    SetBounds(Left(), Top(), 100, 41);
    SetParentFont(true);
    SetDoubleBuffered(true);
    // Without this style a quick second press arrives as an ordinary press, so fast clicking
    // counts as separate clicks.
    SetControlStyle(ControlStyle() & ~csDoubleClicks);
    isVista_ = IsWindowsVistaOrLater();
    notesFont_->SetName(QStringLiteral("Tahoma"));
    notesFont_->SetSize(8);
    oldLayout_ = layout_;
    oldDropDownPosition_ = dropDownPosition_;
    picture_->OnChange = [this](TObject*) { UpdateAutoSize(); };
    disabledPicture_->OnChange = [this](TObject*) { UpdateAutoSize(); };
    appearance_->OnChange = [this](TObject*) { AppearanceChanged(); };
    notes_->OnChange = [this](TObject*) {
        if (autoSize_) {
            UpdateAutoSize();
        }
    };
    imageChangeLink_->OnChange = [this](TObject*) {
        if (HandleAllocated()) {
            Invalidate();
        }
    };
    disabledImageChangeLink_->OnChange = [this](TObject*) { Invalidate(); };
    hotImageChangeLink_->OnChange = [this](TObject*) { Invalidate(); };
}

// Click and WndProc hold their own share of the alive_ flag, so they can still read it once the
// button is gone. The image lists are not owned and may live on, so they must let go of the change
// links before the members holding those links are destroyed.
TAdvCustomGlowButton::~TAdvCustomGlowButton() {
    *alive_ = false;
    for (auto [list, link] : {std::pair{images_, imageChangeLink_.get()},
                              std::pair{disabledImages_, disabledImageChangeLink_.get()},
                              std::pair{hotImages_, hotImageChangeLink_.get()}}) {
        // A list freed before the button was already set to null by Notification, so a pointer
        // that is left here still has a list behind it.
        if (list != nullptr) {
            list->UnRegisterChanges(link);
        }
    }
}

// ---- setters ----

void TAdvCustomGlowButton::AppearanceChanged() {
    Invalidate();
    UpdateShortCutHintColors();
}

void TAdvCustomGlowButton::UpdateShortCutHintColors() {
    // Before the first ShowShortCutHint there is no badge to colour; that method calls here again
    // once it has made one.
    if (shortCutHintWindow_ != nullptr) {
        shortCutHintWindow_->SetColor(clWhite);
        shortCutHintWindow_->SetColorTo(appearance_->Color());
    }
}

// Caption, size and place are worked out afresh on every call, so a changed hint text or a moved
// button shows correctly the next time. The window itself is kept between calls and merely hidden.
void TAdvCustomGlowButton::ShowShortCutHint() {
    if (shortCutHintWindow_ == nullptr) {
        shortCutHintWindow_ = new TShortCutHintWindow(this);
        UpdateShortCutHintColors();
    }
    shortCutHintWindow_->SetCaption(shortCutHint_);
    // The handler gets a local copy, so its choice holds for this showing and leaves the
    // ShortCutHintPos property as it was.
    TShortCutHintPos position = shortCutHintPos_;
    if (OnGetShortCutHintPos) {
        OnGetShortCutHintPos(this, buttonSizeState_, position);
    }
    const TPoint size = shortCutHintWindow_->SizeFor(shortCutHint_);
    // The badge is a window of its own, so it is placed in screen coordinates, starting from the
    // button's top-left corner.
    const TPoint at = ShortCutHintPlace(position, ClientToScreen(TPoint(0, 0)), Width(), Height(),
                                        size.X, size.Y);
    shortCutHintWindow_->SetBounds(at.X, at.Y, size.X, size.Y);
    shortCutHintWindow_->Show();
    shortCutHintWindow_->Invalidate();
}

void TAdvCustomGlowButton::HideShortCutHint() {
    if (shortCutHintWindow_ != nullptr) {
        shortCutHintWindow_->Hide();
    }
}

// Setters can call this whether or not AutoSize is on: without it the call is a plain Invalidate.
// With it, doAutoSize_ asks the paint to size the button, and Repaint forces that paint now. A
// flag still set after Repaint means that no paint took up the request, and AutoSizeUnpainted
// steps in.
void TAdvCustomGlowButton::UpdateAutoSize() {
    if (!autoSize_) {
        Invalidate();
        return;
    }
    doAutoSize_ = true;
    Invalidate();
    // While the form is loading the properties are still incomplete, so the immediate pass is left
    // out; Loaded calls this method again for an auto-sizing button.
    if (Parent() != nullptr && !HasState(csDesigning) && !HasState(csLoading) &&
        HandleAllocated()) {
        Repaint();
        // Not painted now (not on screen): sizes itself all the same.
        if (doAutoSize_) {
            AutoSizeUnpainted();
        }
    }
    // Cleared in every case, so that a later paint for some other reason does not resize the
    // button.
    doAutoSize_ = false;
}

void TAdvCustomGlowButton::SetAntiAlias(TAntiAlias Value) {
    if (StoreChanged(antiAlias_, Value)) {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetAppearance(TGlowButtonAppearance* Value) {
    // Copies the settings into the button's own object instead of adopting the pointer: the caller
    // keeps Value, and the OnChange handler set in the constructor stays attached.
    appearance_->Assign(Value);
    UpdateShortCutHintColors();
}

void TAdvCustomGlowButton::SetAutoSize(bool Value) {
    if (StoreChanged(autoSize_, Value)) {
        UpdateAutoSize();
    }
}

void TAdvCustomGlowButton::SetBorderStyle(TBorderStyle Value) {
    borderStyle_ = Value;
    Invalidate();
}

// The three image list setters meet here. The link makes the list report its changes to the
// button, and FreeNotification makes Notification clear the field when the list is freed. A null
// Value just detaches the old list.
void TAdvCustomGlowButton::ReplaceImageList(TCustomImageList*& Field, TCustomImageList* Value,
                                            TChangeLink& Link) {
    // The old list is released even when Value is the same list, so that the link is not
    // registered with it twice.
    if (Field != nullptr) {
        Field->UnRegisterChanges(&Link);
    }
    Field = Value;
    if (Value != nullptr) {
        Value->RegisterChanges(&Link);
        Value->FreeNotification(this);
    }
    Invalidate();
}

void TAdvCustomGlowButton::SetImages(TCustomImageList* Value) {
    ReplaceImageList(images_, Value, *imageChangeLink_);
    UpdateAutoSize();
}

void TAdvCustomGlowButton::SetDisabledImages(TCustomImageList* Value) {
    ReplaceImageList(disabledImages_, Value, *disabledImageChangeLink_);
}

void TAdvCustomGlowButton::SetHotImages(TCustomImageList* Value) {
    ReplaceImageList(hotImages_, Value, *hotImageChangeLink_);
}

void TAdvCustomGlowButton::SetImageIndex(int Value) {
    imageIndex_ = Value;
    UpdateAutoSize();
}

void TAdvCustomGlowButton::SetImageListType(TImageListType Value) {
    if (StoreChanged(imageListType_, Value)) {
        UpdateAutoSize();
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetPicture(TGDIPPicture* Value) {
    picture_->Assign(Value);
    Invalidate();
}

void TAdvCustomGlowButton::SetDisabledPicture(TGDIPPicture* Value) {
    disabledPicture_->Assign(Value);
    Invalidate();
}

void TAdvCustomGlowButton::SetHotPicture(TGDIPPicture* Value) {
    hotPicture_->Assign(Value);
}

void TAdvCustomGlowButton::SetMarginVert(int Value) {
    if (StoreChanged(marginVert_, Value)) {
        UpdateAutoSize();
    }
}

void TAdvCustomGlowButton::SetMarginHorz(int Value) {
    if (StoreChanged(marginHorz_, Value)) {
        UpdateAutoSize();
    }
}

TStrings* TAdvCustomGlowButton::Notes() const {
    return notes_.get();
}

void TAdvCustomGlowButton::SetNotes(TStrings* Value) {
    notes_->Assign(Value);
    Invalidate();
}

void TAdvCustomGlowButton::SetNotesFont(TFont* Value) {
    notesFont_->Assign(Value);
    Invalidate();
}

void TAdvCustomGlowButton::SetOfficeHint(TAdvHintInfo* Value) {
    officeHint_->Assign(Value);
}

void TAdvCustomGlowButton::SetPosition(TButtonPosition Value) {
    position_ = Value;
    Invalidate();
}

void TAdvCustomGlowButton::SetRounded(bool Value) {
    if (StoreChanged(rounded_, Value)) {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetShowCaption(bool Value) {
    showCaption_ = Value;
    UpdateAutoSize();
    Invalidate();
}

void TAdvCustomGlowButton::SetShowDisabled(bool Value) {
    showDisabled_ = Value;
    Invalidate();
}

void TAdvCustomGlowButton::SetSpacing(int Value) {
    if (StoreChanged(spacing_, Value)) {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetTransparent(bool Value) {
    if (StoreChanged(transparent_, Value)) {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetTrimming(StringTrimming Value) {
    if (StoreChanged(trimming_, Value)) {
        Invalidate();
    }
}

String TAdvCustomGlowButton::Version() const {
    // The default 0x02030500 has the bytes 2, 3, 5 and 0.
    return PackedVersionText(std::uint32_t(GetVersionNr()));
}

void TAdvCustomGlowButton::SetWordWrap(bool Value) {
    if (StoreChanged(wordWrap_, Value)) {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetWideCaption(const String& Value) {
    if (!StoreChanged(wideCaption_, Value)) {
        return;
    }
    if (autoSize_) {
        UpdateAutoSize();
    } else {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetIcon(std::unique_ptr<TIcon> Value) {
    // The button takes over the icon, and the one it held before is freed here.
    icon_ = std::move(Value);
    Invalidate();
}

void TAdvCustomGlowButton::SetAllowAllUp(bool Value) {
    if (StoreChanged(allowAllUp_, Value)) {
        UpdateExclusive();
    }
}

void TAdvCustomGlowButton::SetAlwaysShowAccel(bool Value) {
    if (StoreChanged(alwaysShowAccel_, Value)) {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetDropDownButton(bool Value) {
    if (StoreChanged(dropDownButton_, Value)) {
        UpdateAutoSize();
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetDropDownDirection(TDropDownDirection Value) {
    if (StoreChanged(dropDownDirection_, Value)) {
        Invalidate();
    }
}

void TAdvCustomGlowButton::SetDropDownPosition(TDropDownPosition Value) {
    if (!StoreChanged(dropDownPosition_, Value)) {
        return;
    }
    // The position affects the size only while there is a drop-down part to place; otherwise a
    // repaint is enough.
    if (dropDownButton_) {
        UpdateAutoSize();
    }
    Invalidate();
}

void TAdvCustomGlowButton::SetDropDownMenu(TPopupMenu* Value) {
    dropDownMenu_ = Value;
    // The menu is not owned. This request lets Notification clear dropDownMenu_ when the menu is
    // freed first.
    if (Value != nullptr) {
        Value->FreeNotification(this);
    }
}

void TAdvCustomGlowButton::SetGroupIndex(int Value) {
    if (StoreChanged(groupIndex_, Value)) {
        UpdateExclusive();
    }
}

void TAdvCustomGlowButton::SetLayout(TButtonLayout Value) {
    layout_ = Value;
    Invalidate();
}

void TAdvCustomGlowButton::SetMaxButtonSizeState(TButtonSizeState Value) {
    if (StoreChanged(maxButtonSizeState_, Value)) {
        // A new maximum is taken up at once in both directions: raising it from bsGlyph to bsLarge
        // also makes the button large.
        SetButtonSizeState(Value);
    }
}

void TAdvCustomGlowButton::SetMinButtonSizeState(TButtonSizeState Value) {
    // A new minimum can only push the state up, and is stored even if the button is large enough
    // already. The comparison needs TButtonSizeState to list its states from small to large.
    if (StoreChanged(minButtonSizeState_, Value) && buttonSizeState_ < Value) {
        SetButtonSizeState(Value);
    }
}

// ---- styles and size states ----

void TAdvCustomGlowButton::SetComponentStyle(TAdvStyle AStyle) {
    compStyle_ = AStyle;
    SetRounded(!GlowStyleIsSquare(AStyle));
    // The colours are loaded into the existing appearance object, so a pointer obtained from
    // Appearance() stays valid.
    LoadGlowStyle(*appearance_, AStyle);
    Invalidate();
    UpdateShortCutHintColors();
}

// Unlike SetComponentStyle this also changes the control's own font, in colour and name.
// compStyle_ is not touched, so ComponentStyle() goes on answering the style set before.
void TAdvCustomGlowButton::SetColorTones(const TColorTones& ATones) {
    LoadGlowColorTones(*appearance_, ATones);
    GlowInterval = 0;
    SetRounded(false);
    Font()->SetColor(ATones.Background.TextColor);
    String name;
    DefaultUIFontName(name);
    Font()->SetName(name);
}

void TAdvCustomGlowButton::SetButtonSizeState(TButtonSizeState State) {
    if (State == buttonSizeState_) {
        return;
    }
    // The layout is remembered only on leaving bsLarge. In a walk from large to a small state and
    // on to a smaller one, saving at the second step would replace the large layout with the
    // forced blGlyphLeft, and the way back to bsLarge would have nothing to restore.
    if (buttonSizeState_ == bsLarge) {
        oldLayout_ = layout_;
        oldDropDownPosition_ = dropDownPosition_;
    }
    buttonSizeState_ = State;
    if (autoSize_) {
        const bool large = State == bsLarge;
        // The fields are written directly, because SetDropDownPosition could start a size pass
        // before the change is complete; the one Repaint below covers both.
        layout_ = large ? oldLayout_ : blGlyphLeft;
        dropDownPosition_ = large ? oldDropDownPosition_ : dpRight;
    }
    firstPaint_ = true;
    Repaint();
}

// ---- click ----

void TAdvCustomGlowButton::SetFormModalResult() {
    // A result other than mrNone ends a form shown modally, while the default mrNone leaves it
    // open. A button without a parent form skips the step.
    if (TCustomForm* const form = GetParentForm(this)) {
        form->SetModalResult(modalResult_);
    }
}

void TAdvCustomGlowButton::Click() {
    // OnInternalClick may free the button. This local share keeps the flag readable afterwards,
    // and the return then avoids touching any member.
    const std::shared_ptr<bool> alive = alive_;
    // Set before the handlers run, so a handler can still overrule it, for instance by putting the
    // form's result back to mrNone to keep a dialog open.
    SetFormModalResult();
    if (OnInternalClick) {
        OnInternalClick(this);
        if (!*alive) {
            return;
        }
    }
    TCustomControl::Click();
}

// ---- action ----

std::unique_ptr<TControlActionLink> TAdvCustomGlowButton::CreateActionLink() {
    return std::make_unique<TAdvGlowButtonActionLink>(this);
}

void TAdvCustomGlowButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TCustomControl::ActionChange(Sender, CheckDefaults);
    // A sender that is not a TCustomAction has no group, image index or check state to offer, so
    // it gets the inherited handling alone.
    const auto* const action = dynamic_cast<const TCustomAction*>(Sender);
    if (action == nullptr) {
        return;
    }
    if (CheckDefaults || groupIndex_ == 0) {
        SetGroupIndex(action->GroupIndex());
    }
    SetImageIndex(action->ImageIndex());
    SetDown(action->Checked());
    if (autoSize_ && Parent() != nullptr && HandleAllocated()) {
        UpdateAutoSize();
    }
}

// ---- assignment and life cycle ----

void TAdvCustomGlowButton::Assign(TPersistent* Source) {
    auto* const other = dynamic_cast<TAdvCustomGlowButton*>(Source);
    if (other == nullptr) {
        return;
    }
    SetAlign(other->Align());
    // Taking on an action can overwrite the caption, image index and other settings, so it comes
    // before the setters that put the source's own values in place.
    SetAction(other->Action());
    SetAnchors(other->Anchors());
    SetAntiAlias(other->antiAlias_);
    SetAutoSize(other->autoSize_);
    SetBorderStyle(other->borderStyle_);
    SetCancel(other->cancel_);
    SetCaption(other->Caption());
    Constraints()->Assign(other->Constraints());
    SetDefault(other->default_);
    Font()->Assign(other->Font());
    SetImageIndex(other->imageIndex_);
    SetImages(other->images_);
    SetDisabledImages(other->disabledImages_);
    SetDisabledPicture(other->disabledPicture_.get());
    SetDragMode(other->DragMode());
    SetFocusType(other->focusType_);
    SetHotImages(other->hotImages_);
    SetHotPicture(other->hotPicture_.get());
    SetMarginVert(other->marginVert_);
    SetMarginHorz(other->marginHorz_);
    SetModalResult(other->modalResult_);
    SetNotes(other->notes_.get());
    SetNotesFont(other->notesFont_.get());
    SetOfficeHint(other->officeHint_.get());
    // Changing the font turns ParentFont off, so the flag is copied after the font; ShowHint and
    // ParentShowHint below follow the same order.
    SetParentFont(other->ParentFont());
    SetPicture(other->picture_.get());
    SetPopupMenu(other->PopupMenu());
    SetPosition(other->position_);
    SetInitRepeatPause(other->initRepeatPause_);
    SetRepeatPause(other->repeatPause_);
    SetRepeatClick(other->repeatClick_);
    SetRounded(other->rounded_);
    SetShortCutHint(other->shortCutHint_);
    SetShortCutHintPos(other->shortCutHintPos_);
    SetShowCaption(other->showCaption_);
    SetShowDisabled(other->showDisabled_);
    SetSpacing(other->spacing_);
    SetTransparent(other->transparent_);
    SetTrimming(other->trimming_);
    SetWordWrap(other->wordWrap_);
    SetShowHint(other->ShowHint());
    SetParentShowHint(other->ParentShowHint());
    SetTabOrder(other->TabOrder());
    SetTabStop(other->TabStop());
    SetVisible(other->Visible());
}

// Runs again whenever the window is recreated, so everything tied to the old window is reset: the
// pointer flags, the hover step, the mouse capture and the running animation.
void TAdvCustomGlowButton::CreateWnd() {
    TCustomControl::CreateWnd();
    active_ = default_;
    parentForm_ = GetParentForm(this);
    glowState_ = gsNone;
    leftDown_ = mouseInControl_ = mouseEnter_ = mouseDown_ = hot_ = dragging_ = false;
    // A button that starts out down keeps its pressed state through the creation of the window.
    if (!initialDown_) {
        state_ = absUp;
        down_ = false;
    }
    firstPaint_ = true;
    stepHover_ = 0;
    if (MouseCapture()) {
        SetMouseCapture(false);
    }
    // The field is emptied before the timer is deleted, since GlowTimerRunning takes a non-null
    // pointer to mean a running animation.
    delete std::exchange(glowTimer_, nullptr);
}

void TAdvCustomGlowButton::Loaded() {
    // The inherited call comes first because it ends the loading state, during which
    // UpdateAutoSize leaves out its immediate pass.
    TCustomControl::Loaded();
    // The starting Down value is applied only now, when the group settings it may depend on have
    // been read.
    if (initialDown_ != downChecked_) {
        SetDown(initialDown_);
    }
    isVista_ = IsWindowsVistaOrLater();
    if (autoSize_) {
        UpdateAutoSize();
    }
}

void TAdvCustomGlowButton::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) {
        return;
    }
    // The fields are tested one by one without else, because one list can serve as normal,
    // disabled and hot images at once and must then be cleared from all three.
    if (AComponent == images_) {
        images_ = nullptr;
    }
    if (AComponent == disabledImages_) {
        disabledImages_ = nullptr;
    }
    if (AComponent == hotImages_) {
        hotImages_ = nullptr;
    }
    if (AComponent == dropDownMenu_) {
        dropDownMenu_ = nullptr;
    }
}

void TAdvCustomGlowButton::DoEnter() {
    TCustomControl::DoEnter();
    Invalidate();
    hasFocus_ = true;
}

void TAdvCustomGlowButton::DoExit() {
    TCustomControl::DoExit();
    down_ = false;
    // A press cut short by the loss of focus must not leave the face pressed. A button in a group
    // keeps its state, which can show that it is the chosen one.
    if (groupIndex_ == 0) {
        state_ = absUp;
    }
    hasFocus_ = false;
    Invalidate();
}

// ---- messages ----

void TAdvCustomGlowButton::WndProc(TMessage& Message) {
    // Messages pass through two stages. The first switch answers some completely and returns, and
    // sets flags for others before the inherited handling. The second reacts to what that handling
    // has done, and is reached only if the button survived it.
    const std::shared_ptr<bool> alive = alive_;
    switch (Message.Msg) {
        case CM_BUTTONPRESSED:
            // WParam carries the group and LParam the sending button. The sender has to convert
            // its pointer to TObject* before storing it, since with several base classes the
            // addresses may differ. A sender of another class arrives as null.
            ButtonPressed(int(Message.WParam), dynamic_cast<TAdvCustomGlowButton*>(
                                                   reinterpret_cast<TObject*>(Message.LParam)));
            return;
        case CM_DIALOGKEY:
            DialogKey(Message);
            return;
        case CM_DIALOGCHAR:
            DialogChar(Message);
            return;
        case CM_FOCUSCHANGED: {
            const auto* const focused = reinterpret_cast<TObject*>(Message.LParam);
            // When the focus goes to a glow button, only that one is active, and even a default
            // button steps back. When it goes to any other control, the default button becomes
            // active again.
            active_ = dynamic_cast<const TAdvCustomGlowButton*>(focused) != nullptr
                          ? focused == this
                          : default_;
            break;
        }
        case WM_GETDLGCODE:
            // Arrow keys are claimed only when a handler wants them; otherwise the form keeps them
            // for moving between controls.
            if (OnInternalKeyDown) {
                Message.Result = DLGC_WANTARROWS;
                return;
            }
            break;
        case WM_ERASEBKGND:
            // Reports the background as erased, which avoids the flicker of a separate fill before
            // the face is painted.
            Message.Result = 1;
            return;
        case WM_LBUTTONDOWN:
            gotButtonClick_ = true;
            break;
        case WM_LBUTTONUP:
            LeftButtonUp(Message);
            return;
        default:
            break;
    }
    TCustomControl::WndProc(Message);
    if (!*alive) {
        return;  // a handler freed the button
    }
    switch (Message.Msg) {
        case CM_MOUSEENTER:
            MouseEntered();
            break;
        case CM_MOUSELEAVE:
            MouseLeft();
            break;
        case CM_ENABLEDCHANGED:
        case CM_FONTCHANGED:
            Invalidate();
            break;
        case CM_SHOWINGCHANGED:
            // The key tip is a window of its own: it goes when the button goes from the
            // screen (its form hides or closes).
            if (!Showing()) {
                HideShortCutHint();
            }
            break;
        // A caption set through the control's text, which sends no WM_SETTEXT here.
        case CM_TEXTCHANGED:
        case WM_SETTEXT:
            if (autoSize_) {
                UpdateAutoSize();
            } else {
                Invalidate();
            }
            break;
        // DoEnter and DoExit follow the form's active control. These two messages follow the
        // window focus, which also changes when the user switches to another application and back
        // while the active control stays the same.
        case WM_SETFOCUS:
            hasFocus_ = true;
            break;
        case WM_KILLFOCUS:
            hasFocus_ = false;
            Invalidate();
            break;
        default:
            break;
    }
}
