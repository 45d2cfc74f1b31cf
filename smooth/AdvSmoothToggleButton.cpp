// TAdvSmoothToggleButton: construction, settings, the group rule, Click, messages and the font
// rules.
#include "smooth/AdvSmoothToggleButton.h"

#include "gdiplus/AdvGDIPPicture.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/PopupWindow.h"
#include "platform/ui/Timer.h"

// Keeps a two-state button's pressed flag, its drawn state and its group in step, and turns a
// press into one click. SetDown and Toggle change down_ and state_ together. Group exclusion runs
// through the parent: UpdateExclusive broadcasts CM_BUTTONPRESSED, ButtonMessage receives it in
// the siblings, and ButtonPressed releases those of the same group. Click flips first and then
// calls DoClick, so handlers see the new state. Raw pointers to the menu, the drop-down control
// and the popup are cleared in Notification when their target is removed.
TAdvSmoothToggleButtonStatus::TAdvSmoothToggleButtonStatus(TAdvSmoothToggleButton* AOwner)
    : TSmoothBadge([AOwner] { AOwner->Invalidate(); }) {}

TAdvSmoothToggleButtonActionLink::TAdvSmoothToggleButtonActionLink(TAdvSmoothToggleButton* AClient)
    : TControlActionLink(AClient), client_(AClient) {}

// An action that is not a TAction, or no action at all, counts as not linked.
bool TAdvSmoothToggleButtonActionLink::IsGroupIndexLinked() const {
    const auto* const action = dynamic_cast<const TAction*>(Action());
    return action != nullptr && action->GroupIndex() == client_->GroupIndex();
}

void TAdvSmoothToggleButtonActionLink::SetGroupIndex(int Value) {
    // The test uses the index the action holds at this moment. With 3 in both action and button, a
    // Value of 5 moves the button to 5; a button that was set to 4 on its own keeps 4.
    if (IsGroupIndexLinked())
        client_->SetGroupIndex(Value);
}

TAdvSmoothToggleButton::TAdvSmoothToggleButton(TComponent* AOwner)
    : TSmoothButtonControl(AOwner),
      picture_(std::make_unique<TAdvGDIPPicture>()),
      pictureDown_(std::make_unique<TAdvGDIPPicture>()),
      pictureDisabled_(std::make_unique<TAdvGDIPPicture>()),
      appearance_(std::make_unique<TGDIPButton>()),
      status_(std::make_unique<TAdvSmoothToggleButtonStatus>(this)) {
    // Owned by the button as a component, so no destructor code deletes it. It starts disabled,
    // and its interval equals the default of initPause_.
    clickTimer_ = new TTimer(this);
    clickTimer_->SetEnabled(false);
    clickTimer_->SetInterval(500);
    clickTimer_->OnTimer = [this](TObject*) { ClickTimerTick(); };
    appearance_->OnChange = [this](TObject*) { Invalidate(); };
    FollowParentFont(*appearance_);
    for (TAdvGDIPPicture* picture : {picture_.get(), pictureDown_.get(), pictureDisabled_.get()})
        picture->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(Left(), Top(), 160, 35);
    SetTabStop(true);
    // The button raises its own clicks and takes no children; Qt's implicit grab still
    // brings a release away from the button here.
    SetControlStyle(csDoubleClicks);
}

// The flag goes false before any member is destroyed, so a reader during the teardown already
// finds it cleared.
TAdvSmoothToggleButton::~TAdvSmoothToggleButton() {
    *alive_ = false;
}

void TAdvSmoothToggleButton::Assign(TPersistent* Source) {
    auto* const other = dynamic_cast<TAdvSmoothToggleButton*>(Source);
    if (other == nullptr) {
        TCustomControl::Assign(Source);
        return;
    }
    // Fields are written directly, without the setters' separate repaints and without a group
    // broadcast. AllowAllUp, the repeat timing, ModalResult and the drop-down menu and control are
    // not copied.
    color_ = other->color_;
    colorDown_ = other->colorDown_;
    colorDisabled_ = other->colorDisabled_;
    borderColor_ = other->borderColor_;
    bevelWidth_ = other->bevelWidth_;
    bevelColor_ = other->bevelColor_;
    bevelColorDown_ = other->bevelColorDown_;
    bevelColorDisabled_ = other->bevelColorDisabled_;
    dropDownButton_ = other->dropDownButton_;
    down_ = other->down_;
    autoToggle_ = other->autoToggle_;
    // The picture objects themselves stay in place, so pointers handed out by Picture() remain
    // valid and the OnChange handlers set in the constructor stay attached.
    picture_->Assign(other->picture_.get());
    pictureDown_->Assign(other->pictureDown_.get());
    pictureDisabled_->Assign(other->pictureDisabled_.get());
    appearance_->Assign(other->appearance_.get());
    groupIndex_ = other->groupIndex_;
    borderInnerColor_ = other->borderInnerColor_;
    status_->Assign(other->status_.get());
    Invalidate();
}

void TAdvSmoothToggleButton::AssignPicture(TAdvGDIPPicture& Target, TAdvGDIPPicture* Source) {
    Target.Assign(Source);
    Invalidate();
}

void TAdvSmoothToggleButton::SetAppearance(TGDIPButton* v) {
    // Passing the button's own Appearance() back skips the copy onto itself and just repaints.
    if (v != appearance_.get())
        appearance_->Assign(v);
    Invalidate();
}

void TAdvSmoothToggleButton::SetStatus(TAdvSmoothToggleButtonStatus* v) {
    if (v != status_.get())
        status_->Assign(v);
    Invalidate();
}

void TAdvSmoothToggleButton::SetAllowTimer(bool v) {
    allowTimer_ = v;
    // Switching off also stops a repeat that is already running; switching on starts nothing by
    // itself.
    if (!v)
        clickTimer_->SetEnabled(false);
}

void TAdvSmoothToggleButton::SetDown(bool v) {
    // With allowAllUp_ false a down button cannot be released here. It comes up when a sibling
    // goes down, because ButtonPressed writes down_ directly and bypasses this test.
    if (v == down_ || (down_ && !allowAllUp_))
        return;
    down_ = v;
    mouseInside_ = v;
    state_ = v ? AdvSmoothToggleButton::bsDown : AdvSmoothToggleButton::bsUp;
    // Must follow the store to down_: the receivers read Sender->down_ to decide whether to
    // release themselves.
    UpdateExclusive();
    Invalidate();
}

void TAdvSmoothToggleButton::SetAllowAllUp(bool v) {
    if (allowAllUp_ == v)
        return;
    allowAllUp_ = v;
    // The broadcast also carries this setting to the rest of the group, as ButtonPressed copies it
    // from the sender.
    UpdateExclusive();
}

void TAdvSmoothToggleButton::Toggle() {
    down_ = !down_;
    state_ = down_ ? AdvSmoothToggleButton::bsDown : AdvSmoothToggleButton::bsUp;
}

void TAdvSmoothToggleButton::UpdateExclusive() {
    // Index 0 means no group, and without a parent there are no siblings to tell.
    if (groupIndex_ == 0 || Parent() == nullptr)
        return;
    // The pointer is converted to TControl* before it becomes an integer because ButtonMessage
    // casts it back to exactly that type. With several base classes, another pointer type could
    // hold a different address.
    TMessage message{CM_BUTTONPRESSED, WPARAM(groupIndex_),
                     reinterpret_cast<LPARAM>(static_cast<TControl*>(this)), 0};
    Parent()->Broadcast(message);
}

void TAdvSmoothToggleButton::ButtonPressed(int Group, TAdvSmoothToggleButton* Sender) {
    // Sender is null when the broadcasting control is not a toggle button, and the sender must not
    // release itself.
    if (Group != groupIndex_ || Sender == nullptr || Sender == this)
        return;
    // Only a sender that is down releases others. If A and B share group 2 and B is down, A going
    // down brings B up, while A going up leaves B as it is.
    if (Sender->down_ && down_) {
        down_ = false;
        state_ = AdvSmoothToggleButton::bsUp;
        Invalidate();
    }
    // Written to the field, not through SetAllowAllUp, which would broadcast again from every
    // receiver.
    allowAllUp_ = Sender->allowAllUp_;
}

void TAdvSmoothToggleButton::Click() {
    // Calls the platform's click directly and not DoClick, so ModalResult is not passed to the
    // form on this path.
    if (down_ && !allowAllUp_) {
        TCustomControl::Click();
        return;
    }
    Toggle();
    Invalidate();
    DoClick();
}

void TAdvSmoothToggleButton::DoClick() {
    // The form gets its result before the click is raised, so an OnClick handler can still change
    // it. The Enabled test below guards only the click.
    if (modalResult_ != mrNone) {
        if (TCustomForm* const form = GetParentForm(this))
            form->SetModalResult(modalResult_);
    }
    if (Enabled())
        TCustomControl::Click();
}

void TAdvSmoothToggleButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TCustomControl::ActionChange(Sender, CheckDefaults);
    if (const auto* const action = dynamic_cast<const TAction*>(Sender)) {
        if (!CheckDefaults || groupIndex_ == 0)
            SetGroupIndex(action->GroupIndex());
    }
    Invalidate();
}

std::unique_ptr<TControlActionLink> TAdvSmoothToggleButton::CreateActionLink() {
    return std::make_unique<TAdvSmoothToggleButtonActionLink>(this);
}

void TAdvSmoothToggleButton::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    appearance_->DoNotification(this, AComponent, Operation);
    if (Operation != TOperation::opRemove)
        return;
    // The popup keeps its own pointer to the same control and uses it on activation, so both have
    // to be cleared.
    if (AComponent == dropDownControl_) {
        dropDownControl_ = nullptr;
        if (dropDownForm_ != nullptr)
            dropDownForm_->SetControl(nullptr);
    }
    if (AComponent == dropDownMenu_)
        dropDownMenu_ = nullptr;
    // A later DoDropDown finds null here and creates a new window.
    if (AComponent == dropDownForm_)
        dropDownForm_ = nullptr;
}

bool TAdvSmoothToggleButton::FormLoading() const {
    const TCustomForm* const form = GetParentForm(this);
    // A button without a parent form counts as not loading.
    return form != nullptr && form->HasState(csLoading);
}

void TAdvSmoothToggleButton::LookChanged() {
    Invalidate();
}

bool TAdvSmoothToggleButton::ButtonMessage(TMessage& Message) {
    switch (Message.Msg) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case CM_ENTER:
        case CM_EXIT:
            if (FormLoading())
                return true;
            if (Message.Msg == WM_KILLFOCUS && droppedDown_ && dropDownForm_ != nullptr &&
                dropDownForm_->HandleAllocated()) {
                // A focus that goes to no widget went with the activation: to the window
                // that has it now.
                HWND to = reinterpret_cast<HWND>(Message.WParam);
                if (to == nullptr)
                    to = GetActiveWindow();
                const HWND popup = dropDownForm_->Handle();
                // Focus moving into the popup or one of its children, such as an edit inside it,
                // keeps it open. Any other window closes it, and so does finding no active window
                // at all.
                if (to == nullptr || (to != popup && !IsChild(popup, to)))
                    CloseDropDown();
            }
            return false;
        case CM_BUTTONPRESSED:
            ButtonPressed(int(Message.WParam), dynamic_cast<TAdvSmoothToggleButton*>(
                                                   reinterpret_cast<TControl*>(Message.LParam)));
            return true;
        case CM_CANCELMODE:
        case WM_CANCELMODE:
            // The false result is the same whether or not a popup was closed.
            if (dropDownForm_ != nullptr && dropDownForm_->Visible())
                CloseDropDown();
            return false;
        default:
            return false;
    }
}
