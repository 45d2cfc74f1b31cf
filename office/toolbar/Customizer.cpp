// The customizer component: its commands, switches and settings, the links to its toolbar and
// image lists, and the items a load took off the toolbar.
#include "office/toolbar/Customizer.h"

#include "office/toolbar/AdvToolBar.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Control.h"

namespace AdvToolBar {

// ---- commands ----

void TATBCommand::SetCaption(const String& Value) {
    caption_ = Value;
    // "Save As" is kept as "Save_As", so a comparison of Caption() with the spaced text fails.
    caption_.replace(QLatin1Char(' '), QLatin1Char('_'));
}

void TATBCommand::SetAction(TBasicAction* Value) {
    action_ = Value;
    // Null clears the link but leaves the caption an earlier action gave.
    if (Value == nullptr) {
        return;
    }
    // The customizer forgets the action when it is freed.
    if (auto* const commands = dynamic_cast<TATBCommands*>(Collection())) {
        commands->Customizer()->FreeNotification(Value);
    }
    // The caption is copied once, and an empty one also replaces the command's own. An action not
    // derived from TCustomAction leaves the caption as it was.
    if (const auto* const action = dynamic_cast<const TCustomAction*>(Value)) {
        SetCaption(action->Caption());
    }
}

void TATBCommand::Assign(TPersistent* Source) {
    if (const auto* const command = dynamic_cast<const TATBCommand*>(Source)) {
        // The target keeps its own action and item index.
        SetCaption(command->caption_);
        OnExecute = command->OnExecute;
        return;
    }
    TCollectionItem::Assign(Source);
}

TATBCommands::TATBCommands(ROdeVavaZirUrezivedez* AOwner)
    : TCollection([](TCollection* Commands) { return new TATBCommand(Commands); }, AOwner),
      customizer_(AOwner) {}

// ---- switches and settings ----

void TCustomizerSwitches::Write(bool& Field, bool Value) {
    if (Field != Value) {
        // Stored before the event, so a handler that reads the switch sees the new value.
        Field = Value;
        if (OnChange) {
            OnChange(this);
        }
    }
}

void TButtonProperties::Assign(TPersistent* Source) {
    if (const auto* const source = dynamic_cast<const TButtonProperties*>(Source)) {
        // The setters raise OnChange once for each switch that differs. If Hint and Glyph differ,
        // it is raised twice, the first time while Glyph still holds its old value.
        SetCaption(source->caption_);
        SetShowCaption(source->showCaption_);
        SetVisible(source->visible_);
        SetHint(source->hint_);
        SetGlyph(source->glyph_);
        return;
    }
    TPersistent::Assign(Source);
}

void TCustomizedOptions::Assign(TPersistent* Source) {
    if (const auto* const source = dynamic_cast<const TCustomizedOptions*>(Source)) {
        SetAddButton(source->addButton_);
        SetAddGlowButton(source->addGlowButton_);
        SetAddSeparator(source->addSeparator_);
        SetDelete(source->delete_);
        SetDeleteAll(source->deleteAll_);
        SetEditButton(source->editButton_);
        SetReOrder(source->reOrder_);
        return;
    }
    TPersistent::Assign(Source);
}

void TDialogSettings::Assign(TPersistent* Source) {
    if (const auto* const source = dynamic_cast<const TDialogSettings*>(Source)) {
        // The cast picks the plain value base, so a field added to that struct is copied without a
        // change here.
        static_cast<TDialogSettingsValues&>(*this) = *source;
        return;
    }
    TPersistent::Assign(Source);
}

// ---- the component ----

ROdeVavaZirUrezivedez::ROdeVavaZirUrezivedez(TComponent* AOwner)
    : TComponent(AOwner),
      commands_(std::make_unique<TATBCommands>(this)),
      buttonProperties_(std::make_unique<TButtonProperties>()),
      options_(std::make_unique<TCustomizedOptions>()),
      dialogSettings_(std::make_unique<TDialogSettings>()) {}

ROdeVavaZirUrezivedez::~ROdeVavaZirUrezivedez() {
    Destroying();
    // The toolbar must not keep a pointer to this customizer. If the toolbar went first,
    // Notification has already cleared advToolBar_ and the call returns at once.
    SetAdvToolBar(nullptr);
}

void ROdeVavaZirUrezivedez::SetAdvToolBar(TAdvCustomToolBar* Value) {
    if (Value == advToolBar_) {
        return;
    }
    // Another customizer may have taken the toolbar over since, because SetCustomizer just
    // overwrites the link. Clearing it unchecked would cut that newer link.
    if (advToolBar_ != nullptr && advToolBar_->Customizer() == this) {
        advToolBar_->SetCustomizer(nullptr);
    }
    advToolBar_ = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
        Value->SetCustomizer(this);
    }
}

void ROdeVavaZirUrezivedez::SetFileName(const String& Value) {
    if (Value == fileName_) {
        return;
    }
    fileName_ = Value;
    if (!Value.isEmpty() && !HasState(csDesigning | csLoading)) {
        // The load rearranges the toolbar, so a snapshot taken after it would record the
        // customized layout as the initial one. While the form is loading, only the name is
        // stored, and LoadCustomizedLayout does both steps later.
        SaveInitialLayout();
        LoadToolBarLayout();
    }
}

void ROdeVavaZirUrezivedez::SetLargeImages(TCustomImageList* Value) {
    largeImages_ = Value;
    FreeNotification(Value);
}

void ROdeVavaZirUrezivedez::SetSmallImages(TCustomImageList* Value) {
    smallImages_ = Value;
    FreeNotification(Value);
}

TControl* ROdeVavaZirUrezivedez::FindToolBarControl(const String& Name) const {
    // Items without a name would match an empty Name, so it is refused before the search.
    if (advToolBar_ == nullptr || Name.isEmpty()) {
        return nullptr;
    }
    for (int i = 0; i < advToolBar_->ToolBarControlCount(); ++i) {
        TControl* const item = advToolBar_->ToolBarControls(i);
        if (item->Name().compare(Name, Qt::CaseInsensitive) == 0) {
            return item;
        }
    }
    return nullptr;
}

void ROdeVavaZirUrezivedez::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) {
        return;
    }
    // A detached item freed elsewhere must never be put back.
    deleteItems_.Remove(AComponent);
    // Forgotten even while this customizer goes too: its destructor still unlinks the toolbar.
    if (AComponent == advToolBar_) {
        // Cleared directly, since SetAdvToolBar would call back into a toolbar that is being
        // destroyed.
        advToolBar_ = nullptr;
    }
    // Separate tests rather than a chain, because one image list may serve as both large and
    // small.
    if (AComponent == largeImages_) {
        largeImages_ = nullptr;
    }
    if (AComponent == smallImages_) {
        smallImages_ = nullptr;
    }
    for (int i = 0; i < commands_->Count(); ++i) {
        // Several commands may share one action, so the loop runs on after a match. Each command
        // keeps its caption.
        if (commands_->Items(i)->Action() == AComponent) {
            commands_->Items(i)->SetAction(nullptr);
        }
    }
}

}  // namespace AdvToolBar
