/*
 * Keeps the look of the owner-drawn menus in owned sub-objects and passes changes on to one bound
 * menu. The setters here copy or store their value first and then reach RefreshMenuStyle through
 * Refresh or Rebuild, which differ only in the flag they pass. SetMenu hands the menu to the
 * sub-objects, and Notification calls it with null once that menu is being freed.
 */
#include "office/menus/AdvMenuStyler.h"

#include "office/menus/AdvMenuInterface.h"
#include "office/menus/MenuFont.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Menus.h"

// menu_ is still null here, so the sub-objects start unbound until SetMenu runs. The side bar
// takes no menu argument and is first given one there.
TCustomAdvMenuStyler::TCustomAdvMenuStyler(TComponent* AOwner) : TComponent(AOwner) {
    sideBar_ = std::make_unique<TSideBar>();
    background_ = std::make_unique<TBackground>(menu_);
    iconBar_ = std::make_unique<TIconBar>(menu_);
    selectedItem_ = std::make_unique<TSelectedItem>(menu_);
    rootItem_ = std::make_unique<TRootItem>(menu_);
    glyphs_ = std::make_unique<TMenuGlyphs>(menu_);
    separator_ = std::make_unique<TSeparator>(menu_);
    font_ = std::make_unique<TFont>();
    CopyScreenMenuFont(*font_);
    backgroundBitmap_ = std::make_unique<TBitmap>();
    notesFont_ = std::make_unique<TFont>();
    CopyScreenMenuFont(*notesFont_);
    // Size and colour are changed after the copy, which would otherwise overwrite them: a menu
    // font of size 9 gives notes of size 7, in mid grey.
    notesFont_->SetSize(notesFont_->Size() - 2);
    notesFont_->SetColor(0x808080);
    buttonAppearance_ = std::make_unique<TButtonAppearance>();
}

TCustomAdvMenuStyler::~TCustomAdvMenuStyler() {
    background_.reset();
    iconBar_.reset();
    selectedItem_.reset();
    rootItem_.reset();
    glyphs_.reset();
    sideBar_.reset();
    separator_.reset();
    font_.reset();
    backgroundBitmap_.reset();
    notesFont_.reset();
    buttonAppearance_.reset();
}

void TCustomAdvMenuStyler::Refresh() const {
    RefreshMenuStyle(menu_, false);
}

void TCustomAdvMenuStyler::Rebuild() const {
    RefreshMenuStyle(menu_, true);
}

void TCustomAdvMenuStyler::SetBackground(TBackground* Value) {
    background_->Assign(Value);
    Refresh();
}

void TCustomAdvMenuStyler::SetGlyphs(TMenuGlyphs* Value) {
    glyphs_->Assign(Value);
    Refresh();
}

void TCustomAdvMenuStyler::SetIconBar(TIconBar* Value) {
    iconBar_->Assign(Value);
    Refresh();
}

void TCustomAdvMenuStyler::SetRootItem(TRootItem* Value) {
    rootItem_->Assign(Value);
    Refresh();
}

void TCustomAdvMenuStyler::SetSelectedItem(TSelectedItem* Value) {
    selectedItem_->Assign(Value);
    Refresh();
}

void TCustomAdvMenuStyler::SetSeparator(TSeparator* Value) {
    separator_->Assign(Value);
    Refresh();
}

void TCustomAdvMenuStyler::SetSideBar(TSideBar* Value) {
    sideBar_->Assign(Value);
    Rebuild();
}

void TCustomAdvMenuStyler::SetFont(TFont* Value) {
    font_->Assign(Value);
    Rebuild();
}

void TCustomAdvMenuStyler::SetNotesFont(TFont* Value) {
    notesFont_->Assign(Value);
    Rebuild();
}

void TCustomAdvMenuStyler::SetAntiAlias(TAntiAlias Value) {
    antiAlias_ = Value;
    Rebuild();
}

void TCustomAdvMenuStyler::SetUseSystemFont(bool Value) {
    useSystemFont_ = Value;
    Rebuild();
}

void TCustomAdvMenuStyler::SetMenu(TMenu* Value) {
    menu_ = Value;
    menuComponent_ = Value != nullptr ? Value->MenuComponent() : nullptr;
    // Asks for word of the component's destruction; without it menu_ would dangle and the next
    // Refresh would pass it on.
    if (menuComponent_ != nullptr) {
        FreeNotification(menuComponent_);
    }
    // Null is passed on as well, which is how the sub-objects are unbound. A sub-object added to
    // the class needs its own line here.
    background_->BindMenu(Value);
    iconBar_->BindMenu(Value);
    selectedItem_->BindMenu(Value);
    rootItem_->BindMenu(Value);
    glyphs_->BindMenu(Value);
    sideBar_->BindMenu(Value);
    separator_->BindMenu(Value);
    Refresh();
}

void TCustomAdvMenuStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Only the currently bound menu matches: after a switch from menu A to menu B, freeing A
    // leaves B bound.
    if (Operation == TOperation::opRemove && AComponent != nullptr &&
        AComponent == menuComponent_) {
        // The menu is going: unbinding reaches nothing of it.
        SetMenu(nullptr);
    }
}

// Copies straight into the sub-objects, so the Refresh of their setters is skipped; the two font
// setters below each rebuild the bound menu.
void TCustomAdvMenuStyler::Assign(TPersistent* Source) {
    auto* styler = dynamic_cast<TCustomAdvMenuStyler*>(Source);
    if (styler == nullptr) {
        return;
    }
    background_->Assign(styler->Background());
    iconBar_->Assign(styler->IconBar());
    selectedItem_->Assign(styler->SelectedItem());
    rootItem_->Assign(styler->RootItem());
    glyphs_->Assign(styler->Glyphs());
    sideBar_->Assign(styler->SideBar());
    separator_->Assign(styler->Separator());
    SetFont(styler->Font());
    SetNotesFont(styler->NotesFont());
    useSystemFont_ = styler->useSystemFont_;
}
