// The dock panel: its toolbars, its rows, its styler link and its settings.
#include "office/toolbar/DockPanel.h"

#include "office/menus/AdvPopupMenu.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace AdvToolBar {

namespace {

// The list stores untyped entries and the cast checks nothing, so only pointers added as
// TAdvCustomToolBar may ever be in it.
TAdvCustomToolBar* DockedToolBarAt(const TDbgList& List, int Index) {
    return static_cast<TAdvCustomToolBar*>(List.GetItemsEx(Index));
}

// daTop breaks out to the shared return, so a value outside the four edges also ends up as alTop.
TAlign ControlAlignOf(TDockAlign Value) {
    switch (Value) {
        case daLeft:
            return alLeft;
        case daRight:
            return alRight;
        case daBottom:
            return alBottom;
        case daTop:
            break;
    }
    return alTop;
}

}  // namespace

TAdvDockPanel::TAdvDockPanel(TComponent* AOwner)
    : TAdvDockPanelBase(AOwner),
      toolBars_(std::make_unique<TDbgList>()),
      hiddenToolBars_(std::make_unique<TDbgList>()),
      myImage_(std::make_unique<TBitmap>()),
      persistence_(std::make_unique<TPersistence>(this)) {
    // The panel owns this styler and registers with it once, here. That keeps currentStyler_
    // usable before a styler is assigned, and lets SetToolBarStyler fall back to it without
    // registering again.
    internalStyler_ = new TCustomAdvToolBarStyler(this);
    internalStyler_->SetName(QStringLiteral("InternalStyler"));
    internalStyler_->SetSubComponent(true);
    internalStyler_->AddControl(this);
    currentStyler_ = internalStyler_;
    // rows_ is null until this point and again once the destructor has reset it, which is why
    // RowCount, RemoveToolBar and WndProc test it.
    rows_ = std::make_unique<TRowCollection>(this);
    // Matches the initial daTop of dockAlign_. The panel's own SetAlign(daTop) would return early
    // because nothing changes, so the base setter is called directly.
    TControl::SetAlign(alTop);
    SetDoubleBuffered(true);
    SetControlStyle((ControlStyle() | csAcceptsControls) &
                    ~(csCaptureMouse | csClickEvents | csOpaque));
    // Settings edited directly on the persistence object reach the toolbars through this handler,
    // without going through SetPersistence.
    persistence_->OnChange = [this](TObject*) { PersistenceChanged(); };
}

TAdvDockPanel::~TAdvDockPanel() {
    Destroying();
    // Must come before the rows are released, because the layout is read from them. It does
    // nothing if a docked toolbar that was freed earlier has already triggered the save.
    SaveAtDestruction();
    if (toolBarStyler_ != nullptr && toolBarStyler_ != internalStyler_) {
        toolBarStyler_->RemoveControl(this);
    }
    toolBarStyler_ = nullptr;
    currentStyler_ = nullptr;
    // The docked toolbars are freed with the panel's children after this body: nothing of
    // theirs may reach the rows any more.
    rows_.reset();
    delete internalStyler_;
}

void TAdvDockPanel::SetParent(TWinControl* AParent) {
    if (dynamic_cast<TAdvDockPanel*>(AParent) != nullptr ||
        dynamic_cast<TAdvCustomToolBar*>(AParent) != nullptr) {
        throw Exception(QStringLiteral("Invalid Parent"));
    }
    TAdvDockPanelBase::SetParent(AParent);
}

// FPropertiesLoaded is set at the very end of Loaded, so building the rows and restoring stored
// positions both run unlocked, even with LockHeight on.
bool TAdvDockPanel::RowsLocked() const {
    return LockHeight() && !HasState(csDesigning) && FPropertiesLoaded;
}

TAdvCustomToolBar* TAdvDockPanel::GetAdvToolBars(int Index) const {
    return DockedToolBarAt(*toolBars_, Index);
}

int TAdvDockPanel::RowCount() const {
    return rows_ != nullptr ? rows_->Count() : 0;
}

// ---- toolbars ----

void TAdvDockPanel::TakeToolBar(TAdvCustomToolBar* ToolBar) {
    // The edge is changed while the toolbar is linked to no dock; the link to this panel follows
    // once the position is right.
    ToolBar->SetCurrentDock(nullptr);
    ToolBar->SetPosition(dockAlign_);
    ToolBar->SetCurrentDock(this);
    toolBars_->Add(ToolBar);
    // A toolbar another component owns must still leave the lists when it is freed.
    FreeNotification(ToolBar);
}

void TAdvDockPanel::PassPersistenceTo(TAdvCustomToolBar* ToolBar) const {
    TPersistence* const settings = ToolBar->Persistence();
    settings->SetEnabled(persistence_->Enabled());
    settings->SetKey(persistence_->Key());
    settings->SetLocation(persistence_->Location());
}

// Unlocked, the toolbar gets a new row of its own. While the panel loads it is only listed and the
// result is 0; BuildRowsFromDesign gives it a row later. Locked, no row may be added, so an
// existing one has to accept it.
int TAdvDockPanel::AddToolBar(TAdvCustomToolBar* ToolBar) {
    int result = 0;
    if (!RowsLocked()) {
        TakeToolBar(ToolBar);
        if (!HasState(csLoading)) {
            result = rows_->Add()->AddToolBar(ToolBar);
        }
    } else {
        // The row is looked for before the toolbar is taken, so a refused toolbar keeps its old
        // dock link and enters no list.
        const int row = FindAllowedRow(ToolBar);
        if (row < 0) {
            return -1;
        }
        TakeToolBar(ToolBar);
        result = rows_->Items(row)->AddToolBar(ToolBar);
    }
    PassPersistenceTo(ToolBar);
    return result;
}

void TAdvDockPanel::RemoveToolBar(TAdvCustomToolBar* ToolBar) {
    // While loading, toolbars are listed but sit in no row yet, so there is only the list entry to
    // drop.
    if (!HasState(csLoading) && rows_ != nullptr) {
        const int row = ToolBar->Row();
        if (row >= 0 && row < rows_->Count()) {
            rows_->Items(row)->RemoveToolBar(ToolBar, true);
        }
    }
    ForgetToolBar(ToolBar);
}

// Compares addresses only and never calls the toolbar, so DropFreedToolBar can use it for an
// object that is already partly destroyed.
void TAdvDockPanel::ForgetToolBar(TAdvCustomToolBar* ToolBar) {
    toolBars_->Remove(ToolBar);
    hiddenToolBars_->Remove(ToolBar);
}

// The bounds are adjusted in place. Across the dock the row collection decides (top and height on
// a horizontal dock); along it the toolbar's own row decides (left and width). On a vertical dock
// the two pairs swap.
void TAdvDockPanel::AdjustToolBarBounds(TAdvCustomToolBar* ToolBar, int& ALeft, int& ATop,
                                        int& AWidth, int& AHeight) {
    // A toolbar being taken is in no row yet: its bounds pass as asked.
    if (HasState(csLoading) || !ToolBar->Visible() || rows_->IsToolBarAlreadyAdded(ToolBar) < 0) {
        return;
    }
    // Called only after the row collection has had its turn, so the row index is read fresh and a
    // row change made in that step is respected.
    const auto rowOf = [this, ToolBar]() {
        const int row = ToolBar->Row();
        if (row < 0 || row >= rows_->Count()) {
            throw Exception(QStringLiteral("Invalid ToolBar Index"));
        }
        return rows_->Items(row);
    };
    if (Horizontal()) {
        rows_->SetToolBarTopAndHeight(ToolBar, ATop, AHeight);
        rowOf()->SetToolBarLeftAndWidth(ToolBar, ALeft, AWidth);
    } else {
        rows_->SetToolBarLeftAndWidth(ToolBar, ALeft, AWidth);
        rowOf()->SetToolBarTopAndHeight(ToolBar, ATop, AHeight);
    }
}

void TAdvDockPanel::ToolBarVisibilityChanged(TAdvCustomToolBar* ToolBar, bool Visible) {
    if (!Visible) {
        // Hiding can be reported twice: LoadToolBarsPosition calls this for a hidden toolbar even
        // if it was hidden before. The test keeps one entry per toolbar.
        if (hiddenToolBars_->IndexOf(ToolBar) < 0) {
            hiddenToolBars_->Add(ToolBar);
        }
    } else {
        hiddenToolBars_->Remove(ToolBar);
    }
    rows_->ToolBarVisibilityChanged(ToolBar);
}

void TAdvDockPanel::ToolBarFullSizeChanged(TAdvCustomToolBar* ToolBar) {
    rows_->ToolBarFullSizeChanged(ToolBar);
}

// Left and top docks search from the last row back, the others from the first. With three rows a
// top dock tries 2, 1, 0 and a bottom dock 0, 1, 2; the first row that allows the toolbar wins.
int TAdvDockPanel::FindAllowedRow(TAdvCustomToolBar* ToolBar) {
    const int count = rows_->Count();
    const bool fromLast = dockAlign_ == daLeft || dockAlign_ == daTop;
    for (int i = 0; i < count; ++i) {
        const int row = fromLast ? count - 1 - i : i;
        if (rows_->Items(row)->IsAllowed(ToolBar)) {
            return row;
        }
    }
    return -1;
}

void TAdvDockPanel::ArrangeChangedRows() {
    for (int i = 0; i < rows_->Count(); ++i) {
        if (rows_->Items(i)->NeedsArrange()) {
            rows_->Items(i)->ArrangeToolBars();
        }
    }
}

void TAdvDockPanel::ArrangeRow(int Row) {
    rows_->Items(Row)->ArrangeToolBars();
}

void TAdvDockPanel::UpdateRowRects() {
    rows_->UpdateRowRects();
}

void TAdvDockPanel::ArrangeToolBars() {
    rows_->ArrangeToolBars();
}

// ---- styler link ----

void TAdvDockPanel::SetToolBarStyler(TCustomAdvToolBarStyler* Value) {
    // Null is let through even when no styler is assigned: Notification clears toolBarStyler_
    // first and then relies on this call to switch to the internal styler.
    if (Value == toolBarStyler_ && Value != nullptr) {
        return;
    }
    // The internal styler is never unregistered here, since the panel must still hear from it
    // after falling back.
    if (toolBarStyler_ != nullptr && toolBarStyler_ != internalStyler_) {
        toolBarStyler_->RemoveControl(this);
    }
    toolBarStyler_ = Value;
    if (Value != nullptr) {
        currentStyler_ = Value;
        Value->AddControl(this);
        FreeNotification(Value);
    } else {
        currentStyler_ = internalStyler_;
    }
    if (!HasState(csDestroying) && !HasState(csLoading)) {
        for (int i = 0; i < toolBars_->Count(); ++i) {
            TAdvCustomToolBar* const toolBar = DockedToolBarAt(*toolBars_, i);
            // Writes the toolbar's own value back, so its setting stays the same; the setter is
            // run again because currentStyler_ has just changed.
            toolBar->SetParentStyler(toolBar->ParentStyler());
            toolBar->Invalidate();
        }
    }
    // Setting the same menu again hands it the menu styler of the new current styler.
    SetPopupMenu(popupMenu_);
    Invalidate();
}

void TAdvDockPanel::StylerChanged(int Code) {
    SetColor(currentStyler_->DockColor()->Color());
    if (Code == kStylerMenuStylerChanged) {
        SetPopupMenu(popupMenu_);
    }
    Invalidate();
}

void TAdvDockPanel::SetPopupMenu(TPopupMenu* Value) {
    // An unchanged menu skips only the notification request, not the rest: SetToolBarStyler and
    // StylerChanged pass popupMenu_ itself to restyle it.
    if (Value != popupMenu_ && Value != nullptr) {
        FreeNotification(Value);
    }
    popupMenu_ = Value;
    TControl::SetPopupMenu(Value);
    // A plain TPopupMenu is attached as it is; only a TAdvPopupMenu takes a menu styler.
    if (auto* const menu = dynamic_cast<TAdvPopupMenu*>(Value);
        menu != nullptr && currentStyler_ != nullptr) {
        menu->SetMenuStyler(currentStyler_->CurrentAdvMenuStyler());
    }
}

// ---- settings ----

void TAdvDockPanel::SetAlign(TDockAlign Value) {
    if (Value == dockAlign_) {
        return;
    }
    // Stored before the control is realigned, so a resize caused by that reaches the rows with
    // Horizontal already giving the new answer.
    dockAlign_ = Value;
    TControl::SetAlign(ControlAlignOf(Value));
    for (int i = 0; i < toolBars_->Count(); ++i) {
        DockedToolBarAt(*toolBars_, i)->SetPosition(Value);
    }
}

void TAdvDockPanel::SetMinimumSize(int Value) {
    if (Value == minimumSize_ || Value <= 0) {
        return;
    }
    minimumSize_ = Value;
    // In the designer the value is only stored and the dock keeps its size.
    if (!HasState(csDesigning)) {
        rows_->UpdateDockSize();
    }
}

void TAdvDockPanel::SetUseRunTimeHeight(bool Value) {
    if (Value != useRunTimeHeight_) {
        useRunTimeHeight_ = Value;
        rows_->UpdateRowRects();
    }
}

void TAdvDockPanel::SetPersistence(TPersistence* Value) {
    persistence_->Assign(Value);
    PersistenceChanged();
}

void TAdvDockPanel::PersistenceChanged() {
    for (int r = 0; r < rows_->Count(); ++r) {
        TRowCollectionItem* const row = rows_->Items(r);
        for (int i = 0; i < row->ToolBarCount(); ++i) {
            PassPersistenceTo(row->ToolBars(i));
        }
    }
}

String TAdvDockPanel::Version() const {
    const unsigned nr = GetVersionNr();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(nr >> 24)
        .arg((nr >> 16) & 0xFF)
        .arg((nr >> 8) & 0xFF)
        .arg(nr & 0xFF);
}

// ---- life cycle ----

void TAdvDockPanel::Loaded() {
    // The base call comes first because it ends the loading state, during which
    // AdjustToolBarBounds leaves bounds alone. The rows must exist before stored positions are
    // loaded, as that starts from the toolbars in the rows.
    TAdvDockPanelBase::Loaded();
    BuildRowsFromDesign();
    if (persistence_->Enabled() && !HasState(csDesigning)) {
        LoadToolBarsPosition();
    }
    FPropertiesLoaded = true;
}

// While the form loaded the toolbars were only listed. They join rows in the order of their
// design places, then take those places again through the rows, which may merge rows.
void TAdvDockPanel::BuildRowsFromDesign() {
    std::vector<TAdvCustomToolBar*> order;
    for (int i = 0; i < toolBars_->Count(); ++i) {
        order.push_back(DockedToolBarAt(*toolBars_, i));
    }
    const bool horizontal = Horizontal();
    // On a horizontal dock, toolbars at (left 200, top 2), (0, 30) and (0, 2) are ordered (0, 2),
    // (200, 2), (0, 30). Those at the same place keep their list order.
    std::ranges::stable_sort(order, [horizontal](const TControl* A, const TControl* B) {
        const auto key = [horizontal](const TControl* C) {
            return horizontal ? std::pair(C->Top(), C->Left()) : std::pair(C->Left(), C->Top());
        };
        return key(A) < key(B);
    });
    for (TAdvCustomToolBar* const toolBar : order) {
        // The design place is read before the toolbar joins its row, because joining can move it.
        const int left = toolBar->Left();
        const int top = toolBar->Top();
        rows_->Add()->AddToolBar(toolBar);
        toolBar->SetLeft(left);
        toolBar->SetTop(top);
    }
}

void TAdvDockPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TAdvDockPanelBase::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) {
        return;
    }
    // During destruction the rows may already be gone, so only the styler pointers are put right.
    if (HasState(csDestroying)) {
        if (AComponent == toolBarStyler_) {
            toolBarStyler_ = nullptr;
            currentStyler_ = internalStyler_;
        }
        return;
    }
    if (AComponent == toolBarStyler_) {
        // The dying styler is only forgotten, never asked anything.
        toolBarStyler_ = nullptr;
        SetToolBarStyler(nullptr);
    } else if (AComponent == popupMenu_) {
        popupMenu_ = nullptr;
    } else {
        DropFreedToolBar(AComponent);
    }
}

// The freed toolbar is only a component by now: it is found by its address and never asked
// anything. A hidden toolbar's row may be gone, so it leaves both lists whatever its row index.
void TAdvDockPanel::DropFreedToolBar(TComponent* AComponent) {
    // A toolbar's component part starts its object, so the addresses match.
    auto* const freed = reinterpret_cast<TAdvCustomToolBar*>(AComponent);
    // Removal notices also arrive for components that are not toolbars of this panel; they stop
    // here, before the cast pointer is used any further.
    if (toolBars_->IndexOf(freed) < 0 && hiddenToolBars_->IndexOf(freed) < 0) {
        return;
    }
    if (const int row = rows_->IsToolBarAlreadyAdded(freed); row >= 0) {
        rows_->Items(row)->RemoveToolBar(freed, true);
    }
    ForgetToolBar(freed);
}

void TAdvDockPanel::WndProc(TMessage& Message) {
    // The base handles the message first, so the rows are laid out against the new size.
    TAdvDockPanelBase::WndProc(Message);
    if (Message.Msg == WM_SIZE && rows_ != nullptr) {
        rows_->UpdateRowRects();
    }
}

}  // namespace AdvToolBar
