/*
 * Decides, property by property, whether a menu item still follows its action, and passes on a new
 * value only if it does. Each query combines the base link's answer with a comparison of the
 * action's and the item's current values; each setter asks its query first. An item whose value
 * was changed on its own therefore keeps it, until Change copies the action's values over as a
 * whole.
 */
#include "platform/ui/MenuActionLink.h"

namespace {

// Linked: the link's action is a TCustomAction whose property equals the item's.
template <typename Read, typename ReadItem>
bool AgreesWithAction(const TActionLink& Link, bool BaseLinked, Read ActionValue,
                      ReadItem ItemValue) {
    const TCustomAction* const action = Link.CustomAction();
    // The null test must stand before ActionValue, which dereferences the action. CustomAction()
    // can be null when the link has no action of that type, and the property then counts as not
    // linked.
    return BaseLinked && action != nullptr && ActionValue(*action) == ItemValue();
}

}  // namespace

bool TMenuActionLink::IsAutoCheckLinked() const {
    // The qualified call asks the base class's version; an unqualified one would call this
    // override again without end. The other queries are built the same way.
    return AgreesWithAction(
        *this, TActionLink::IsAutoCheckLinked(),
        [](const TCustomAction& a) { return a.AutoCheck(); },
        [this] { return client_->AutoCheck(); });
}

bool TMenuActionLink::IsCaptionLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsCaptionLinked(), [](const TCustomAction& a) { return a.Caption(); },
        [this] { return client_->Caption(); });
}

bool TMenuActionLink::IsCheckedLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsCheckedLinked(), [](const TCustomAction& a) { return a.Checked(); },
        [this] { return client_->Checked(); });
}

bool TMenuActionLink::IsEnabledLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsEnabledLinked(), [](const TCustomAction& a) { return a.Enabled(); },
        [this] { return client_->Enabled(); });
}

bool TMenuActionLink::IsHelpContextLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsHelpContextLinked(),
        [](const TCustomAction& a) { return a.HelpContext(); },
        [this] { return client_->HelpContext(); });
}

bool TMenuActionLink::IsHintLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsHintLinked(), [](const TCustomAction& a) { return a.Hint(); },
        [this] { return client_->Hint(); });
}

bool TMenuActionLink::IsImageIndexLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsImageIndexLinked(),
        [](const TCustomAction& a) { return a.ImageIndex(); },
        [this] { return client_->ImageIndex(); });
}

bool TMenuActionLink::IsShortCutLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsShortCutLinked(), [](const TCustomAction& a) { return a.ShortCut(); },
        [this] { return client_->ShortCut(); });
}

bool TMenuActionLink::IsVisibleLinked() const {
    return AgreesWithAction(
        *this, TActionLink::IsVisibleLinked(), [](const TCustomAction& a) { return a.Visible(); },
        [this] { return client_->Visible(); });
}

void TMenuActionLink::SetAutoCheck(bool Value) {
    // The query compares with the value the action holds at this moment, so a new value has to
    // arrive before the action stores it. With "Open" on both sides, SetCaption("Load") reaches
    // the item; an item that says "Open file" is left alone.
    if (IsAutoCheckLinked())
        client_->SetAutoCheck(Value);
}

void TMenuActionLink::SetCaption(const String& Value) {
    if (IsCaptionLinked())
        client_->SetCaption(Value);
}

void TMenuActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked())
        client_->SetChecked(Value);
}

void TMenuActionLink::SetEnabled(bool Value) {
    if (IsEnabledLinked())
        client_->SetEnabled(Value);
}

void TMenuActionLink::SetHelpContext(THelpContext Value) {
    if (IsHelpContextLinked())
        client_->SetHelpContext(Value);
}

void TMenuActionLink::SetHint(const String& Value) {
    if (IsHintLinked())
        client_->SetHint(Value);
}

void TMenuActionLink::SetImageIndex(int Value) {
    if (IsImageIndexLinked())
        client_->SetImageIndex(Value);
}

void TMenuActionLink::SetShortCut(TShortCut Value) {
    if (IsShortCutLinked())
        client_->SetShortCut(Value);
}

void TMenuActionLink::SetVisible(bool Value) {
    if (IsVisibleLinked())
        client_->SetVisible(Value);
}

void TMenuActionLink::Change() {
    // False means the item takes the action's values even where its own differ from the defaults,
    // unlike the single setters above.
    client_->ActionChange(Action(), false);
}
