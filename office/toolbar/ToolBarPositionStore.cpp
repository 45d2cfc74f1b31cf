// The toolbar's part of the position store: whether it floats and where, and which of its items
// show. The dock panel keeps the rows.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/PositionStore.h"
#include "office/toolbar/StoredSection.h"
#include "office/toolbar/ToolBarPersistence.h"

namespace AdvToolBar {

namespace {

bool SameToolBarName(const String& A, const String& B) {
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// While its form goes, a toolbar no longer follows its item list, so items freed before it
// are still listed: only those still its children are items. Compared by address only.
bool StillChildOf(const TWinControl* Parent, const TControl* Control) {
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        if (Parent->Controls(i) == Control) {
            return true;
        }
    }
    return false;
}

}  // namespace

TPoint TAdvCustomToolBar::GetPosition() const {
    // A floating toolbar's parent is its floating window; it may be in its destruction, so it
    // is read as the control it still is.
    if (toolBarState_ == tsFloating && Parent() != nullptr) {
        return TPoint(Parent()->Left(), Parent()->Top());
    }
    return TPoint(Left(), Top());
}

void TAdvCustomToolBar::SavePosition() {
    const std::unique_ptr<TCustomIniFile> store = OpenPositionStore(*persistence_, *this);
    if (store == nullptr || Name().isEmpty()) {
        return;
    }
    const String& section = persistence_->Section();
    const String key = Name() + QLatin1Char('.');
    if (toolBarState_ == tsFloating) {
        const TPoint at = GetPosition();
        store->WriteString(section, key + QStringLiteral("Name"), Name());
        store->WriteInteger(section, key + QStringLiteral("State"), int(toolBarState_));
        store->WriteInteger(section, key + QStringLiteral("FloatingRows"), floatingRows_);
        store->WriteInteger(section, key + QStringLiteral("Left"), at.X);
        store->WriteInteger(section, key + QStringLiteral("Top"), at.Y);
        store->WriteInteger(section, key + QStringLiteral("Width"), Width());
        store->WriteInteger(section, key + QStringLiteral("Height"), Height());
        store->WriteBool(section, key + QStringLiteral("Visible"), Visible());
    } else if (SameToolBarName(store->ReadString(section, key + QStringLiteral("Name"), {}),
                               Name()) &&
               store->ReadInteger(section, key + QStringLiteral("State"), tsDocked) == tsFloating) {
        // It floated when last saved: the entry no longer holds.
        store->WriteInteger(section, key + QStringLiteral("State"), int(toolBarState_));
    }
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        const TControl* const item = ToolBarControls(i);
        if (StillChildOf(this, item) && !item->Name().isEmpty()) {
            store->WriteBool(section, key + item->Name(), item->Visible());
        }
    }
    store->UpdateFile();  // a full disk is reported, not left to the store's end
}

// The screens may have changed since the place was stored: a window off every work area would be
// lost for good.
void TAdvCustomToolBar::KeepFloatingWindowReachable() {
    if (floatingWindow_ == nullptr) {
        return;
    }
    const TRect bounds = floatingWindow_->BoundsRect();
    const TPoint reachable =
        ReachableWindowPosition(bounds, floatingWindow_->BorderWidth() + 1 + CaptionHeight());
    if (reachable != bounds.TopLeft()) {
        floatingWindow_->SetBounds(reachable.X, reachable.Y, bounds.Width(), bounds.Height());
    }
}

void TAdvCustomToolBar::LoadPosition() {
    const std::unique_ptr<TCustomIniFile> store = OpenPositionStore(*persistence_, *this);
    if (store == nullptr || Name().isEmpty()) {
        return;
    }
    // Read whole first: the floating state and the items come from one state of the store.
    const TStoredSection stored(*store, persistence_->Section());
    const String key = Name() + QLatin1Char('.');
    if (SameToolBarName(stored.ReadString(key + QStringLiteral("Name"), {}), Name()) &&
        stored.ReadInteger(key + QStringLiteral("State"), tsDocked) == tsFloating) {
        const int rows = stored.ReadInteger(key + QStringLiteral("FloatingRows"), floatingRows_);
        const int left = ReadStoredCoordinate(stored, key + QStringLiteral("Left"), Left());
        const int top = ReadStoredCoordinate(stored, key + QStringLiteral("Top"), Top());
        MakeFloating(left, top, true);
        if (floatingRows_ < rows) {
            SetFloatingRows(rows);
            // While the form loads the rows setter leaves the layout to Loaded, which has run
            // it already when the dock panel loads this toolbar.
            PositionControls(true);
            if (floatingWindow_ != nullptr) {
                floatingWindow_->SetWindowSize();
            }
        }
        KeepFloatingWindowReachable();
        const bool visible = stored.ReadBool(key + QStringLiteral("Visible"), Visible());
        if (visible != Visible()) {
            SetVisible(visible);
        }
    }
    bool changed = false;
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        TControl* const item = ToolBarControls(i);
        if (item->Name().isEmpty()) {
            continue;
        }
        const bool visible = stored.ReadBool(key + item->Name(), item->Visible());
        if (visible != item->Visible()) {
            item->SetVisible(visible);
            changed = true;
        }
    }
    if (changed) {
        PositionControls(true);
    }
    persistSettingLoaded_ = true;
}

}  // namespace AdvToolBar
