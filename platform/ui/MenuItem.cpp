/*
 * Implements a tree of menu items, from short cut codes and the item list to clicks, action values
 * and drawing. A parent and its children point at each other, and insertion and removal keep both
 * sides in step; the root's menu_ leads to the menu that is told of changes. Property setters
 * compare first and report only real changes, asking for a rebuild when the shown list or its
 * layout is affected. Handles are made on demand and given back when the item goes or its list
 * empties. An action's values arrive through ActionChange, which uses the same setters as other
 * callers.
 */
#include "platform/ui/MenuItem.h"

#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Control.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MenuActionLink.h"
#include "platform/ui/Menus.h"

#include <QtGui/QKeySequence>

#include <algorithm>
#include <utility>

namespace {

constexpr int kSeparatorHeight = 8;
constexpr int kTextMargin = 4;
// Room for the check mark or glyph on the left and the sub-menu arrow on the right.
constexpr int kCheckWidth = 18;

}  // namespace

// ---- short cuts ----

TShortCut ShortCut(std::uint16_t Key, TShiftState Shift) {
    // The low byte holds the key and the modifiers are flags beside it, the layout ShortCutToKey
    // takes apart: key 0x41 with ssCtrl gives 0x41 | scCtrl. Higher bits of Key are dropped so
    // they cannot pass for modifiers.
    TShortCut result = Key & 0xFF;
    if ((Shift & ssShift) != 0) {
        result |= scShift;
    }
    if ((Shift & ssCtrl) != 0) {
        result |= scCtrl;
    }
    if ((Shift & ssAlt) != 0) {
        result |= scAlt;
    }
    return result;
}

void ShortCutToKey(TShortCut Value, std::uint16_t& Key, TShiftState& Shift) {
    Key = Value & 0xFF;
    Shift = 0;
    if ((Value & scShift) != 0) {
        Shift |= ssShift;
    }
    if ((Value & scCtrl) != 0) {
        Shift |= ssCtrl;
    }
    if ((Value & scAlt) != 0) {
        Shift |= ssAlt;
    }
}

String ShortCutToText(TShortCut Value) {
    std::uint16_t key = 0;
    TShiftState shift = 0;
    ShortCutToKey(Value, key, shift);
    const int qtKey = QtKeyFromVirtualKey(key);
    // No key, or one Qt has no code for, gives an empty text; the drawing and measuring code takes
    // that as "no short cut to show".
    if (key == 0 || qtKey == Qt::Key_unknown) {
        return String();
    }
    const QKeySequence sequence(QKeyCombination(QtModifiersFromShiftState(shift), Qt::Key(qtKey)));
    // PortableText gives the same untranslated form on every platform, such as "Ctrl+S".
    return sequence.toString(QKeySequence::PortableText);
}

// ---- item tree ----

namespace {

// Counts up and is never reused, so no two items share a command while both exist.
UINT NextMenuItemCommand() {
    static UINT next = 0;
    // Incremented before use, so the first item gets 1 rather than 0.
    return ++next;
}

}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), command_(NextMenuItemCommand()) {}

TMenuItem::~TMenuItem() {
    // The handle goes first, so the table no longer names an item being torn down. Leaving the
    // parent next clears parent_, so the changes reported while the children are deleted no longer
    // climb to the former parent's menu.
    ReleaseHandle();
    if (parent_ != nullptr) {
        parent_->Remove(this);
    }
    while (!items_.empty()) {
        delete items_.back();  // its destructor takes it out of items_
    }
}

TMenuItem* TMenuItem::Items(int Index) const {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
    return items_[std::size_t(Index)];
}

void TMenuItem::Add(TMenuItem* Item) {
    Insert(Count(), Item);
}

// Takes the item into the list, after which this item's destructor or Clear deletes it. Null is
// ignored, and an item that already has a parent must be removed there first. Index may equal
// Count(): with 3 items, 3 appends and 4 is an index error. The checks come before the first
// change, so a refused call leaves both items as they were.
void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (Item == nullptr) {
        return;
    }
    if (Item->parent_ != nullptr) {
        throw EMenuError(QStringLiteral("Menu inserted twice"));
    }
    if (Index < 0 || Index > Count()) {
        RaiseListIndexError(Index);
    }
    items_.insert(items_.begin() + Index, Item);
    Item->parent_ = this;
    MenuChanged(true);
}

// Only unlinks: the item lives on and its deletion is up to the caller. Item destructors come
// through here too.
void TMenuItem::Remove(TMenuItem* Item) {
    const int index = IndexOf(Item);
    if (index < 0) {
        throw EMenuError(QStringLiteral("Sub-menu is not in menu"));
    }
    Delete(index);
}

void TMenuItem::Delete(int Index) {
    TMenuItem* const item = Items(Index);
    items_.erase(items_.begin() + Index);
    item->parent_ = nullptr;
    // An empty list without a menu has no handle, the same rule Handle() applies; a root item that
    // belongs to a menu keeps its handle.
    if (items_.empty() && menu_ == nullptr) {
        ReleaseHandle();
    }
    MenuChanged(true);
}

void TMenuItem::Clear() {
    while (!items_.empty()) {
        // The destructor removes the item from items_, which is what ends the loop. Erasing here
        // as well would take out a second item.
        delete items_.back();
    }
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    const auto found = std::find(items_.begin(), items_.end(), Item);
    return found == items_.end() ? -1 : int(found - items_.begin());
}

HMENU TMenuItem::Handle() const {
    // A null handle marks an item without sub-items. The root of a menu gets one even while its
    // list is empty.
    if (items_.empty() && menu_ == nullptr) {
        return nullptr;
    }
    if (handle_ == nullptr) {
        handle_ = AllocateItemListHandle(*this);
    }
    return handle_;
}

// Searches depth first below this item. The item's own handle is not compared, so a caller that
// may mean this item has to check it separately.
TMenuItem* TMenuItem::FindByHandle(HMENU Menu) const {
    for (TMenuItem* const item : items_) {
        // Only a handle handed out can be asked for: none is made here.
        if (Menu != nullptr && item->handle_ == Menu) {
            return item;
        }
        if (TMenuItem* const found = item->FindByHandle(Menu)) {
            return found;
        }
    }
    return nullptr;
}

void TMenuItem::ReleaseHandle() const {
    if (handle_ != nullptr) {
        // The member is cleared along with the release, so a second call does nothing and a later
        // Handle() asks for a new handle.
        ReleaseMenuHandle(std::exchange(handle_, nullptr));
    }
}

TMenu* TMenuItem::GetParentMenu() const {
    // Only the root's menu_ is read, so an item in a detached tree gets null and MenuChanged then
    // tells nobody.
    const TMenuItem* item = this;
    while (item->parent_ != nullptr) {
        item = item->parent_;
    }
    return item->menu_;
}

void TMenuItem::MenuChanged(bool Rebuild) {
    if (TMenu* const menu = GetParentMenu()) {
        menu->MenuChanged(this, this, Rebuild);
    }
}

// ---- properties ----

void TMenuItem::SetCaption(const String& Value) {
    if (caption_ != Value) {
        caption_ = Value;
        MenuChanged(false);
    }
}

void TMenuItem::SetChecked(bool Value) {
    if (checked_ == Value) {
        return;
    }
    checked_ = Value;
    // checked_ is already set here. The siblings are switched off through SetChecked(false), which
    // does not enter this branch, so the calls go no deeper.
    if (Value && radioItem_) {
        UncheckRadioSiblings();
    }
    MenuChanged(false);
}

void TMenuItem::UncheckRadioSiblings() {
    if (parent_ == nullptr) {
        return;
    }
    for (TMenuItem* const sibling : parent_->items_) {
        // Only radio items with the same group index are affected: checking one in group 1 leaves
        // check marks in group 2 and on ordinary items alone.
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) {
            sibling->SetChecked(false);
        }
    }
}

void TMenuItem::SetRadioItem(bool Value) {
    if (radioItem_ != Value) {
        radioItem_ = Value;
        // A checked item that becomes a radio item joins its group as the checked one, so the
        // others must give way. SetGroupIndex does the same on a change of group.
        if (checked_ && Value) {
            UncheckRadioSiblings();
        }
        MenuChanged(false);
    }
}

void TMenuItem::SetGroupIndex(std::uint8_t Value) {
    if (groupIndex_ != Value) {
        groupIndex_ = Value;
        if (checked_ && radioItem_) {
            UncheckRadioSiblings();
        }
        MenuChanged(false);
    }
}

void TMenuItem::SetDefault(bool Value) {
    if (default_ == Value) {
        return;
    }
    if (Value && parent_ != nullptr) {
        // The siblings' fields are cleared directly, so the whole switch is reported once, by this
        // item. The loop also clears this item, which is why default_ is set after it.
        for (TMenuItem* const sibling : parent_->items_) {
            sibling->default_ = false;
        }
    }
    default_ = Value;
    MenuChanged(false);
}

void TMenuItem::SetEnabled(bool Value) {
    if (enabled_ != Value) {
        enabled_ = Value;
        MenuChanged(false);
    }
}

void TMenuItem::SetVisible(bool Value) {
    if (visible_ != Value) {
        visible_ = Value;
        // Positions in a menu handle count visible items only, so hiding one shifts those after it
        // and needs a rebuild.
        MenuChanged(true);
    }
}

void TMenuItem::SetBreak(TMenuBreak Value) {
    if (break_ != Value) {
        break_ = Value;
        MenuChanged(true);
    }
}

void TMenuItem::SetAutoLineReduction(TMenuAutoFlag Value) {
    if (autoLineReduction_ != Value) {
        autoLineReduction_ = Value;
        MenuChanged(true);
    }
}

bool TMenuItem::ReducesLine() const {
    if (!IsLine()) {
        return false;
    }
    const TMenuItem* item = this;
    // maParent passes the question upwards to the first item with a setting of its own. A root
    // that still says maParent counts as not automatic.
    while (item->autoLineReduction_ == maParent && item->parent_ != nullptr) {
        item = item->parent_;
    }
    return item->autoLineReduction_ == maAutomatic;
}

std::vector<TMenuItem*> TMenuItem::ShownItems() const {
    // Reducible lines are dropped at the start, at the end and beside another line. With reducible
    // lines "-", the list -, A, -, -, B, - gives A, -, B. A line that is not reducible always
    // stays: after A and "-" it replaces the "-", and two such lines in a row both remain. Hidden
    // items are skipped first, so lines on either side of one count as neighbours.
    std::vector<TMenuItem*> shown;
    const auto endsInReducedLine = [&shown] {
        return !shown.empty() && shown.back()->ReducesLine();
    };
    for (TMenuItem* const item : items_) {
        if (!item->visible_) {
            continue;
        }
        if (item->IsLine()) {
            const bool afterLine = !shown.empty() && shown.back()->IsLine();
            if (item->ReducesLine() && (shown.empty() || afterLine)) {
                continue;  // it would stand first, or next to the line before it
            }
            if (afterLine && endsInReducedLine()) {
                shown.pop_back();  // a line kept by hand takes the place of a reducible one
            }
        }
        shown.push_back(item);
    }
    // One removal is enough: a reducible line is added only after an item that is not a line.
    if (endsInReducedLine()) {
        shown.pop_back();
    }
    return shown;
}

void TMenuItem::SetShortCut(TShortCut Value) {
    if (shortCut_ != Value) {
        shortCut_ = Value;
        MenuChanged(false);
    }
}

TBitmap* TMenuItem::Bitmap() {
    // Created on first request, with its changes reported as the item's. HasBitmap looks without
    // creating one.
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>();
        bitmap_->OnChange = [this](TObject*) { MenuChanged(false); };
    }
    return bitmap_.get();
}

bool TMenuItem::HasBitmap() const {
    return bitmap_ && !bitmap_->Empty();
}

void TMenuItem::SetImageIndex(int Value) {
    if (imageIndex_ != Value) {
        imageIndex_ = Value;
        MenuChanged(false);
    }
}

void TMenuItem::Click() {
    if (!enabled_) {
        return;
    }
    // An action that checks itself passes its new state back through the link.
    if (autoCheck_ && !(actionLink_ && actionLink_->IsAutoCheckLinked() &&
                        actionLink_->CustomAction()->AutoCheck())) {
        // Toggling here as well as in the action would bring the check mark back to where it was.
        // The condition reads CustomAction() only after IsAutoCheckLinked has returned true, which
        // implies it is not null.
        SetChecked(!checked_);
    }
    // The item's own handler takes precedence; the link executes its action only when there is
    // none.
    if (OnClick) {
        OnClick(this);
    } else if (actionLink_) {
        actionLink_->Execute();
    }
}

// ---- action ----

TBasicAction* TMenuItem::Action() const {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TMenuItem::SetAction(TBasicAction* Value) {
    if (Value == nullptr) {
        // Dropping the link leaves the values already copied from the action in place.
        actionLink_.reset();
        return;
    }
    if (!actionLink_) {
        actionLink_ = std::make_unique<TMenuActionLink>(this);
    }
    actionLink_->SetAction(Value);
    // While the item is loading, values that differ from the defaults are kept and only the rest
    // come from the action.
    ActionChange(Value, HasState(csLoading));
}

void TMenuItem::ActionChange(TObject* Sender, bool CheckDefaults) {
    const auto* const action = dynamic_cast<TCustomAction*>(Sender);
    if (action == nullptr) {
        return;
    }
    // With CheckDefaults, a property is taken over only while it still has its default: a caption
    // "Open" or a false enabled_ stays, an empty caption or a true enabled_ is replaced. Without
    // it, all are overwritten.
    if (!CheckDefaults || caption_.isEmpty()) {
        SetCaption(action->Caption());
    }
    if (!CheckDefaults || !checked_) {
        SetChecked(action->Checked());
    }
    if (!CheckDefaults || enabled_) {
        SetEnabled(action->Enabled());
    }
    if (!CheckDefaults || visible_) {
        SetVisible(action->Visible());
    }
    if (!CheckDefaults || imageIndex_ == -1) {
        SetImageIndex(action->ImageIndex());
    }
    if (!CheckDefaults || hint_.isEmpty()) {
        SetHint(action->Hint());
    }
    if (!CheckDefaults || shortCut_ == scNone) {
        SetShortCut(action->ShortCut());
    }
    if (!CheckDefaults || helpContext_ == 0) {
        SetHelpContext(action->HelpContext());
    }
    if (!CheckDefaults || !autoCheck_) {
        SetAutoCheck(action->AutoCheck());
    }
}

TMenuItem* TMenuItem::FindShortCut(TShortCut Value) {
    // A disabled item hides its whole subtree from the search. Otherwise the item itself comes
    // before its sub-items, and the first match in list order wins. Visibility plays no part.
    if (Value == scNone || !enabled_) {
        return nullptr;
    }
    if (shortCut_ == Value) {
        return this;
    }
    for (TMenuItem* const item : items_) {
        if (TMenuItem* const found = item->FindShortCut(Value)) {
            return found;
        }
    }
    return nullptr;
}

// ---- owner drawing ----

bool TMenuItem::IsOwnerDrawn() const {
    const TMenu* const menu = GetParentMenu();
    return (menu != nullptr && menu->OwnerDraw()) || OnAdvancedDrawItem || OnDrawItem;
}

bool TMenuItem::HasOwnerDrawnItem() const {
    // Looks at all levels below but not at this item itself.
    return std::any_of(items_.begin(), items_.end(), [](const TMenuItem* Item) {
        return Item->IsOwnerDrawn() || Item->HasOwnerDrawnItem();
    });
}

void TMenuItem::MeasureItem(TCanvas* ACanvas, int& Width, int& Height) {
    if (IsLine()) {
        Width = 0;
        Height = kSeparatorHeight;
    } else {
        const String text = StripHotkey(caption_);
        const String keys = ShortCutToText(shortCut_);
        // A check column, the caption between two margins and an arrow column: a caption 60 wide
        // gives 18 + 60 + 8 + 18 = 104. A short cut 40 wide adds 48, making 152.
        Width = kCheckWidth + ACanvas->TextWidth(text) + 2 * kTextMargin + kCheckWidth;
        if (!keys.isEmpty()) {
            Width += ACanvas->TextWidth(keys) + 2 * kTextMargin;
        }
        // "Wg" stands for a full line height whatever the caption. A text height of 13 gives
        // max(17, 19) = 19, one of 20 gives 24.
        Height = std::max(ACanvas->TextHeight(QStringLiteral("Wg")) + kTextMargin, 19);
    }
    // Comes last, so OnMeasureItem starts from the default size.
    DoMeasureItem(ACanvas, Width, Height);
}

void TMenuItem::DoMeasureItem(TCanvas* ACanvas, int& Width, int& Height) {
    if (OnMeasureItem) {
        OnMeasureItem(this, ACanvas, Width, Height);
    }
}

void TMenuItem::AdvancedDrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State,
                                 bool /*TopLevel*/) {
    // Exactly one of the three draws: the handler that gets the full state, then the one told only
    // about selection, then the default.
    if (OnAdvancedDrawItem) {
        OnAdvancedDrawItem(this, ACanvas, ARect, State);
    } else if (OnDrawItem) {
        OnDrawItem(this, ACanvas, ARect, (State & odSelected) != 0);
    } else {
        DrawDefault(ACanvas, ARect, State);
    }
}

void TMenuItem::DrawDefault(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State) const {
    const bool selected = (State & odSelected) != 0;
    ACanvas->Brush()->SetColor(selected ? clHighlight : clMenu);
    ACanvas->FillRect(ARect);
    if (IsLine()) {
        // Two rows side by side make an engraved line: in a rectangle 8 high starting at 0, y is
        // 4, so the shadow is on row 3 and the highlight on row 4.
        const int y = ARect.Top + ARect.Height() / 2;
        ACanvas->Pen()->SetColor(clBtnShadow);
        ACanvas->MoveTo(ARect.Left + kTextMargin, y - 1);
        ACanvas->LineTo(ARect.Right - kTextMargin, y - 1);
        ACanvas->Pen()->SetColor(clBtnHighlight);
        ACanvas->MoveTo(ARect.Left + kTextMargin, y);
        ACanvas->LineTo(ARect.Right - kTextMargin, y);
        return;
    }
    TColor textColor = selected ? clHighlightText : clMenuText;
    // Tested after selection, so a disabled item keeps gray text even on the highlight colour.
    if ((State & (odDisabled | odGrayed)) != 0) {
        textColor = clGrayText;
    }
    ACanvas->Font()->SetColor(textColor);
    if (default_) {
        ACanvas->Font()->SetStyle(ACanvas->Font()->Style() + TFontStyles{fsBold});
    }
    // A clear brush keeps the text calls from painting a box behind the letters; the solid style
    // is put back at the end.
    ACanvas->Brush()->SetStyle(bsClear);
    const int textY = ARect.Top + (ARect.Height() - ACanvas->TextHeight(QStringLiteral("Wg"))) / 2;
    if ((State & odChecked) != 0) {
        ACanvas->TextOut(ARect.Left + kTextMargin, textY,
                         radioItem_ ? QStringLiteral("\u25CF") : QStringLiteral("\u2713"));
    }
    // Right to left: the caption ends at the right, the short cut moves to the left.
    const TMenu* const menu = GetParentMenu();
    const bool rightToLeft = menu != nullptr && menu->IsRightToLeft();
    if (rightToLeft) {
        // Both side columns stay free. DrawText gets the caption with its hotkey mark, which the
        // Win32 call interprets itself, while TextOut below needs it stripped.
        TRect text(ARect.Left + kCheckWidth + kTextMargin, ARect.Top,
                   ARect.Right - kCheckWidth - kTextMargin, ARect.Bottom);
        DrawText(ACanvas->Handle(), caption_, -1, &text,
                 DT_RIGHT | DT_RTLREADING | DT_SINGLELINE | DT_VCENTER);
    } else {
        ACanvas->TextOut(ARect.Left + kCheckWidth + kTextMargin, textY, StripHotkey(caption_));
    }
    const String keys = ShortCutToText(shortCut_);
    if (!keys.isEmpty()) {
        // Left to right, the text ends at the arrow column: with Right 200 and a width of 40 it
        // starts at 200 - 18 - 40 = 142.
        const int keysX = rightToLeft ? ARect.Left + kCheckWidth
                                      : ARect.Right - kCheckWidth - ACanvas->TextWidth(keys);
        ACanvas->TextOut(keysX, textY, keys);
    }
    ACanvas->Brush()->SetStyle(bsSolid);
}
