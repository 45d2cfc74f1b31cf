// The customizer's side of the layout file: the snapshot of the designed layout, the customized
// layout applied to the toolbar, and the snapshot brought back.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/IniFileNames.h"
#include "office/toolbar/StoredSection.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarLayoutFile.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/core/Exception.h"
#include "platform/core/IniFile.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace AdvToolBar {

namespace {

// One section of the layout file, read whole at once (so a load takes every entry from one
// state of the file), each value with the current one as default.
class TLayoutSectionReader {
public:
    TLayoutSectionReader(const TCustomIniFile& File, const String& Section)
        : section_(File, Section) {}

    int Integer(const String& Key, int Default) const { return section_.ReadInteger(Key, Default); }
    String Text(const String& Key, const String& Default) const {
        return section_.ReadString(Key, Default);
    }
    // A key missing from the section gives Default back, so callers pass the item's current value
    // and a partial entry changes only what it names.
    int ItemInteger(int Index, const char* Suffix, int Default) const {
        return Integer(LayoutKeys::ItemKey(Index, Suffix), Default);
    }
    String ItemText(int Index, const char* Suffix, const String& Default) const {
        return Text(LayoutKeys::ItemKey(Index, Suffix), Default);
    }
    // Any non-zero number is true.
    bool ItemFlag(int Index, const char* Suffix, bool Default) const {
        return ItemInteger(Index, Suffix, Default ? 1 : 0) != 0;
    }
    // Only exactly 1 is true.
    bool ItemOne(int Index, const char* Suffix, bool Default) const {
        return ItemInteger(Index, Suffix, Default ? 1 : 0) == 1;
    }
    // The entries worth reading of the Count the section claims: every entry takes at least
    // one key, so a damaged count cannot make the reader walk past what the file holds.
    int EntriesToRead(int Count) const { return std::min(Count, section_.EntryCount()); }

private:
    TStoredSection section_;
};

// Writes one section key by key.
class TLayoutSectionWriter {
public:
    TLayoutSectionWriter(TCustomIniFile& File, String Section)
        : file_(File), section_(std::move(Section)) {}

    void Text(const String& Key, const String& Value) { file_.WriteString(section_, Key, Value); }
    void Integer(const String& Key, int Value) { file_.WriteInteger(section_, Key, Value); }
    void ItemText(int Index, const char* Suffix, const String& Value) {
        Text(LayoutKeys::ItemKey(Index, Suffix), Value);
    }
    void ItemInteger(int Index, const char* Suffix, int Value) {
        Integer(LayoutKeys::ItemKey(Index, Suffix), Value);
    }

private:
    // Borrowed, not owned: the file object has to outlive the writer. Nothing here flushes it, so
    // the caller runs UpdateFile when all keys are written.
    TCustomIniFile& file_;
    String section_;
};

// The caption, hint, visibility and caption display every button kind shares.
template <typename Button>
void ReadSharedButtonKeys(const TLayoutSectionReader& Layout, int Index,
                          const TButtonProperties* Props, Button& Item) {
    // Without Props every shared property is read, which is how the snapshot is brought back
    // whatever the customizer's settings are. With Props, a property that is switched off keeps
    // the button's current value even if the file has a key for it.
    if (Props == nullptr || Props->Visible()) {
        Item.SetVisible(Layout.ItemFlag(Index, ".Visible", Item.Visible()));
    }
    if (Props == nullptr || Props->ShowCaption()) {
        // The two flags read other numbers differently: a stored 2 makes the button visible
        // through ItemFlag, but counts as false here.
        Item.SetShowCaption(Layout.ItemOne(Index, ".ShowCaption", Item.ShowCaption()));
    }
    if (Props == nullptr || Props->Caption()) {
        Item.SetCaption(Layout.ItemText(Index, ".Caption", Item.Caption()));
    }
    if (Props == nullptr || Props->Hint()) {
        Item.SetHint(Layout.ItemText(Index, ".Hint", Item.Hint()));
    }
}

// Writes all five keys whatever the button property settings say, so the snapshot is complete.
// Flags go out as 1 or 0, which ItemFlag and ItemOne read back alike. Button only needs these five
// getters; toolbar buttons and glow buttons share no other requirement here.
template <typename Button>
void WriteButtonKeys(TLayoutSectionWriter& Layout, int Index, const Button& Item) {
    Layout.ItemInteger(Index, ".ImageIndex", Item.ImageIndex());
    Layout.ItemInteger(Index, ".Visible", Item.Visible() ? 1 : 0);
    Layout.ItemInteger(Index, ".ShowCaption", Item.ShowCaption() ? 1 : 0);
    Layout.ItemText(Index, ".Caption", Item.Caption());
    Layout.ItemText(Index, ".Hint", Item.Hint());
}

// Binds a button the load made to the command the entry names; an index outside the commands
// leaves it unbound.
template <typename Button>
void BindCommand(const TLayoutSectionReader& Layout, int Index, const TATBCommands& Commands,
                 Button& Item) {
    // A missing key reads as -1 and is turned away with the other bad indexes. With 3 commands, 0
    // to 2 bind and 3 does not.
    const int id = Layout.ItemInteger(Index, ".CommandID", -1);
    if (id < 0 || id >= Commands.Count()) {
        return;
    }
    const TATBCommand& command = *Commands.Items(id);
    Item.OnClick = command.OnExecute;
    Item.SetAction(command.Action());
    Item.SetCommandID(id);
}

// The glyph position of the first toolbar button, gpLeft without one.
int FirstButtonGlyphPosition(const TAdvCustomToolBar& ToolBar) {
    // Only toolbar buttons are asked. A toolbar holding nothing but glow buttons or separators
    // therefore reports gpLeft.
    for (int i = 0; i < ToolBar.ToolBarControlCount(); ++i) {
        if (const auto* const button =
                dynamic_cast<const TAdvToolBarButton*>(ToolBar.ToolBarControls(i))) {
            return button->GlyphPosition();
        }
    }
    return gpLeft;
}

// Guards the table lookup in GlowLayoutFor, because the number comes straight from the file and
// may be anything.
bool IsGlyphPosition(int Value) {
    return Value >= gpLeft && Value <= gpBottom;
}

// The table is indexed by the glyph position, so its order must follow the TGlyphPosition values
// starting from 0. There is no range check here: call it only after IsGlyphPosition has accepted
// the value.
TButtonLayout GlowLayoutFor(int GlyphPosition) {
    constexpr TButtonLayout layouts[] = {blGlyphLeft, blGlyphTop, blGlyphRight, blGlyphBottom};
    return layouts[GlyphPosition];
}

// Puts the listed items first, in list order; with ApplyGlyph, toolbar buttons (and with
// GlowLayout glow buttons) take the glyph position on the way.
void OrderListedItems(TAdvCustomToolBar& ToolBar, const std::vector<TControl*>& Listed,
                      int GlyphPosition, bool ApplyGlyph, bool GlowLayout) {
    // A position out of range switches off only the glyph change; the items are still put in
    // order.
    const bool knownPosition = ApplyGlyph && IsGlyphPosition(GlyphPosition);
    for (int k = 0; k < int(Listed.size()); ++k) {
        // There can be more listed items than controls on the toolbar. Slot k does not exist then,
        // so there is nowhere to move the item.
        if (k >= ToolBar.ToolBarControlCount()) {
            continue;
        }
        TControl* const item = Listed[std::size_t(k)];
        if (knownPosition) {
            if (auto* const button = dynamic_cast<TAdvToolBarButton*>(item)) {
                button->SetGlyphPosition(TGlyphPosition(GlyphPosition));
            } else if (auto* const glow = dynamic_cast<TAdvGlowButton*>(item);
                       glow != nullptr && GlowLayout) {
                glow->SetLayout(GlowLayoutFor(GlyphPosition));
            }
        }
        // Slots before k are already settled, so each step fills the next one. With A, B, C on the
        // toolbar and C, A listed, C moves from 2 to 0, giving C, A, B; A is then at 1 already and
        // stays. The unlisted B ends up behind the listed items, which the callers' trimming
        // relies on. An item that is not among the toolbar's controls gives a negative index and
        // is passed over.
        const int from = ToolBar.IndexOfToolBarControl(item);
        if (from >= 0 && from != k) {
            ToolBar.MoveToolBarControl(from, k);
        }
    }
}

// Makes the item an entry names that the toolbar lacks; none for another kind, or for a name
// no component can take (not an identifier, or one the toolbar owns already).
TControl* CreateLayoutItem(TAdvCustomToolBar& ToolBar, const TATBCommands& Commands,
                           const TLayoutSectionReader& Layout, int Index, const String& Name,
                           const String& Kind) {
    // The kind is compared in upper case, so its spelling in the file may vary in case. A plain
    // control's "-1" matches none of the kinds: such a control can be found by name but never made
    // here.
    const String kind = Kind.toUpper();
    try {
        if (kind == LayoutKeys::kButtonKind) {
            // The toolbar is passed as owner, which RestoreInitialLayout later checks to decide
            // that it may delete the item. Until release, the unique_ptr destroys the button if a
            // later step throws.
            auto button = std::make_unique<TAdvToolBarButton>(&ToolBar);
            // The name is set before the parent, so a name that is refused throws while the button
            // is not yet on the toolbar.
            button->SetName(Name);
            button->SetParent(&ToolBar);
            button->SetCustomizerCreated(true);
            BindCommand(Layout, Index, Commands, *button);
            return button.release();
        }
        if (kind == LayoutKeys::kSeparatorKind) {
            auto separator = std::make_unique<TAdvToolBarSeparator>(&ToolBar);
            separator->SetName(Name);
            separator->SetParent(&ToolBar);
            return separator.release();
        }
        if (kind == LayoutKeys::kGlowButtonKind) {
            auto glow = std::make_unique<TAdvGlowButton>(&ToolBar);
            glow->SetName(Name);
            glow->SetParent(&ToolBar);
            glow->SetCustomizerCreated(true);
            if (auto* const images = dynamic_cast<TImageList*>(ToolBar.Images())) {
                glow->SetImages(images);
            }
            glow->SetBounds(glow->Left(), glow->Top(), 23, 22);
            glow->SetAutoSize(true);
            BindCommand(Layout, Index, Commands, *glow);
            return glow.release();
        }
    } catch (const EComponentError&) {
        // A name from a damaged file: the entry is left out, the toolbar stays whole.
    }
    return nullptr;
}

}  // namespace

// A null result is the one signal for "do nothing" that the load, snapshot and restore routines
// test. A non-null result also guarantees that advToolBar_ is set, so they dereference it without
// a check of their own. The caller owns the file object.
std::unique_ptr<TCustomIniFile> ROdeVavaZirUrezivedez::OpenLayoutFile() const {
    if (advToolBar_ == nullptr || !enablePersistence_ || fileName_.isEmpty() ||
        HasState(csDesigning)) {
        return nullptr;
    }
    return std::make_unique<TIniFile>(PreparedIniFileName(fileName_));
}

void ROdeVavaZirUrezivedez::TakeOffToolBar(TControl* Item) {
    Item->SetParent(nullptr);
    // An item parked in the option drop-down leaves the toolbar's lists as well.
    advToolBar_->ControlRemoved(Item);
}

// Takes an item off the toolbar without freeing it. It waits in deleteItems_ until
// ReattachDetachedItems puts it back, so a designed item survives being customized away.
void ROdeVavaZirUrezivedez::DetachItem(TControl* Item) {
    // Stored as a TComponent pointer and cast back through the same type in ReattachDetachedItems.
    // Keep the two casts in step, since a pointer to another base may have a different address.
    deleteItems_.Add(static_cast<TComponent*>(Item));
    // Dropped from the list when something else frees it.
    FreeNotification(Item);
    TakeOffToolBar(Item);
}

// Only 1 together with a large image list selects the large icons. Anything else falls back to the
// small list, including 1 without large images, and with no small list either the toolbar keeps
// the images it has.
void ROdeVavaZirUrezivedez::TakeImages(int Large) {
    if (Large == 1 && largeImages_ != nullptr) {
        advToolBar_->SetImages(largeImages_);
    } else if (smallImages_ != nullptr) {
        advToolBar_->SetImages(smallImages_);
    }
}

void ROdeVavaZirUrezivedez::ReattachDetachedItems() {
    for (int i = 0; i < deleteItems_.Count(); ++i) {
        auto* const item = static_cast<TControl*>(static_cast<TComponent*>(deleteItems_.Get(i)));
        item->SetParent(advToolBar_);
    }
    // Emptied once all are back, so an item is not both on the toolbar and listed as detached.
    // Their places are settled afterwards by OrderListedItems.
    deleteItems_.Clear();
}

// Records the toolbar as it stands at the call, so it has to run before LoadToolBarLayout changes
// anything; otherwise the customized layout would be stored as the designed one.
void ROdeVavaZirUrezivedez::SaveInitialLayout() {
    const std::unique_ptr<TCustomIniFile> file = OpenLayoutFile();
    if (file == nullptr) {
        return;
    }
    const TAdvCustomToolBar& toolBar = *advToolBar_;
    TLayoutSectionWriter layout(*file, Name() + LayoutKeys::kSnapshotSuffix);
    layout.Text(LayoutKeys::kCaption, toolBar.Caption());
    layout.Integer(LayoutKeys::kGlyphPosition, FirstButtonGlyphPosition(toolBar));
    layout.Integer(LayoutKeys::kLargeIcon, toolBar.Images() == largeImages_ ? 1 : 0);
    // The section is not emptied first, so entries of an earlier, longer snapshot may remain in
    // it. This count keeps the readers from reaching them.
    layout.Integer(LayoutKeys::kItemCount, toolBar.ToolBarControlCount());
    for (int i = 0; i < toolBar.ToolBarControlCount(); ++i) {
        const TControl* const item = toolBar.ToolBarControls(i);
        layout.ItemText(i, "", item->Name());
        switch (LayoutItemKind(item)) {
            case TLayoutItemKind::Button:
                layout.ItemText(i, ".ClassName", LayoutKeys::kButtonKind);
                // The static_cast does no check, so LayoutItemKind must answer Button only for a
                // TAdvToolBarButton. A mismatch in the glow case below would throw std::bad_cast
                // instead.
                WriteButtonKeys(layout, i, static_cast<const TAdvToolBarButton&>(*item));
                break;
            case TLayoutItemKind::GlowButton:
                layout.ItemText(i, ".ClassName", LayoutKeys::kGlowButtonKind);
                WriteButtonKeys(layout, i, dynamic_cast<const TAdvCustomGlowButton&>(*item));
                break;
            case TLayoutItemKind::Separator:
                layout.ItemText(i, ".ClassName", LayoutKeys::kSeparatorKind);
                break;
            case TLayoutItemKind::Other:
                // The kind must not be empty, because the readers skip an entry without one. A
                // plain control left out that way would count as unlisted and be taken off the
                // toolbar on restore.
                layout.ItemText(i, ".ClassName", LayoutKeys::kOtherKind);
                break;
        }
    }
    file->UpdateFile();  // a full disk is reported, not left to the file's end
}

void ROdeVavaZirUrezivedez::LoadToolBarLayout() {
    const std::unique_ptr<TCustomIniFile> file = OpenLayoutFile();
    if (file == nullptr) {
        return;
    }
    TAdvCustomToolBar& toolBar = *advToolBar_;
    const TLayoutSectionReader layout(*file, Name());
    const TDialogSettings& settings = *dialogSettings_;
    if (settings.EditCaption) {
        toolBar.SetCaption(layout.Text(LayoutKeys::kCaption, toolBar.Caption()));
    }
    // With editing off the 0 is only a filler: OrderListedItems gets the same setting as
    // ApplyGlyph and then ignores the position.
    const int glyphPosition =
        settings.EditGlyphPosition ? layout.Integer(LayoutKeys::kGlyphPosition, 0) : 0;
    const int large = settings.LargeIcon && largeImages_ != nullptr
                          ? layout.Integer(LayoutKeys::kLargeIcon, 0)
                          : 0;
    // The default -1 tells a missing count from a stored 0. Without the key the items are neither
    // read, reordered nor removed; with 0 they are all detached; with 3 up to three entries are
    // read and whatever they do not list is detached.
    const int count = layout.Integer(LayoutKeys::kItemCount, -1);
    std::vector<TControl*> listed;
    const int entries = layout.EntriesToRead(count);
    for (int i = 0; i < entries; ++i) {
        const String name = layout.ItemText(i, "", String());
        const String kind = layout.ItemText(i, ".ClassName", String());
        // An entry without a kind is treated as absent. It uses up its index but adds nothing to
        // listed, so listed can be shorter than count.
        if (kind.isEmpty()) {
            continue;
        }
        // An item already there is used whatever kind the entry gives; the kind matters only when
        // one has to be made.
        TControl* item = FindToolBarControl(name);
        if (item == nullptr) {
            item = CreateLayoutItem(toolBar, *commands_, layout, i, name, kind);
        }
        const TButtonProperties& props = *buttonProperties_;
        // If nothing was found or made, item is null, both casts give null and the entry has no
        // effect.
        if (auto* const button = dynamic_cast<TAdvToolBarButton*>(item)) {
            if (props.Glyph()) {
                button->SetImageIndex(layout.ItemInteger(i, ".ImageIndex", button->ImageIndex()));
                button->SetForceImageIndex(
                    layout.ItemFlag(i, ".ForceImageIndex", button->ForceImageIndex()));
            }
            ReadSharedButtonKeys(layout, i, &props, *button);
        } else if (auto* const glow = dynamic_cast<TAdvCustomGlowButton*>(item)) {
            // A glow button the customizer did not make keeps its own image index, even where
            // glyph editing is on.
            if (props.Glyph() && glow->CustomizerCreated()) {
                glow->SetImageIndex(layout.ItemInteger(i, ".ImageIndex", glow->ImageIndex()));
            }
            ReadSharedButtonKeys(layout, i, &props, *glow);
        }
        if (item != nullptr) {
            listed.push_back(item);
        }
    }
    if (count > 0) {
        OrderListedItems(toolBar, listed, glyphPosition, settings.EditGlyphPosition, true);
    }
    if (count >= 0) {
        // A count of 0 takes every item off.
        const int keep = count > 0 ? int(listed.size()) : 0;
        // The listed items now fill slots 0 to keep - 1. With 5 controls and 3 listed, slot 3 is
        // detached twice, as the next item moves up each time. The rounds counter ends the loop
        // even if a detach does not shrink the toolbar.
        for (int rounds = toolBar.ToolBarControlCount() - keep;
             rounds > 0 && toolBar.ToolBarControlCount() > keep; --rounds) {
            DetachItem(toolBar.ToolBarControls(keep));
        }
    }
    TakeImages(large);
    toolBar.ItemsRearranged();
}

void ROdeVavaZirUrezivedez::RestoreInitialLayout() {
    const std::unique_ptr<TCustomIniFile> file = OpenLayoutFile();
    if (file == nullptr) {
        return;
    }
    TAdvCustomToolBar& toolBar = *advToolBar_;
    const TLayoutSectionReader layout(*file, Name() + LayoutKeys::kSnapshotSuffix);
    toolBar.SetCaption(layout.Text(LayoutKeys::kCaption, toolBar.Caption()));
    const int glyphPosition = layout.Integer(LayoutKeys::kGlyphPosition, 0);
    const int large = layout.Integer(LayoutKeys::kLargeIcon, 0);
    // Without a snapshot the count is 0 and the items stay as they are, but the images are still
    // set and the customized section is still emptied.
    const int count = layout.Integer(LayoutKeys::kItemCount, 0);
    if (count > 0) {
        // Has to come before the matching and ordering, so that designed items detached by an
        // earlier load can take their places again.
        ReattachDetachedItems();
        std::vector<TControl*> listed;
        const int entries = layout.EntriesToRead(count);
        for (int i = 0; i < entries; ++i) {
            const String name = layout.ItemText(i, "", String());
            if (layout.ItemText(i, ".ClassName", String()).isEmpty()) {
                continue;
            }
            // Unlike the load, nothing is made here: a listed item that can no longer be found is
            // left out.
            TControl* const item = FindToolBarControl(name);
            if (auto* const button = dynamic_cast<TAdvToolBarButton*>(item)) {
                button->SetImageIndex(layout.ItemInteger(i, ".ImageIndex", button->ImageIndex()));
                // The null Props brings back every shared property, also those the user may not
                // currently edit.
                ReadSharedButtonKeys(layout, i, nullptr, *button);
            }
            if (item != nullptr) {
                listed.push_back(item);
            }
        }
        OrderListedItems(toolBar, listed, glyphPosition, dialogSettings_->EditGlyphPosition, false);
        // What the snapshot does not list came through the customizer, owned by the toolbar;
        // anything else on it belongs to the application, which may still hold it.
        const int keep = int(listed.size());
        for (int rounds = toolBar.ToolBarControlCount() - keep;
             rounds > 0 && toolBar.ToolBarControlCount() > keep; --rounds) {
            TControl* const item = toolBar.ToolBarControls(keep);
            if (item->Owner() == &toolBar) {
                // Taken out of the toolbar's lists before the delete, so they do not keep a
                // pointer to a destroyed control.
                TakeOffToolBar(item);
                delete item;
            } else {
                DetachItem(item);
            }
        }
    }
    TakeImages(large);
    toolBar.ItemsRearranged();
    // Empties only the customized section; the snapshot stays for another restore. The next load
    // then finds no item count, reads -1 and leaves the restored items and their order alone.
    EmptyLayoutSection(*file, Name());
    file->UpdateFile();
}

}  // namespace AdvToolBar
