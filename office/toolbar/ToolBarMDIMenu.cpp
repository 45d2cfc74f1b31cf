// The MDI children registered with a menu-bar toolbar and their radio entries at the end of the
// owner form's window menu, there only while the top-level item holding that menu is dropped
// down from the toolbar. A registered child freed without being removed drops out by itself.
#include "office/toolbar/AdvToolBar.h"
#include "platform/core/StringUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace AdvToolBar {

namespace {

// Tells the toolbar of the freed components it watches (registered children, shown entries)
// without making it a party of their notifications.
class TMDILinkWatch final : public TComponent {
public:
    // The watch has no owner; the toolbar's mdiLinkWatch_ holds it and decides its lifetime.
    explicit TMDILinkWatch(std::function<void(TComponent*)> Freed)
        : TComponent(nullptr), freed_(std::move(Freed)) {}

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove) {
            freed_(AComponent);
        }
    }

private:
    std::function<void(TComponent*)> freed_;
};

// Searches the item itself and its submenus at every depth, comparing by address. Item must not be
// null.
bool HoldsMenuItem(const TMenuItem* Item, const TMenuItem* Wanted) {
    if (Item == Wanted) {
        return true;
    }
    for (int i = 0; i < Item->Count(); ++i) {
        if (HoldsMenuItem(Item->Items(i), Wanted)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Created on first use. The callback captures the toolbar, so the watch must not outlive it. The
// removal methods use mdiLinkWatch_ directly: whatever stands in their lists was registered
// through this method, so the watch exists by then.
TComponent& TAdvCustomToolBar::MDILinkWatch() {
    if (mdiLinkWatch_ == nullptr) {
        mdiLinkWatch_ =
            std::make_unique<TMDILinkWatch>([this](TComponent* Freed) { MDILinkFreed(Freed); });
    }
    return *mdiLinkWatch_;
}

void TAdvCustomToolBar::AddMDIChildMenu(TCustomForm* ChildForm, const String& Caption) {
    const TCustomForm* const form = GetOwnerForm();
    if (form == nullptr || form->WindowMenu() == nullptr || menu_ == nullptr ||
        ChildForm == nullptr) {
        return;
    }
    // The caption is fixed at registration, and the entries show this stored text. One form may be
    // registered several times.
    mdiChildMenus_.push_back({Caption.isEmpty() ? ChildForm->Caption() : Caption, ChildForm});
    MDILinkWatch().FreeNotification(ChildForm);
}

void TAdvCustomToolBar::RemoveMDIChildMenu(TCustomForm* ChildForm, const String& Caption) {
    if (ChildForm == nullptr) {
        return;
    }
    // Has to equal the caption stored at registration, apart from case.
    const String text = Caption.isEmpty() ? ChildForm->Caption() : Caption;
    const auto found = std::find_if(
        mdiChildMenus_.begin(), mdiChildMenus_.end(), [&](const TMDIChildMenu& Registration) {
            return Registration.form == ChildForm && AnsiSameText(Registration.caption, text);
        });
    if (found == mdiChildMenus_.end()) {
        return;
    }
    mdiChildMenus_.erase(found);
    // The form may still be registered under another caption. The watch on it ends only with its
    // last registration, as freeing the form would otherwise leave a dangling pointer in the list.
    const bool stillRegistered = std::any_of(
        mdiChildMenus_.begin(), mdiChildMenus_.end(),
        [&](const TMDIChildMenu& Registration) { return Registration.form == ChildForm; });
    if (!stillRegistered) {
        mdiLinkWatch_->RemoveFreeNotification(ChildForm);
    }
}

void TAdvCustomToolBar::RemoveAllMDIChildMenu() {
    // With nothing registered the loop body never runs, so a watch that was never created is not
    // touched.
    for (const TMDIChildMenu& registration : std::exchange(mdiChildMenus_, {})) {
        mdiLinkWatch_->RemoveFreeNotification(registration.form);
    }
}

void TAdvCustomToolBar::AddMDIChildItems() {
    const TCustomForm* const form = GetOwnerForm();
    TMenuItem* const windowMenu = form != nullptr ? form->WindowMenu() : nullptr;
    // Entries are added only if the item dropped down is the window menu or contains it.
    if (windowMenu == nullptr || buttonMenu_ == nullptr ||
        !HoldsMenuItem(buttonMenu_, windowMenu)) {
        return;
    }
    const TCustomForm* const active = form->ActiveMDIChild();
    for (std::size_t i = 0; i < mdiChildMenus_.size(); ++i) {
        auto* const item = new TMenuItem(this);
        item->SetCaption(mdiChildMenus_[i].caption);
        // The index into mdiChildMenus_, by which MDIChildMenuClick finds the form.
        item->Tag = std::intptr_t(i);
        item->OnClick = [this](TObject* Sender) { MDIChildMenuClick(Sender); };
        item->SetRadioItem(true);
        item->SetChecked(mdiChildMenus_[i].form != nullptr && mdiChildMenus_[i].form == active);
        windowMenu->Add(item);
        mdiChildMenuItems_.push_back(item);
        // Should the menu free the entry first, MDILinkFreed drops the pointer and
        // RemoveMDIChildItems does not delete it a second time.
        MDILinkWatch().FreeNotification(item);
    }
}

// Every entry goes, wherever it is now (a window menu changed meanwhile keeps none).
void TAdvCustomToolBar::RemoveMDIChildItems() {
    // The list is emptied and the watch on each entry ended before the delete, so the deletion
    // does not call back into MDILinkFreed.
    for (TMenuItem* const item : std::exchange(mdiChildMenuItems_, {})) {
        mdiLinkWatch_->RemoveFreeNotification(item);
        delete item;
    }
}

void TAdvCustomToolBar::MDIChildMenuClick(TObject* Sender) {
    const auto* const item = dynamic_cast<TMenuItem*>(Sender);
    // The range check covers registrations that went away after the entry was made.
    if (item == nullptr || item->Tag < 0 || item->Tag >= std::intptr_t(mdiChildMenus_.size()) ||
        GetOwnerForm() == nullptr) {
        return;
    }
    mdiChildMenus_[std::size_t(item->Tag)].form->SetFocus();
}

// The component is being destroyed, so only its address is compared. Both lists are searched
// because the watch does not say whether an entry or a child was freed. Unlike RemoveMDIChildMenu,
// this drops every registration of the form.
void TAdvCustomToolBar::MDILinkFreed(TComponent* AComponent) {
    mdiChildMenuItems_.erase(
        std::remove(mdiChildMenuItems_.begin(), mdiChildMenuItems_.end(), AComponent),
        mdiChildMenuItems_.end());
    mdiChildMenus_.erase(std::remove_if(mdiChildMenus_.begin(), mdiChildMenus_.end(),
                                        [&](const TMDIChildMenu& Registration) {
                                            return Registration.form == AComponent;
                                        }),
                         mdiChildMenus_.end());
}

}  // namespace AdvToolBar
