// The dock panel's part of the position store: which toolbars sit in which row at which place,
// and which are hidden. Each toolbar keeps its own floating state and items.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/PositionStore.h"
#include "office/toolbar/StoredSection.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/ui/Forms.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

const String kToolBarCountKey = QStringLiteral("ToolBarCount");
const String kRowCountKey = QStringLiteral("RowCount");

String StoredNameKey(int Number) {
    return QStringLiteral("Name") + QString::number(Number);
}

bool SameDockedName(const TAdvCustomToolBar* ToolBar, const String& Name) {
    return !Name.isEmpty() && ToolBar->Name().compare(Name, Qt::CaseInsensitive) == 0;
}

// Every dock panel among the form's windowed controls, depth first, none looked into.
void CollectDockPanels(const TWinControl* Control, std::vector<TAdvDockPanel*>& Panels) {
    for (int i = 0; i < Control->ControlCount(); ++i) {
        auto* const child = dynamic_cast<TWinControl*>(Control->Controls(i));
        if (child == nullptr) {
            continue;
        }
        if (auto* const panel = dynamic_cast<TAdvDockPanel*>(child)) {
            if (std::ranges::find(Panels, panel) == Panels.end()) {
                Panels.push_back(panel);
            }
        } else {
            CollectDockPanels(child, Panels);
        }
    }
}

// One toolbar's entry: where the store puts it, its current values the defaults.
struct StoredPlace {
    int row;
    TRect bounds;
    bool visible;
};

StoredPlace ReadStoredPlace(const TStoredSection& Stored, const TAdvCustomToolBar* ToolBar) {
    const String key = ToolBar->Name() + QLatin1Char('.');
    const auto ident = [&key](const char* Item) { return key + QLatin1String(Item); };
    const int left = ReadStoredCoordinate(Stored, ident("Left"), ToolBar->Left());
    const int top = ReadStoredCoordinate(Stored, ident("Top"), ToolBar->Top());
    const int width = ReadStoredExtent(Stored, ident("Width"), ToolBar->Width());
    const int height = ReadStoredExtent(Stored, ident("Height"), ToolBar->Height());
    return {Stored.ReadInteger(ident("Row"), ToolBar->Row()),
            TRect(left, top, left + width, top + height),
            Stored.ReadBool(ident("Visible"), ToolBar->Visible())};
}

// The stored bounds pass the rows by; each only when it differs, width first.
void PlaceAsStored(TAdvCustomToolBar* ToolBar, const TRect& Bounds) {
    const bool allowed = ToolBar->AllowBoundChange();
    ToolBar->SetAllowBoundChange(true);
    if (ToolBar->Width() != Bounds.Width()) {
        ToolBar->SetWidth(Bounds.Width());
    }
    if (ToolBar->Left() != Bounds.Left) {
        ToolBar->SetLeft(Bounds.Left);
    }
    if (ToolBar->Top() != Bounds.Top) {
        ToolBar->SetTop(Bounds.Top);
    }
    if (ToolBar->Height() != Bounds.Height()) {
        ToolBar->SetHeight(Bounds.Height());
    }
    ToolBar->SetAllowBoundChange(allowed);
}

}  // namespace

std::vector<TAdvCustomToolBar*> TAdvDockPanel::RowToolBars() const {
    std::vector<TAdvCustomToolBar*> toolBars;
    for (int r = 0; r < rows_->Count(); ++r) {
        const TRowCollectionItem* const row = rows_->Items(r);
        for (int i = 0; i < row->ToolBarCount(); ++i) {
            toolBars.push_back(row->ToolBars(i));
        }
    }
    return toolBars;
}

void TAdvDockPanel::SaveToolBarsPosition() {
    const std::unique_ptr<TCustomIniFile> store = OpenPositionStore(*persistence_, *this);
    if (store == nullptr) {
        return;
    }
    std::vector<TAdvCustomToolBar*> toolBars = RowToolBars();
    for (int i = 0; i < hiddenToolBars_->Count(); ++i) {
        toolBars.push_back(static_cast<TAdvCustomToolBar*>(hiddenToolBars_->GetItemsEx(i)));
    }
    const String& section = persistence_->Section();
    store->WriteInteger(section, kToolBarCountKey, int(toolBars.size()));
    store->WriteInteger(section, kRowCountKey, rows_->Count());
    int number = 1;
    for (const TAdvCustomToolBar* const toolBar : toolBars) {
        const String key = toolBar->Name() + QLatin1Char('.');
        store->WriteString(section, StoredNameKey(number++), toolBar->Name());
        store->WriteInteger(section, key + QStringLiteral("Row"), toolBar->Row());
        store->WriteInteger(section, key + QStringLiteral("Left"), toolBar->Left());
        store->WriteInteger(section, key + QStringLiteral("Top"), toolBar->Top());
        store->WriteInteger(section, key + QStringLiteral("Width"), toolBar->Width());
        store->WriteInteger(section, key + QStringLiteral("Height"), toolBar->Height());
        store->WriteBool(section, key + QStringLiteral("Visible"), toolBar->Visible());
    }
    store->UpdateFile();  // a full disk is reported, not left to the store's end
}

// The toolbar a stored name means: one that was in this panel's rows, else any of another dock
// panel of the form, which then docks here in no row. It stays in this panel's list of toolbars
// like every other toolbar docked here.
TAdvCustomToolBar* TAdvDockPanel::FetchToolBar(const String& Name,
                                               std::vector<TAdvCustomToolBar*>& NameList) {
    const auto listed = std::ranges::find_if(
        NameList, [&Name](const TAdvCustomToolBar* T) { return SameDockedName(T, Name); });
    if (listed != NameList.end()) {
        TAdvCustomToolBar* const toolBar = *listed;
        NameList.erase(listed);
        return toolBar;
    }
    std::vector<TAdvDockPanel*> panels;
    if (TCustomForm* const form = GetParentForm(this)) {
        CollectDockPanels(form, panels);
    }
    for (const TAdvDockPanel* const panel : panels) {
        if (panel == this) {
            continue;
        }
        for (int i = 0; i < panel->AdvToolBarCount(); ++i) {
            TAdvCustomToolBar* const toolBar = panel->GetAdvToolBars(i);
            if (!SameDockedName(toolBar, Name)) {
                continue;
            }
            toolBar->SetParent(this);
            if (const int row = rows_->IsToolBarAlreadyAdded(toolBar); row >= 0) {
                rows_->Items(row)->RemoveToolBar(toolBar, true);
            }
            return toolBar;
        }
    }
    return nullptr;
}

void TAdvDockPanel::LoadToolBarsPosition() {
    const std::unique_ptr<TCustomIniFile> store = OpenPositionStore(*persistence_, *this);
    if (store == nullptr) {
        return;
    }
    for (TAdvCustomToolBar* const toolBar : RowToolBars()) {
        if (!toolBar->PersistSettingLoaded()) {
            toolBar->LoadPosition();
        }
    }
    std::vector<TAdvCustomToolBar*> nameList = RowToolBars();
    // Read whole first: the layout comes from one state of the store.
    const TStoredSection stored(*store, persistence_->Section());
    const int toolBarCount = stored.ReadInteger(kToolBarCountKey, 0);
    if (toolBarCount <= 0) {
        return;
    }
    // Every entry was written with its name and every row holds a toolbar: a damaged count
    // ends at the first entry missing, and asks for no more rows than entries and rows there
    // are.
    int entries = 0;
    while (entries < toolBarCount && stored.ValueExists(StoredNameKey(entries + 1))) {
        ++entries;
    }
    const int currentRows = rows_->Count();
    int rowCount = stored.ReadInteger(kRowCountKey, currentRows);
    if (rowCount < 0 || rowCount > entries + currentRows) {
        rowCount = currentRows;
    }
    rows_->Clear();
    for (int i = 0; i < rowCount; ++i) {
        rows_->Add();
    }

    std::vector<TAdvCustomToolBar*> rowless;
    for (int k = 1; k <= entries; ++k) {
        TAdvCustomToolBar* const toolBar =
            FetchToolBar(stored.ReadString(StoredNameKey(k), Name()), nameList);
        if (toolBar == nullptr) {
            continue;
        }
        const StoredPlace place = ReadStoredPlace(stored, toolBar);
        const bool rowExists = place.row >= 0 && place.row < rows_->Count();
        // A hidden toolbar keeps its row index but stays out of the row, as hiding does.
        if (rowExists && place.visible) {
            rows_->Items(place.row)->AppendToolBar(toolBar);
        } else if (rowExists) {
            toolBar->SetRow(place.row);
        } else if (place.visible) {
            // Left in no row it could never be dragged; it gets a row of its own below.
            rowless.push_back(toolBar);
        }
        PlaceAsStored(toolBar, place.bounds);
        if (place.visible != toolBar->Visible()) {
            toolBar->SetVisible(place.visible);
        }
        if (!toolBar->Visible()) {
            ToolBarVisibilityChanged(toolBar, false);
        }
    }
    for (int r = rows_->Count() - 1; r >= 0; --r) {
        rows_->DeleteRowIfEmpty(rows_->Items(r));
    }
    rowless.insert(rowless.end(), nameList.begin(), nameList.end());
    for (TAdvCustomToolBar* const toolBar : rowless) {
        if (toolBar->Visible() && rows_->IsToolBarAlreadyAdded(toolBar) < 0) {
            rows_->Add()->AddToolBar(toolBar);
        }
    }
    rows_->UpdateRowRects();
    for (int i = 0; i < toolBars_->Count(); ++i) {
        TAdvCustomToolBar* const toolBar = GetAdvToolBars(i);
        if (toolBar->Visible()) {
            toolBar->PositionControls(true);
            toolBar->ArrangeRecentlyUsed();
        }
    }
}

void TAdvDockPanel::SaveAtDestruction() {
    if (savedAtDestruction_ || !persistence_->Enabled() || HasState(csDesigning)) {
        return;
    }
    savedAtDestruction_ = true;
    SaveReportingErrors(this, [this] { SaveToolBarsPosition(); });
}

// A form frees its components before its controls, so the docked toolbars may go before their
// panel: it writes its layout while they are all whole. Its rows are not touched any more.
void TAdvDockPanel::ToolBarDestroying(TAdvCustomToolBar* ToolBar) {
    if (!HasState(csDestroying)) {
        return;  // freed on its own: it leaves through the free notification
    }
    SaveAtDestruction();
    ForgetToolBar(ToolBar);
}

}  // namespace AdvToolBar
