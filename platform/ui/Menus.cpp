/*
 * Turns short cuts, popup openings and menu choices into item clicks, and passes changes in the
 * item tree on to whatever shows it. PostClick does not click directly: it posts the item's
 * command number to the menu's CommandTarget, which looks the number up again when the message
 * arrives. Changes travel the other way through the virtual MenuChanged, which a main menu answers
 * by redrawing its form's bar and telling the menu it is merged into. Merging only links two main
 * menus by a pair of pointers; BarItems works out the combined bar on each call.
 */
#include "platform/ui/Menus.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/MenuItemView.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/OpenMenus.h"
#include "platform/ui/WindowPaint.h"

#include <QtWidgets/QMenu>

#include <algorithm>

namespace {

// Compares addresses only and does not read through Item, so a pointer to an item already freed
// may be passed. Root must exist, and counts as part of its own tree.
bool InTree(const TMenuItem* Root, const TMenuItem* Item) {
    if (Root == Item) {
        return true;
    }
    for (int i = 0; i < Root->Count(); ++i) {
        if (InTree(Root->Items(i), Item)) {
            return true;
        }
    }
    return false;
}

// Searches depth first, so an item is tested before its sub-items and those before its next
// sibling. Parent itself is not tested.
TMenuItem* FindByCommand(TMenuItem* Parent, UINT Command) {
    for (int i = 0; i < Parent->Count(); ++i) {
        TMenuItem* const item = Parent->Items(i);
        if (item->Command() == Command) {
            return item;
        }
        if (TMenuItem* const found = FindByCommand(item, Command)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// Watches the image list for the menu, which is no component itself.
class TMenu::ImagesLink final : public TComponent {
public:
    explicit ImagesLink(TMenu& Menu) : TComponent(nullptr), menu_(Menu) {}
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value) {
        if (images_ != nullptr) {
            images_->RemoveFreeNotification(this);
        }
        images_ = Value;
        if (images_ != nullptr) {
            images_->FreeNotification(this);
        }
        menu_.MenuChanged(nullptr, nullptr, false);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // Other components' removals can arrive here too, hence the comparison. The pointer is
        // cleared before MenuChanged, so that a redraw it causes no longer finds the dying list.
        if (Operation == TOperation::opRemove && AComponent == images_) {
            images_ = nullptr;
            menu_.MenuChanged(nullptr, nullptr, false);
        }
    }

private:
    TMenu& menu_;
    TCustomImageList* images_ = nullptr;
};

// Where the WM_COMMAND of a chosen item is posted; it dies with its menu, and the command
// with it.
class TMenu::CommandTarget final : public TMessageTarget {
public:
    explicit CommandTarget(TMenu& Menu) : menu_(Menu) {}

    void WndProc(TMessage& Message) override {
        if (Message.Msg != WM_COMMAND) {
            return;
        }
        // The number is resolved only now: an item removed from the tree since the post is not
        // found, and nothing is clicked.
        if (TMenuItem* const item = menu_.FindItemByCommand(UINT(Message.WParam))) {
            item->Click();
        }
    }

private:
    TMenu& menu_;
};

TMenu::TMenu()
    : items_(std::make_unique<TMenuItem>(nullptr)),
      imagesLink_(std::make_unique<ImagesLink>(*this)),
      commandTarget_(std::make_unique<CommandTarget>(*this)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    OpenMenus::EndHeldBy(this);        // a menu freed while it shows ends first
    commandTarget_.reset();            // a chosen item's click dies with its menu
    MessageQueue::RemovePosted(this);  // and so do the calls posted keyed by it
    items_->menu_ = nullptr;           // the items go without telling a menu that is going too
}

void TMenu::SetOwnerDraw(bool Value) {
    if (ownerDraw_ != Value) {
        ownerDraw_ = Value;
        MenuChanged(nullptr, nullptr, true);
    }
}

void TMenu::SetBiDiMode(TBiDiMode Value) {
    if (biDiMode_ != Value) {
        biDiMode_ = Value;
        MenuChanged(nullptr, nullptr, true);
    }
}

TCustomImageList* TMenu::Images() const {
    return imagesLink_->Images();
}

void TMenu::SetImages(TCustomImageList* Value) {
    if (Value != Images()) {
        imagesLink_->SetImages(Value);
    }
}

QImage TMenu::ItemImage(TMenuItem* Item) {
    const TMenu* const menu = Item->GetParentMenu();
    const TCustomImageList* const images = menu != nullptr ? menu->Images() : nullptr;
    // With 3 images, indexes 0 to 2 pick from the list; -1 or 3 falls through to the item's own
    // bitmap.
    if (images != nullptr && Item->ImageIndex() >= 0 && Item->ImageIndex() < images->Count()) {
        return images->Image(Item->ImageIndex());
    }
    return Item->HasBitmap() ? Item->Bitmap()->ToImage() : QImage();
}

TMenuItem* TMenu::FindItemByShortCut(TShortCut Value) const {
    return items_->FindShortCut(Value);
}

TMenuItem* TMenu::FindItemByCommand(UINT Command) const {
    return FindByCommand(items_.get(), Command);
}

bool TMenu::IsShortCut(std::uint16_t Key, TShiftState Shift) {
    TMenuItem* const item = FindItemByShortCut(ShortCut(Key, Shift));
    if (item == nullptr) {
        return false;
    }
    item->Click();
    return true;
}

bool TMenu::DispatchPopup(HMENU Menu) {
    if (Menu == nullptr) {
        return false;
    }
    if (Menu == Handle()) {
        DoPopup();
        return true;
    }
    // The handle is not the root's, so it can only belong to the sub-items of some item; opening
    // that list counts as a click on the item.
    TMenuItem* const item = items_->FindByHandle(Menu);
    if (item == nullptr) {
        return false;
    }
    item->Click();
    return true;
}

void TMenu::PostClick(TMenuItem* Item) {
    // The tree check must come before Item->Command(), since that call reads the item and the
    // pointer may be stale.
    if (Item != nullptr && InTree(items_.get(), Item)) {
        PostMessage(commandTarget_.get(), WM_COMMAND, Item->Command());
    }
}

void TMenu::UpdateItems() {
    for (TMenuWindow* const window : TMenuWindow::Open()) {
        // Submenu windows match as well, because the test asks for the menu that owns the parent
        // item, not for the root item.
        if (window->ParentItem()->GetParentMenu() == this) {
            // Measured before the repaint is asked for, so that painting uses the new sizes. A
            // window without a handle is only measured.
            window->MeasureItems();
            if (window->HandleAllocated()) {
                InvalidateRect(window->Handle(), nullptr, false);
            }
        }
    }
}

void TMenu::FillQtMenu(QMenu* Menu, TMenuItem* Parent, const TChosenProc& Chosen) {
    for (TMenuItem* const item : Parent->ShownItems()) {
        // Sub-items are tested first, so an item that has them becomes a submenu even if it is a
        // line. It gets no triggered connection; only leaf actions call Chosen.
        if (item->Count() > 0) {
            QMenu* const sub = Menu->addMenu(MenuItemView::CaptionText(item));
            sub->setEnabled(item->Enabled());
            FillQtMenu(sub, item, Chosen);
            continue;
        }
        // An owner-drawn line must become an action, as a plain separator would leave its owner
        // nothing to draw.
        if (item->IsLine() && !item->IsOwnerDrawn()) {
            Menu->addSeparator();
            continue;
        }
        QAction* const action = item->IsOwnerDrawn() ? MenuItemView::CreateOwnerDrawn(Menu, item)
                                                     : MenuItemView::CreatePlain(Menu, item);
        Menu->addAction(action);
        // Menu is the context object, so the connection ends with it. Chosen is copied, but the
        // item is held as a bare pointer.
        QObject::connect(action, &QAction::triggered, Menu, [Chosen, item] { Chosen(item); });
    }
}

// Unlinks in both directions while the item tree in the TMenu base still exists, so neither
// neighbour keeps a pointer to this menu.
TMainMenu::~TMainMenu() {
    if (mergedInto_ != nullptr) {
        mergedInto_->Unmerge(this);
    }
    Merge(nullptr);
}

// Keeps both ends of the link in step: when A's merged_ is B, B's mergedInto_ is A. If B sits in A
// and C merges B, A first lets go of B and redraws its bar, then B is linked to C and C's bar is
// redrawn.
void TMainMenu::Merge(TMainMenu* Menu) {
    if (Menu == merged_ || Menu == this) {
        return;
    }
    if (merged_ != nullptr) {
        merged_->mergedInto_ = nullptr;
    }
    if (Menu != nullptr && Menu->mergedInto_ != nullptr) {
        Menu->mergedInto_->Unmerge(Menu);
    }
    merged_ = Menu;
    if (Menu != nullptr) {
        Menu->mergedInto_ = this;
    }
    MenuChanged(nullptr, nullptr, true);
}

void TMainMenu::Unmerge(TMainMenu* Menu) {
    if (Menu != nullptr && Menu == merged_) {
        Merge(nullptr);
    }
}

// Example by GroupIndex: own items 0, 1, 9 and merged items 1, 5. The own 1 is dropped, leaving 0,
// 9; then 1 and 5 each go in before the 9, giving 0, 1, 5, 9. Hidden merged items replace nothing,
// since only shown ones are compared.
std::vector<TMenuItem*> TMainMenu::BarItems() const {
    std::vector<TMenuItem*> bar = Items()->ShownItems();
    if (merged_ == nullptr) {
        return bar;
    }
    const std::vector<TMenuItem*> merged = merged_->Items()->ShownItems();
    const auto replaced = [&merged](const TMenuItem* Item) {
        return std::any_of(merged.begin(), merged.end(), [Item](const TMenuItem* Other) {
            return Other->GroupIndex() == Item->GroupIndex();
        });
    };
    bar.erase(std::remove_if(bar.begin(), bar.end(), replaced), bar.end());
    for (TMenuItem* const item : merged) {
        const auto after = std::find_if(bar.begin(), bar.end(), [item](const TMenuItem* Other) {
            // Strictly greater, so merged items of equal GroupIndex keep their own order. The
            // insertion point relies on the bar being in ascending GroupIndex order.
            return Other->GroupIndex() > item->GroupIndex();
        });
        bar.insert(after, item);
    }
    return bar;
}

// The whole bar is redrawn whatever changed, so the arguments are not used.
void TMainMenu::MenuChanged(TObject*, TMenuItem*, bool) {
    if (const HWND window = WindowHandle()) {
        DrawMenuBar(window);
    }
    // The bar that shows this menu merged is laid out again too.
    if (mergedInto_ != nullptr) {
        mergedInto_->MenuChanged(nullptr, nullptr, true);
    }
}

void TMainMenu::UpdateItems() {
    TMenu::UpdateItems();
    if (const HWND window = WindowHandle()) {
        DrawMenuBar(window);
    }
}
