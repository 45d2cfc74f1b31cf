/*
 * Keeps actions, their links and their lists in step. A property setter first offers the new value
 * to the links while the action still holds the old one, then stores it and calls Change() on the
 * links, so a control link can tell whether its client was still following the action. Links and
 * actions point at each other, as do actions and lists; SetAction() and SetActionList() update
 * both sides, and the destructors undo the tie. Loops that call out to clients walk a copy, since
 * a handler may change the original.
 */
#include "platform/ui/ActnList.h"

#include "platform/graphics/ImageList.h"
#include "platform/ui/Control.h"

#include <algorithm>

// ---- TBasicAction ----

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

TBasicAction::~TBasicAction() {
    // Clears the field directly: SetAction(nullptr) would erase from links_ while this loop walks
    // it.
    for (TBasicActionLink* link : links_)
        link->action_ = nullptr;
}

bool TBasicAction::Execute() {
    if (!OnExecute)
        return false;
    OnExecute(this);
    return true;
}

void TBasicAction::Change() {
    // A client may unlink itself in its handler: walk a copy.
    const std::vector<TBasicActionLink*> links = links_;
    for (TBasicActionLink* link : links) {
        // A link that an earlier handler removed may be freed by now, so its pointer is only
        // compared until it is found in links_ again. Links added meanwhile are not called in this
        // round.
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->Change();
    }
}

void TBasicAction::ForEachActionLink(const std::function<void(TActionLink&)>& Pass) {
    const std::vector<TBasicActionLink*> links = links_;
    for (TBasicActionLink* link : links) {
        if (std::find(links_.begin(), links_.end(), link) == links_.end())
            continue;
        // A link that is not a TActionLink has no single-value setters; it hears of the change
        // through Change() alone.
        if (auto* const actionLink = dynamic_cast<TActionLink*>(link))
            Pass(*actionLink);
    }
}

// ---- TCustomAction ----

TCustomAction::TCustomAction(TComponent* AOwner) : TBasicAction(AOwner) {}

TCustomAction::~TCustomAction() {
    SetActionList(nullptr);
}

bool TCustomAction::Execute() {
    if (!enabled_)
        return false;
    // With GroupIndex 2 an unchecked action becomes checked, and a second Execute() leaves it so
    // but still raises OnExecute. With GroupIndex 0 each call flips it.
    if (autoCheck_ && (!checked_ || groupIndex_ == 0))
        SetChecked(!checked_);
    // The result tells only whether a handler ran, so it can be false although Checked has just
    // flipped.
    return TBasicAction::Execute();
}

void TCustomAction::SetCaption(const String& Value) {
    ChangeProperty(caption_, Value, [](TActionLink& link, const String& v) { link.SetCaption(v); });
}

void TCustomAction::SetEnabled(bool Value) {
    ChangeProperty(enabled_, Value, [](TActionLink& link, bool v) { link.SetEnabled(v); });
}

void TCustomAction::SetVisible(bool Value) {
    ChangeProperty(visible_, Value, [](TActionLink& link, bool v) { link.SetVisible(v); });
}

void TCustomAction::SetHint(const String& Value) {
    ChangeProperty(hint_, Value, [](TActionLink& link, const String& v) { link.SetHint(v); });
}

void TCustomAction::SetChecked(bool Value) {
    ChangeProperty(checked_, Value, [](TActionLink& link, bool v) { link.SetChecked(v); });
    // Runs even when the action was checked already. The others get SetChecked(false), which does
    // not come back here, so the recursion ends after one step.
    if (Value)
        UncheckGroup();
}

// Without a list, or with a group index of 0 or below, an action has no group. For example,
// checking one action of group 1 leaves the checked action of group 2 in the same list alone.
void TCustomAction::UncheckGroup() {
    if (actionList_ == nullptr || groupIndex_ <= 0)
        return;
    // A copy, because SetChecked() reaches client code that may add actions to the list or take
    // them out.
    const std::vector<TCustomAction*> actions = actionList_->actions_;
    for (TCustomAction* const other : actions) {
        if (other != this && other->groupIndex_ == groupIndex_ && actionList_ != nullptr &&
            actionList_->IndexOf(other) >= 0)
            other->SetChecked(false);
    }
}

void TCustomAction::SetGroupIndex(int Value) {
    ChangeProperty(groupIndex_, Value, [](TActionLink& link, int v) { link.SetGroupIndex(v); });
    // A checked action that joins a group wins over the one checked there before.
    if (checked_)
        UncheckGroup();
}

void TCustomAction::SetImageIndex(int Value) {
    ChangeProperty(imageIndex_, Value, [](TActionLink& link, int v) { link.SetImageIndex(v); });
}

void TCustomAction::SetShortCut(TShortCut Value) {
    ChangeProperty(shortCut_, Value, [](TActionLink& link, TShortCut v) { link.SetShortCut(v); });
}

void TCustomAction::SetAutoCheck(bool Value) {
    ChangeProperty(autoCheck_, Value, [](TActionLink& link, bool v) { link.SetAutoCheck(v); });
}

void TCustomAction::SetHelpContext(THelpContext Value) {
    ChangeProperty(helpContext_, Value,
                   [](TActionLink& link, THelpContext v) { link.SetHelpContext(v); });
}

void TCustomAction::SetHelpKeyword(const String& Value) {
    ChangeProperty(helpKeyword_, Value,
                   [](TActionLink& link, const String& v) { link.SetHelpKeyword(v); });
}

void TCustomAction::SetHelpType(THelpType Value) {
    ChangeProperty(helpType_, Value, [](TActionLink& link, THelpType v) { link.SetHelpType(v); });
}

// The action goes to the end of its new list: taking A out of A, B, C and putting it back gives B,
// C, A. Setting the list it is already in keeps its place.
void TCustomAction::SetActionList(TCustomActionList* Value) {
    if (actionList_ == Value)
        return;
    if (actionList_ != nullptr)
        std::erase(actionList_->actions_, this);
    actionList_ = Value;
    if (actionList_ != nullptr)
        actionList_->actions_.push_back(this);
}

int TCustomAction::Index() const {
    return actionList_ != nullptr ? actionList_->IndexOf(this) : -1;
}

// ---- action lists ----

TCustomActionList::TCustomActionList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomActionList::~TCustomActionList() {
    while (!actions_.empty())
        delete actions_.back();  // its destructor takes it out of the list
}

TCustomAction* TCustomActionList::Actions(int Index) const {
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (Index < 0 || Index >= ActionCount())
        RaiseListIndexError(Index);
    return actions_[std::size_t(Index)];
}

int TCustomActionList::IndexOf(const TCustomAction* Action) const {
    const auto found = std::find(actions_.begin(), actions_.end(), Action);
    return found == actions_.end() ? -1 : int(found - actions_.begin());
}

void TCustomActionList::SetImages(TCustomImageList* Value) {
    SetImageListField(images_, Value);
}

void TCustomActionList::SetImageListField(TCustomImageList*& Field, TCustomImageList* Value) {
    // The old list stays watched: another field may still hold it, and the notice of a list
    // that no field holds changes nothing.
    Field = Value;
    // Asks for the notice on which Notification() clears the field; without it the field would
    // dangle once the image list is freed.
    if (Field != nullptr)
        Field->FreeNotification(this);
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == images_)
        images_ = nullptr;
}

void TActionManager::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomActionList::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove)
        return;
    // The base class has dealt with Images. The loop does not stop at a match, since one image
    // list may sit in several fields.
    for (TCustomImageList** field : {&disabledImages_, &largeImages_, &largeDisabledImages_}) {
        if (*field == AComponent)
            *field = nullptr;
    }
}

// ---- links ----

TBasicActionLink::~TBasicActionLink() {
    SetAction(nullptr);
}

// Only the two pointers change here; the client is not told, so whoever sets the action has to
// bring the client up to date.
void TBasicActionLink::SetAction(TBasicAction* Value) {
    if (action_ == Value)
        return;
    if (action_ != nullptr)
        std::erase(action_->links_, this);
    action_ = Value;
    if (action_ != nullptr)
        action_->links_.push_back(this);
}

bool TBasicActionLink::Execute() {
    return action_ != nullptr && action_->Execute();
}

// Null both without an action and with one that is a plain TBasicAction; the Is...Linked tests
// rest on this.
TCustomAction* TActionLink::CustomAction() const {
    return dynamic_cast<TCustomAction*>(Action());
}

// The base test comes first, as it rules out a null CustomAction(). The comparison then makes a
// client with a caption of its own count as unlinked.
bool TControlActionLink::IsCaptionLinked() const {
    return TActionLink::IsCaptionLinked() && client_->Caption() == CustomAction()->Caption();
}

bool TControlActionLink::IsEnabledLinked() const {
    return TActionLink::IsEnabledLinked() && client_->Enabled() == CustomAction()->Enabled();
}

// Context, keyword and type count as one unit: a client that differs in any of them receives none
// of the three.
bool TControlActionLink::IsHelpLinked() const {
    const TCustomAction* const action = CustomAction();
    return TActionLink::IsHelpLinked() && client_->HelpContext() == action->HelpContext() &&
           client_->HelpKeyword() == action->HelpKeyword() &&
           client_->HelpType() == action->HelpType();
}

bool TControlActionLink::IsHintLinked() const {
    return TActionLink::IsHintLinked() && client_->Hint() == CustomAction()->Hint();
}

bool TControlActionLink::IsVisibleLinked() const {
    return TActionLink::IsVisibleLinked() && client_->Visible() == CustomAction()->Visible();
}

// Called before the action stores Value, so the test compares with the old caption. If action and
// client both say "Open", a new "Load" is passed on; a client saying "Open file" keeps its text.
void TControlActionLink::SetCaption(const String& Value) {
    if (IsCaptionLinked())
        client_->SetCaption(Value);
}

void TControlActionLink::SetEnabled(bool Value) {
    if (IsEnabledLinked())
        client_->SetEnabled(Value);
}

void TControlActionLink::SetHelpContext(THelpContext Value) {
    if (IsHelpLinked())
        client_->SetHelpContext(Value);
}

// Still passes after SetHelpContext() has changed the context, because by then the action has
// stored the same value as the client.
void TControlActionLink::SetHelpKeyword(const String& Value) {
    if (IsHelpLinked())
        client_->SetHelpKeyword(Value);
}

void TControlActionLink::SetHelpType(THelpType Value) {
    if (IsHelpLinked())
        client_->SetHelpType(Value);
}

void TControlActionLink::SetHint(const String& Value) {
    if (IsHintLinked())
        client_->SetHint(Value);
}

void TControlActionLink::SetVisible(bool Value) {
    if (IsVisibleLinked())
        client_->SetVisible(Value);
}

// Runs after the new value is stored, so the client reads the current state from the action.
// Properties whose setters are not overridden here, such as Checked or ImageIndex, reach the
// control only this way.
void TControlActionLink::Change() {
    client_->ActionChange(Action(), false);
}
